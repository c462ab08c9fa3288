/*
 * Parses the command line, builds a Session and drives it frame by frame, either through a window
 * or in a plain loop as fast as it goes. In both modes startGame() comes before frame 1, and
 * finishedAfter() is asked about the last completed frame before the next one runs. Usage and run
 * errors thrown on the way become the exit status here.
 */
#include "app/Run.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Session.h"
#include "app/Trace.h"
#include "app/Usage.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/RecordingMixer.h"
#include "platform/audio/SdlMixer.h"
#include "platform/device/Device.h"
#include "platform/random/Random.h"
#include "platform/sdl/Window.h"

namespace app {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

int report(int status, const std::string& message) {
    std::fprintf(stderr, "boltworks: %s\n", message.c_str());
    return status;
}

int runWindowed(Session& session, const Options& options) {
    // A seed from the command line is left alone; otherwise the clock makes each windowed game
    // different.
    if (!options.seed) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        platform::random::generator().seed(static_cast<std::uint64_t>(now));
    }
    std::string error;
    auto window = platform::sdl::Window::open("Boltworks", session.stage(), &error);
    if (!window) return report(kFailureStatus, error);
    // If no sound device opens, the mixer already in place stays.
    if (auto speakers = platform::audio::SdlMixer::open()) platform::audio::setMixer(std::move(speakers));
    session.startGame();
    int frame = 0;
    platform::sdl::runFrames(*window, kFrameRate, [&] {
        // Here frame is the number of finished frames, so the first pass asks about 0 and then
        // runs frame 1.
        if (session.finishedAfter(frame)) return false;
        session.runFrame(++frame);
        return true;
    });
    platform::audio::setMixer(nullptr);
    return 0;
}

}  // namespace

// No window and no sound device: frames as fast as they run. Sounds go to the recorder,
// which the trace reads.
void runHeadless(Session& session, const FrameHooks& hooks) {
    platform::device::setScreenResolution({kStageWidth, kStageHeight});
    // Null when another kind of mixer is in place; no sounds field is then registered.
    auto* recorder = dynamic_cast<platform::audio::RecordingMixer*>(&platform::audio::mixer());
    if (recorder) trace::setContributor("sounds", [recorder] { return nlohmann::json(recorder->takeStarted()); });
    session.startGame();
    for (int frame = 1; !session.finishedAfter(frame - 1); ++frame) {
        if (hooks.before) hooks.before(frame);
        session.runFrame(frame);
        if (hooks.after && !hooks.after(frame)) break;
    }
    // The contributor captured a bare pointer to the recorder, so it is not left registered after
    // the run.
    trace::setContributor("sounds", {});
}

int run(int argc, char** argv) {
    // With an argc of 0 there is no program name to skip.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto parsed = parseOptions(arguments);
    if (auto* error = std::get_if<OptionError>(&parsed)) return report(kUsageStatus, error->message);
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::fwrite(usage().data(), 1, usage().size(), stdout);
        return 0;
    }
    try {
        // Built inside the try, so that errors from its constructor are reported like those from
        // the frames.
        Session session(options);
        if (!options.headless) return runWindowed(session, options);
        runHeadless(session);
        return 0;
    } catch (const UsageError& error) {
        return report(kUsageStatus, error.message);
    } catch (const RunError& error) {
        return report(kFailureStatus, error.message);
    }
}

}  // namespace app
