#include "parser/utils/WorldTrace.h"

#include <utility>

#include "platform/debug/Diagnostics.h"

namespace parser::utils {

namespace {
std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}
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
