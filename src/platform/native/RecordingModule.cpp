/*
 * Contexts append each call to one list that the module created and shares with them, and the
 * module hands the collected calls out.
 */
#include "platform/native/RecordingModule.h"

namespace platform::native {
namespace {

class RecordingContext : public Context {
public:
    explicit RecordingContext(std::shared_ptr<std::vector<Call>> calls) : calls_(std::move(calls)) {}

    Value call(const std::string& function, const std::vector<Value>& arguments) override {
        calls_->push_back({function, arguments});
        if (function == "admob_getADRect") {
            return Rectangle{0, 0, RecordingModule::kBannerWidth, RecordingModule::kBannerHeight};
        }
        // An empty Value holds monostate, its first alternative, which stands for "nothing".
        return {};
    }

private:
    // Shared with the module, so that a context that outlives its module still has a list.
    std::shared_ptr<std::vector<Call>> calls_;
};

}  // namespace

RecordingModule::RecordingModule() : calls_(std::make_shared<std::vector<Call>>()) {}

std::shared_ptr<Context> RecordingModule::createContext(const std::string&, const std::string&) {
    return std::make_shared<RecordingContext>(calls_);
}

std::vector<Call> RecordingModule::takeCalls() {
    std::vector<Call> taken;
    // Swaps the contents, not the pointer, so that contexts already open keep writing to the list
    // the module reads.
    taken.swap(*calls_);
    return taken;
}

}  // namespace platform::native
