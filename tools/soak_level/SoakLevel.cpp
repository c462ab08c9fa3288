// One soak run: a level of the game played in this process by random input for a number of
// frames, every body checked after every frame. The soak's driver (tools/soak) runs one of
// these per level and seed.
//
//   soak_level --level N --seed S --frames F --out DIR [--trace FILE] [--keep]
//              [--abort-at FRAME] [--poison-at FRAME]
//
// The seed drives the soak's input and is the game's --seed too. An odd seed starts from an
// empty progress record (the help pop-up opens at every level start); an even one from a record
// in which every level but N is solved (the whole grid is open and a win of N completes it).
// The input goes to DIR/level_NN_seed_S.script as it is made, a runner script that replays the
// run in boltworks; it is removed after a good run unless --keep.
//
// Exit status 0: the run went through. 3: a check failed (standard error says what, in which
// frame, and how to replay it). 2: a bad command line. (1 and 23 are the sanitizers' own.) A run that dies (an engine assertion, a
// crash, a sanitizer report) writes its level, seed and frame on standard error first.
// --abort-at and --poison-at prove the reports: the run aborts in that frame, or a body of the
// level gets a non-finite velocity at its end (or at the end of the first frame after it that
// has a level with a dynamic body).
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "BodyCheck.h"
#include "CrashReport.h"
#include "PlayTargets.h"
#include "RandomInput.h"
#include "ReplayScript.h"
#include "RunStats.h"
#include "app/GameApp.h"
#include "app/Options.h"
#include "app/Run.h"
#include "app/Session.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/BitmapData.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"

// As in the game's own executable: the font library's deliberate leaks go unmentioned.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

namespace fs = std::filesystem;

struct SoakOptions {
    int level = 0;
    std::uint64_t seed = 0;
    int frames = 0;
    fs::path out;
    std::optional<fs::path> trace;
    bool keep = false;
    int abortAt = 0;
    int poisonAt = 0;
};

constexpr int kCheckFailed = 3;

constexpr const char* kUsage =
    "usage: soak_level --level N --seed S --frames F --out DIR [--trace FILE] [--keep] [--abort-at FRAME] "
    "[--poison-at FRAME]";

std::optional<long long> wholeNumber(const std::string& text, long long low, long long high) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size() && value >= low && value <= high) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<SoakOptions> parse(int argc, char** argv) {
    SoakOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--keep") {
            o.keep = true;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        auto number = [&](long long low, long long high) { return wholeNumber(value, low, high); };
        if (name == "--level" && number(app::kFirstLevel, app::kLastLevel)) {
            o.level = static_cast<int>(*number(app::kFirstLevel, app::kLastLevel));
        } else if (name == "--seed" && number(0, std::numeric_limits<long long>::max())) {
            o.seed = static_cast<std::uint64_t>(*number(0, std::numeric_limits<long long>::max()));
        } else if (name == "--frames" && number(1, 10'000'000)) {
            o.frames = static_cast<int>(*number(1, 10'000'000));
        } else if (name == "--abort-at" && number(1, 10'000'000)) {
            o.abortAt = static_cast<int>(*number(1, 10'000'000));
        } else if (name == "--poison-at" && number(1, 10'000'000)) {
            o.poisonAt = static_cast<int>(*number(1, 10'000'000));
        } else if (name == "--out") {
            o.out = value;
        } else if (name == "--trace") {
            o.trace = value;
        } else {
            return std::nullopt;
        }
    }
    if (o.level == 0 || o.frames == 0 || o.out.empty()) return std::nullopt;
    return o;
}

// Every level but `level` solved in one shot each.
std::string recordWithAllBut(int level) {
    std::string best, solved;
    for (int n = app::kFirstLevel; n <= app::kLastLevel; ++n) {
        best += std::string(n > 1 ? "," : "") + (n == level ? "0" : "1");
        solved += std::string(n > 1 ? "," : "") + (n == level ? "false" : "true");
    }
    return "{\"bestScore\":[" + best + "],\"solved\":[" + solved + "],\"total\":" +
           std::to_string(app::kLastLevel - app::kFirstLevel) + "}";
}

fs::path runnerPath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("boltworks") : self.parent_path() / "boltworks";
}

// The shell line that replays the run's first `frames` frames in the runner.
std::string replayLine(const SoakOptions& o, const fs::path& script, const std::optional<fs::path>& record,
                       int frames) {
    std::string line = "d=$(mktemp -d) && ";
    if (record) line += "cp '" + record->string() + "' \"$d/saveGame.json\" && ";
    line += "'" + runnerPath().string() + "' --headless --level " + std::to_string(o.level) + " --seed " +
            std::to_string(o.seed) + " --frames " + std::to_string(frames) + " --save-dir \"$d\" --script '" +
            script.string() + "'";
    return line;
}

