/*
 * Gives a panel from the picture library its slide in, its slide out and a working close button.
 * The constructor fetches the layout and subscribes to the button; a click then runs close, which
 * starts the tweens back and restores the banner. Both slides call shared_from_this, so the view
 * must already be held by a shared_ptr.
 */
#include "myview/MyView.h"

#include "platform/display/Event.h"
#include "platform/display/SymbolLookup.h"
#include "platform/tween/DisplayTween.h"
#include "script/Root.h"

namespace myview {
namespace {

platform::tween::TweenOptions slide(int frames) {
    platform::tween::TweenOptions options;
    options.time = frames;
    options.useFrames = true;
    options.transition = "easeinquad";
    return options;
}

}  // namespace

MyView::MyView(std::string_view layoutName) : main(script::Root::running()) {
    const auto* library = platform::display::programLibrary();
    // A missing library, an unknown layout or one that is not a container leaves the view empty,
    // with closeBtn null.
    auto layout = library ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(library->create(layoutName))
                          : nullptr;
    stop();
    if (!layout) return;
    addChild(layout);
    closeBtn = layout->getChildByName("closeBtn");
    if (closeBtn) {
        closeListener_ = closeBtn->addEventListener(platform::display::EventType::CLICK,
                                                    [this](platform::display::Event&) { close(); });
    }
}

MyView::~MyView() { detach(); }

void MyView::slideIn(double y) {
    open_ = true;
    platform::tween::tween(std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this()), {{"y", y}},
                           slide(SLIDE_IN));
}

void MyView::close() {
    open_ = false;
    auto self = std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this());
    if (movey && *movey != STAY) platform::tween::tween(self, {{"y", *movey}}, slide(SLIDE_OUT));
    if (movex && *movex != 0) platform::tween::tween(self, {{"x", *movex}}, slide(SLIDE_OUT));
    // Only the root that opened the view, while it runs; it places a level's banner only while
    // that level runs.
    if (main && main == script::Root::running()) main->setAdPlace(atlevel);
}

void MyView::detach() {
    // The handler captures this, and closeBtn may be held elsewhere after the view is gone.
    // Zeroing the id makes a second call, such as the destructor's, do nothing.
    if (closeListener_ != 0 && closeBtn) closeBtn->removeEventListener(closeListener_);
    closeListener_ = 0;
}

}  // namespace myview
