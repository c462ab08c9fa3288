#pragma once
// A stand-in for the native service module: it opens a context for any extension, answers
// every call with a fixed value, draws nothing, opens nothing, and lists every call with its
// arguments, in order, for the headless runner's trace and for tests.
//
// Answers: "admob_getADRect" gives a banner of 320 x 50 at (0, 0); every other function
// gives nothing.
#include <string>
#include <vector>

#include "platform/native/NativeModule.h"

namespace platform::native {

struct Call {
    std::string function;
    std::vector<Value> arguments;
    bool operator==(const Call&) const = default;
};

class RecordingModule : public Module {
public:
    static constexpr double kBannerWidth = 320;
    static constexpr double kBannerHeight = 50;

    RecordingModule();
    std::shared_ptr<Context> createContext(const std::string& extensionId, const std::string& contextType) override;

    // Every call since the last takeCalls(), in order; the list is emptied.
    std::vector<Call> takeCalls();
    const std::vector<Call>& calls() const { return *calls_; }

private:
    std::shared_ptr<std::vector<Call>> calls_;
};

}  // namespace platform::native
