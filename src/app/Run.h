#pragma once

namespace app {

// Parses the command line and runs the game, windowed or headless.
// Returns the process exit status (2 for a bad option, a missing file or a level out of range).
int run(int argc, char** argv);

}  // namespace app
