#pragma once
#include <functional>

namespace app {

class Session;

// Parses the command line and runs the game, windowed or headless.
// Returns the process exit status (2 for a bad option, a missing file or a level out of range).
int run(int argc, char** argv);

// What a tool that drives a headless run in this process does around each frame: before(n)
// runs ahead of frame n's input (events it sends to the stage then arrive as a script's would),
// after(n) once frame n is done; after returning false ends the run there.
struct FrameHooks {
    std::function<void(int frame)> before;
    std::function<bool(int frame)> after;
};

// The headless run of a session, as --headless does it: no window and no sound device, the
// game's start-up, then frames from 1 until --frames (or until a hook ends it).
void runHeadless(Session& session, const FrameHooks& hooks = {});

}  // namespace app
