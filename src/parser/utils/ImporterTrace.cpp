#include "parser/utils/ImporterTrace.h"

#include <cstdio>
#include <utility>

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
    std::fprintf(stderr, "import: %.*s\n", static_cast<int>(line.size()), line.data());
}

TraceSink setImportTraceSink(TraceSink next) { return std::exchange(sink(), std::move(next)); }

}  // namespace parser::utils
