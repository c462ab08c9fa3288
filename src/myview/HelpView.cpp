/*
 * Builds the help view on the layout that HELP_PANEL names.
 */
#include "myview/HelpView.h"

#include "library/SymbolNames.h"

namespace myview {

HelpView::HelpView() : MyView(library::symbols::HELP_PANEL) {}

}  // namespace myview
