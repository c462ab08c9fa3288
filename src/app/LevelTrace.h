#pragma once
// The trace fields of the running level: level, shoots, kills, target, gun (the gun's
// rotation from its rest direction, degrees), monsters (x, y, label, dead), bolts (x, y,
// ended) and stars (while the win panel is open). Each is null while no level runs.
namespace app {

void registerLevelTrace();

}  // namespace app
