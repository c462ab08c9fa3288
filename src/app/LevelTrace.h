#pragma once
// The trace fields of the running level: level, shoots, kills, target, gun, monsters, bolts,
// stars.
namespace app {

void registerLevelTrace();

}  // namespace app
