#pragma once
// The analytics functions of the native service module. Every call is skipped while the
// wrapper has no context (the module is absent).
#include <memory>
#include <string>

#include "platform/native/NativeModule.h"

namespace bridge {

class Umeng {
public:
    explicit Umeng(std::shared_ptr<platform::native::Context> context) : extCtx(std::move(context)) {}

    void onResume();
    void onPause();
    void getOnlineParam(const std::string& name);

    const std::shared_ptr<platform::native::Context> extCtx;
};

}  // namespace bridge
