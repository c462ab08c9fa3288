/*
 * Keeps one library pointer per runtime, so setting it changes the current runtime alone. The
 * pointer is borrowed and never deleted here.
 */
#include "platform/display/SymbolLookup.h"

#include "platform/runtime/Runtime.h"

namespace platform::display {

namespace {

struct Installed {
    const SymbolLookup* lookup = nullptr;
};

const SymbolLookup*& installed() { return runtime::Runtime::current().part<Installed>().lookup; }

}  // namespace

const SymbolLookup* programLibrary() { return installed(); }
void setProgramLibrary(const SymbolLookup* lookup) { installed() = lookup; }

}  // namespace platform::display
