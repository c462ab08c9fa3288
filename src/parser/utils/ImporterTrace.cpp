/*
 * Routes each import trace line to the sink kept with the current Runtime, so a replacement
 * affects that runtime; while the sink is empty, lines go to the diagnostics behind "import: ".
 */
#include "parser/utils/ImporterTrace.h"

#include <string>
#include <utility>

#include "platform/debug/Diagnostics.h"
#include "platform/runtime/Runtime.h"

namespace parser::utils {

namespace {

struct Sink {
    TraceSink to;
};

TraceSink& sink() { return platform::runtime::Runtime::current().part<Sink>().to; }

}  // namespace

void importTrace(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    platform::debug::diagnostic("import: " + std::string(line));
}

TraceSink setImportTraceSink(TraceSink next) { return std::exchange(sink(), std::move(next)); }

}  // namespace parser::utils
