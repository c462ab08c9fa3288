#pragma once
// One run of the program: the stage, the scripted input and the per-frame outputs.
//
// A frame, as runFrame() does it:
//   1. the input events of that frame (the script's, after the window's);
//   2. stage.enterFrame(): clips and their frame scripts, then the frame hooks (tweens and
//      frame-delayed calls), then the ENTER_FRAME listeners;
//   3. the outputs of that frame: screenshots, world dumps, the trace line;
//   4. 1/40 s of playback on the sound recorder, when it stands in for the speakers.
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace app {

inline constexpr int kStageWidth = 640;
inline constexpr int kStageHeight = 480;
inline constexpr double kFrameRate = 40;
inline constexpr std::uint64_t kDefaultSeed = 1;

// Thrown by the Session constructor for a bad option, a missing file or an unwritable output (exit 2).
struct UsageError {
    std::string message;
};

// An output that could not be written during the run (exit 1).
struct RunError {
    std::string message;
};

class Session {
public:
    // Makes the session's runtime (current until the session ends, and torn down with it),
    // checks and opens everything the options name, seeds the random generator, points the
    // storage at its folder, installs the recording native module for --native record and
    // steps the tween engine from the stage. Throws UsageError.
    explicit Session(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::display::Stage& stage() { return *stage_; }
    const std::shared_ptr<platform::display::Stage>& stagePointer() const { return stage_; }

    // The game's start-up: the first screen, or the level of --level. Runs before frame 1.
    void startGame();
    // Runs frame n (from 1). Throws RunError when an output cannot be written.
    void runFrame(int frame);
    // Whether frame n is past the last frame of --frames.
    bool finishedAfter(int frame) const { return options_.frames && frame >= *options_.frames; }

private:
    void writeOutputs(int frame);
    void writeTrace(int frame);

    // First made, last gone: everything below and all the game keeps while it runs lives in it.
    platform::runtime::Runtime runtime_;
    Options options_;
    std::shared_ptr<platform::display::Stage> stage_;
    std::optional<InputScript> script_;
    std::ofstream trace_;
    std::vector<std::string> savesThisFrame_;
    platform::display::ListenerId frameHook_ = 0;
};

}  // namespace app
