/*
 * Carries one run from its options to its output files. The constructor checks the options, opens
 * the trace and installs the hooks; startGame() then hands the stage to the registered game, and
 * each runFrame() delivers input, advances the stage and writes that frame's outputs. Names of
 * flushed stores gather in savesThisFrame_ through the storage observer, are read by the "saves"
 * contributor while the trace line is built, and are cleared as the frame ends. The destructor
 * stops the game before it takes the hooks away.
 */
#include "app/Session.h"

#include <filesystem>

#include "app/BridgeTrace.h"
#include "app/Game.h"
#include "app/Trace.h"
#include "app/WorldDump.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/RecordingMixer.h"
#include "platform/display/BitmapData.h"
#include "platform/native/NativeModule.h"
#include "platform/native/RecordingModule.h"
#include "platform/random/Random.h"
#include "platform/storage/Store.h"
#include "platform/tween/DisplayTween.h"

namespace app {
namespace fs = std::filesystem;
namespace {

// A bare name such as "shot.png" has an empty parent path and passes; "out/shot.png" needs the
// folder "out" to exist. With the error code, a failed lookup counts as no folder instead of
// raising a filesystem exception.
void requireFolderOf(const fs::path& file, const std::string& option) {
    const fs::path folder = file.parent_path();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        throw UsageError{option + ": no folder " + folder.string()};
    }
}

InputScript readScript(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw UsageError{"--script: cannot read " + file.string()};
    auto parsed = InputScript::parse(in);
    // A folder opens like a file but cannot be read: it is no script, not an empty one.
    if (in.bad()) throw UsageError{"--script: cannot read " + file.string()};
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        throw UsageError{file.string() + ":" + std::to_string(error->line) + ": " + error->message};
    }
    return std::get<InputScript>(std::move(parsed));
}

// While the recorder stands in for the speakers (headless, or no sound device), a frame lets
// 1/40 s of its playback pass and drops what was started, which the trace has had by then.
void passPlayback() {
    auto* recorder = dynamic_cast<platform::audio::RecordingMixer*>(&platform::audio::mixer());
    if (!recorder) return;
    recorder->takeStarted();
    recorder->advance(1 / kFrameRate);
}

}  // namespace

Session::Session(const Options& options) : options_(options) {
    // A throw from a constructor skips the destructor, so these checks come before the observer
    // and the contributors that ~Session() has to remove.
    if (options_.script) script_ = readScript(*options_.script);
    for (const auto& shot : options_.screenshots) requireFolderOf(shot.file, "--screenshot");
    for (const auto& dump : options_.worldDumps) requireFolderOf(dump.file, "--dump-world");
    if (options_.saveDir) {
        // A folder that does not exist yet is accepted here; only an existing path of another kind
        // is refused.
        std::error_code error;
        if (fs::exists(*options_.saveDir, error) && !fs::is_directory(*options_.saveDir, error)) {
            throw UsageError{"--save-dir: " + options_.saveDir->string() + " is not a folder"};
        }
        platform::storage::setDirectory(*options_.saveDir);
    }
    if (options_.trace) {
        trace_.open(*options_.trace, std::ios::trunc);
        if (!trace_) throw UsageError{"--trace: cannot write " + options_.trace->string()};
    }

    // Only a missing seed falls back to 1; an explicit 0 is kept.
    platform::random::generator().seed(options_.seed.value_or(kDefaultSeed));
    // Both lambdas hold `this`, so the destructor must remove them before savesThisFrame_ goes.
    // Each report adds a name: a store reported twice in a frame is listed twice.
    platform::storage::setFlushObserver(
        [this](const platform::storage::Store& store) { savesThisFrame_.push_back(store.name()); });
    trace::setContributor("saves", [this] { return nlohmann::json(savesThisFrame_); });
    if (options_.nativeRecord) {
        auto recorder = std::make_unique<platform::native::RecordingModule>();
        recordBridge(*recorder);
        platform::native::install(std::move(recorder));
    } else {
        recordNoBridge();
    }
    stage_ = std::make_shared<platform::display::Stage>(kStageWidth, kStageHeight, kFrameRate);
    frameHook_ = platform::tween::stepOnFrames(*stage_);
}

Session::~Session() {
    // The members are still alive in the destructor's body, so the game can stop with its stage
    // and runtime in place.
    if (const Game& game = registeredGame(); game.stop) game.stop();
    platform::display::Stage::removeFrameHook(frameHook_);
    platform::storage::setFlushObserver({});
    trace::setContributor("saves", {});
    trace::setContributor("bridge", {});
}

void Session::startGame() {
    const Game& game = registeredGame();
    if (game.start) game.start(*stage_, options_.level);
}

void Session::runFrame(int frame) {
    if (script_) script_->deliver(frame, *stage_);
    stage_->enterFrame();
    writeOutputs(frame);
    passPlayback();
}

// Every entry is compared, so one frame may have several pictures and dumps. A failed write throws
// before writeTrace(), which leaves that frame without a trace line.
void Session::writeOutputs(int frame) {
    for (const auto& shot : options_.screenshots) {
        if (shot.frame != frame) continue;
        platform::display::BitmapData picture(kStageWidth, kStageHeight, false);
        stage_->renderTo(picture);
        if (!picture.savePng(shot.file.string())) throw RunError{"cannot write " + shot.file.string()};
    }
    for (const auto& dump : options_.worldDumps) {
        if (dump.frame != frame) continue;
        std::ofstream out(dump.file, std::ios::trunc);
        out << dumpWorld().dump(2) << '\n';
        // A file that did not open leaves the stream in a failed state, so this one test covers
        // opening too.
        if (!out) throw RunError{"cannot write " + dump.file.string()};
    }
    writeTrace(frame);
}

void Session::writeTrace(int frame) {
    if (trace_.is_open()) {
        trace_ << trace::record(frame).dump() << '\n';
        // Flushing each line hands finished frames to the file at once and lets the test below see
        // a failed write in its own frame.
        trace_.flush();
        if (!trace_) throw RunError{"cannot write " + options_.trace->string()};
    }
    // Outside the condition, because the observer collects names without a trace as well.
    savesThisFrame_.clear();
}

}  // namespace app
