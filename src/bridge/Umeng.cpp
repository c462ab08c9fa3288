/*
 * Forwards each call by its function name to the native context and hands no result back,
 * getOnlineParam included.
 */
#include "bridge/Umeng.h"

namespace bridge {

void Umeng::onResume() {
    if (extCtx) extCtx->call("Umeng_onResume", {});
}

void Umeng::onPause() {
    if (extCtx) extCtx->call("Umeng_onPause", {});
}

void Umeng::getOnlineParam(const std::string& name) {
    if (extCtx) extCtx->call("Umeng_getOnlineParam", {name});
}

}  // namespace bridge
