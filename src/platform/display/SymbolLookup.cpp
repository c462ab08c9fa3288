#include "platform/display/SymbolLookup.h"

namespace platform::display {

namespace {
const SymbolLookup* installed = nullptr;
}

const SymbolLookup* programLibrary() { return installed; }
void setProgramLibrary(const SymbolLookup* lookup) { installed = lookup; }

}  // namespace platform::display
