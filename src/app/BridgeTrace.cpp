/*
 * Turns native calls into JSON and registers the function that supplies them to the trace under
 * "bridge". Without a recording module that function gives an empty array, so the entry is a list
 * either way.
 */
#include "app/BridgeTrace.h"

#include "app/Trace.h"

namespace app {
namespace {

nlohmann::json toJson(const platform::native::Value& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, platform::native::Rectangle>) {
                return {{"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}};
            } else {
                // The remaining alternatives convert by themselves; a new one without a JSON
                // conversion fails to compile here.
                return v;
            }
        },
        value);
}

}  // namespace

nlohmann::json toJson(const platform::native::Call& call) {
    nlohmann::json arguments = nlohmann::json::array();
    for (const auto& argument : call.arguments) arguments.push_back(toJson(argument));
    return {{"call", call.function}, {"args", arguments}};
}

// The module is captured by reference and read when the contributor runs, so it must outlive that
// registration.
void recordBridge(platform::native::RecordingModule& module) {
    trace::setContributor("bridge", [&module] {
        nlohmann::json calls = nlohmann::json::array();
        for (const auto& call : module.takeCalls()) calls.push_back(toJson(call));
        return calls;
    });
}

void recordNoBridge() {
    trace::setContributor("bridge", [] { return nlohmann::json::array(); });
}

}  // namespace app
