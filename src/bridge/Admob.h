#pragma once
// The banner functions of the native service module. Every call is skipped while the wrapper
// has no context (the module is absent).
#include <memory>
#include <optional>

#include "platform/native/NativeModule.h"

namespace bridge {

class Admob {
public:
    explicit Admob(std::shared_ptr<platform::native::Context> context) : extCtx(std::move(context)) {}

    void showAD();
    void hideAD();
    // The application went to the background, and came back.
    void removeAD();
    void restartAD();
    void enableAD();
    void disableAD();
    // Screen pixels from the top-left corner.
    void setPosition(int x, int y, double alpha = 1);
    // The banner's rectangle in screen pixels; none without a context, or when the module
    // answers with anything but a rectangle.
    std::optional<platform::native::Rectangle> getADRect();

    const std::shared_ptr<platform::native::Context> extCtx;

private:
    platform::native::Value call(const char* function, std::vector<platform::native::Value> arguments = {});
};

}  // namespace bridge
