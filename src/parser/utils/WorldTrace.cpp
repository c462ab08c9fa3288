/*
 * Sends each trace line to the sink held by the current runtime, or to the platform diagnostics
 * when that sink is empty.
 */
#include "parser/utils/WorldTrace.h"

#include <utility>

#include "platform/debug/Diagnostics.h"
#include "platform/runtime/Runtime.h"

namespace parser::utils {

namespace {
struct Sink {
    std::function<void(std::string_view)> to;
};

// Returned by reference, so that setWorldTraceSink() can exchange the stored function.
std::function<void(std::string_view)>& sink() { return platform::runtime::Runtime::current().part<Sink>().to; }
}  // namespace

void worldTrace(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    platform::debug::diagnostic(line);
}

std::function<void(std::string_view)> setWorldTraceSink(std::function<void(std::string_view)> s) {
    return std::exchange(sink(), std::move(s));
}

}  // namespace parser::utils