// Gives a dynamic body of the level a velocity that is not a number: a fault the check must
// find. False when the level has no such body.
bool poison(script::gameplay::Game& game) {
    if (!game.world || !game.world->world) return false;
    b2Body* target = nullptr;
    for (b2Body* body = game.world->world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) {
            target = body;
            break;
        }
    }
    if (target) target->SetLinearVelocity({std::numeric_limits<float>::quiet_NaN(), 0});
    return target != nullptr;
}

int soakLevel(const SoakOptions& o) {
    char stem[64];
    std::snprintf(stem, sizeof stem, "level_%02d_seed_%llu", o.level, static_cast<unsigned long long>(o.seed));
    const std::string what = "level " + std::to_string(o.level) + " seed " + std::to_string(o.seed);
    std::error_code error;
    fs::create_directories(o.out, error);
    const fs::path out = fs::absolute(o.out);
    const fs::path scriptFile = out / (std::string(stem) + ".script");
    const fs::path saves = out / (std::string(stem) + ".saves");
    fs::remove_all(saves, error);
    fs::create_directories(saves, error);
    std::optional<fs::path> record;
    if (o.seed % 2 == 0) {
        record = out / (std::string(stem) + ".record.json");
        std::ofstream(*record) << recordWithAllBut(o.level);
        fs::copy_file(*record, saves / "saveGame.json", fs::copy_options::overwrite_existing, error);
    }

    soak::ReplayScript replay(scriptFile, "Soak input: " + what + " (the game's seed too), " +
                                        (record ? "every level but this one solved at the start"
                                                : "an empty progress record at the start") +
                                        ".\nReplay:\n  " + replayLine(o, scriptFile, record, o.frames));
    if (!replay.isOpen()) {
        std::fprintf(stderr, "soak: cannot write %s\n", scriptFile.c_str());
        return 2;
    }
    soak::reportDeaths(what, scriptFile.string());

    app::registerGame(app::gameApp());
    app::Options options;
    options.headless = true;
    options.level = o.level;
    options.seed = o.seed;
    options.frames = o.frames;
    options.saveDir = saves;
    options.trace = o.trace;

    std::optional<std::string> fault;
    int faultFrame = 0;
    int frameNow = 0;
    soak::RandomInput input(o.seed);
    soak::RunStats stats;
    bool poisoned = false;
    try {
        app::Session session(options);
        app::FrameHooks hooks;
        hooks.before = [&](int frame) {
            frameNow = frame;
            soak::setFrame(frame);
            const auto events = input.next(soak::findTargets(session.stage()));
            replay.write(frame, events);
            stats.countEvents(static_cast<int>(events.size()));
            for (const auto& event : events) app::deliverEvent(event, session.stage());
            if (frame == o.abortAt) std::abort();
        };
        // Every frame is drawn, as a window would show it.
        platform::display::BitmapData picture(app::kStageWidth, app::kStageHeight, false);
        hooks.after = [&](int frame) {
            session.stage().renderTo(picture);
            const script::Main* main = script::Main::main;
            if (!main) {
                fault = "the application root is gone";
            } else if (main->game) {
                if (o.poisonAt && frame >= o.poisonAt && !poisoned) poisoned = poison(*main->game);
                fault = soak::levelFault(*main->game);
            }
            if (fault) {
                faultFrame = frame;
                return false;
            }
            stats.note(main->game);
            return true;
        };
        app::runHeadless(session, hooks);
    } catch (const app::UsageError& e) {
        std::fprintf(stderr, "soak: %s\n", e.message.c_str());
        return 2;
    } catch (const app::RunError& e) {
        fault = e.message;
    } catch (const std::exception& e) {
        fault = std::string("an exception: ") + e.what();
    }
    if (fault) {
        // An exception ends the run in the frame it came from.
        if (faultFrame == 0) faultFrame = std::max(frameNow, 1);
        replay.note("Failed in frame " + std::to_string(faultFrame) + ": " + *fault);
        std::fprintf(stderr, "soak: %s: frame %d: %s\nsoak: %s: its input: %s\nsoak: %s: replay: %s\n", what.c_str(),
                     faultFrame, fault->c_str(), what.c_str(), scriptFile.c_str(), what.c_str(),
                     replayLine(o, scriptFile, record, faultFrame).c_str());
        return kCheckFailed;
    }
    std::printf("soak: %s: %d frames, %s\n", what.c_str(), o.frames, stats.summary().c_str());
    if (!o.keep) {
        fs::remove(scriptFile, error);
        fs::remove_all(saves, error);
        if (record) fs::remove(*record, error);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    return soakLevel(*options);
}
