#include "parser/utils/ImporterTrace.h"

#include <cstdio>
#include <utility>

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
    std::fprintf(stderr, "import: %.*s\n", static_cast<int>(line.size()), line.data());
}

TraceSink setImportTraceSink(TraceSink next) { return std::exchange(sink(), std::move(next)); }

}  // namespace parser::utils
