#include "platform/runtime/Runtime.h"

#include <memory>

namespace platform::runtime {
namespace {

Runtime* newest = nullptr;

// The resets of the kept statics, filled while the program starts and only read after.
std::vector<Runtime::Reset>& resets() {
    static std::vector<Runtime::Reset> list;
    return list;
}

}  // namespace

Runtime::Runtime() : previous_(newest) {
    for (const Reset& reset : resets()) restores_.push_back(reset());
    newest = this;
}

// The process's own keeps the statics as the program starts them.
Runtime::Runtime(ProcessOwn) : previous_(nullptr) {}

Runtime::~Runtime() {
    // A part that goes may still use others; one it makes while it goes is torn down too.
    while (!made_.empty()) {
        const std::size_t index = made_.back();
        made_.pop_back();
        const Held held = parts_[index];
        held.destroy(held.object);
        parts_[index] = {};
    }
    for (auto restore = restores_.rbegin(); restore != restores_.rend(); ++restore) (*restore)();
    if (newest == this) newest = previous_;
}

Runtime& Runtime::current() {
    if (newest) return *newest;
    static Runtime own{ProcessOwn{}};
    return own;
}

void Runtime::addReset(Reset reset) { resets().push_back(std::move(reset)); }

void* Runtime::adopt(std::size_t index, void* object, void (*destroy)(void*)) {
    if (index >= parts_.size()) parts_.resize(index + 1);
    parts_[index] = {object, destroy};
    made_.push_back(index);
    return object;
}

}  // namespace platform::runtime
