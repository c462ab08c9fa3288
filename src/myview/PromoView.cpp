/*
 * Builds the promotion view on the layout that PROMO_PANEL names.
 */
#include "myview/PromoView.h"

#include "library/SymbolNames.h"

namespace myview {

PromoView::PromoView() : MyView(library::symbols::PROMO_PANEL) {}

}  // namespace myview
