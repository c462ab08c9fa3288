#pragma once
// The help panel, shown each time a level starts while no level is solved yet.
#include "myview/MyView.h"

namespace myview {

class HelpView : public MyView {
public:
    HelpView();
};

}  // namespace myview
