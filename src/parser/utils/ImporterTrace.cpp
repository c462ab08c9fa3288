#include "parser/utils/ImporterTrace.h"

#include <string>
#include <utility>

#include "platform/debug/Diagnostics.h"

namespace parser::utils {

namespace {

TraceSink& sink() {
    static TraceSink current;
    return current;
}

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
