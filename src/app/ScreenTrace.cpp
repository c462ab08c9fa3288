#include "app/ScreenTrace.h"

#include "app/Trace.h"
#include "script/Main.h"

namespace app {

void registerScreenTrace() {
    trace::setContributor("screen", [] {
        const auto* main = script::Main::main;
        if (main && main->game) return nlohmann::json("level");
        return nlohmann::json("none");
    });
}

}  // namespace app
