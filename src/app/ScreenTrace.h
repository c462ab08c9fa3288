#pragma once
// The trace fields of the application: screen, panel, music.
namespace app {

void registerScreenTrace();

}  // namespace app
