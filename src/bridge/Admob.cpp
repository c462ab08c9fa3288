/*
 * Sends each banner operation to the native module under its function name, all through one
 * private call().
 */
#include "bridge/Admob.h"

namespace bridge {

using platform::native::Value;

Value Admob::call(const char* function, std::vector<Value> arguments) {
    // extCtx is const, so a wrapper made without a context stays silent for its whole life; its
    // callers get a default Value.
    return extCtx ? extCtx->call(function, arguments) : Value{};
}

void Admob::showAD() { call("admob_showAD"); }
void Admob::hideAD() { call("admob_hideAD"); }
void Admob::removeAD() { call("admob_removeAD"); }
void Admob::restartAD() { call("admob_restartAD"); }
void Admob::enableAD() { call("admob_enableAD"); }
void Admob::disableAD() { call("admob_disableAD"); }

void Admob::setPosition(int x, int y, double alpha) { call("admob_setPosition", {x, y, alpha}); }

std::optional<platform::native::Rectangle> Admob::getADRect() {
    if (!extCtx) return std::nullopt;
    const Value answer = call("admob_getADRect");
    if (const auto* rect = std::get_if<platform::native::Rectangle>(&answer)) return *rect;
    return std::nullopt;
}

}  // namespace bridge
