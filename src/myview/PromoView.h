#pragma once
// The promotion panel, opened from the title screen.
#include "myview/MyView.h"

namespace myview {

class PromoView : public MyView {
public:
    PromoView();
};

}  // namespace myview
