/*
 * Keeps one native module in the current runtime's parts and asks it for contexts, so the module
 * is destroyed with that runtime.
 */
#include "platform/native/NativeModule.h"

#include "platform/runtime/Runtime.h"

namespace platform::native {
namespace {

struct Installed {
    std::unique_ptr<Module> module;
};

std::unique_ptr<Module>& slot() { return runtime::Runtime::current().part<Installed>().module; }

}  // namespace

std::shared_ptr<Context> createContext(const std::string& extensionId, const std::string& contextType) {
    Module* module = installed();
    return module ? module->createContext(extensionId, contextType) : nullptr;
}

Module* installed() { return slot().get(); }

// After the swap the parameter holds the previous module, whose ownership goes to the caller.
std::unique_ptr<Module> install(std::unique_ptr<Module> module) {
    std::swap(slot(), module);
    return module;
}

}  // namespace platform::native
