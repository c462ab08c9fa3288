// The static art that the menus bake ahead for the level likely next, and the level before
// bakes for the level chosen next on its win panel: the level then starts with, to the last
// bit, the snapshots of its static layers that it makes when nothing was baked ahead (started
// at once, without menus); and closing the game or leaving for another level while the worker
// paints ends at once and leaves the art sound.
#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/GameApp.h"
#include "app/RunBoltworks.h"
#include "app/Session.h"
#include "library/art/Baked.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/BitmapData.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"
#include "script/render/CachedBitmap.h"
#include "script/render/LevelArtAhead.h"

namespace app::testing {
namespace {

std::vector<unsigned char> pixels(const std::shared_ptr<script::render::CachedBitmap>& snapshot) {
    if (!snapshot || !snapshot->bitmap()) return {};
    cairo_surface_t* surface = snapshot->bitmap()->surface();
    cairo_surface_flush(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    return {data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
                             static_cast<std::size_t>(cairo_image_surface_get_height(surface))};
}

struct Started {
    std::vector<unsigned char> walls, back;
    bool bakedAhead = false;
};

// How the level is reached.
enum class Way {
    // At once, as --level starts it: nothing baked ahead.
    AT_ONCE,
    // Through the menus: the main menu stays up until the menus have baked the level's art.
    THROUGH_MENUS,
    // From the level before it, whose player chose it on the win panel: that level runs on
    // until the level's art is baked.
    CHOSEN_NEXT,
    // Through the menus, as soon as the worker paints the level's art: the level starts while
    // it is still being painted.
    WHILE_PAINTING,
};

std::string wallsKey(int level) { return "Walls_" + std::string(level < 10 ? "0" : "") + std::to_string(level); }

// A headless run of the game with the levels before `level` solved (so that it is the first
// open one not solved), from the main menu or from the level `first`.
class RecordRun {
public:
    RecordRun(int level, std::optional<int> first) {
        std::vector<int> solved;
        for (int i = 1; i < level; ++i) solved.push_back(i);
        writeProgress(folder_, solved);
        Options options;
        options.headless = true;
        options.saveDir = folder_ / "saves";
        options.level = first;
        registerGame(gameApp());
        session_.emplace(options);
        parser::utils::setImportTraceSink([](std::string_view) {});
        session_->startGame();
    }
    ~RecordRun() {
        close();
        registerGame({});
    }

    script::Main& root() const { return *script::Main::main; }
    const script::render::LevelArtAhead& ahead() const { return *root().artAhead(); }
    void runFrames(int count) {
        for (const int end = frame_ + count; frame_ < end; ++frame_) session_->runFrame(frame_);
    }
    // Runs frames until `level`'s art is baked ahead, giving the worker time as a game's frames
    // would; whether it was. The worker runs at the lowest priority, so on a loaded machine it
    // may need many frames: the wait gives up only after two minutes, long past any sound run.
    bool bakeAhead(int level) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        for (; !ahead().done(level) && std::chrono::steady_clock::now() < giveUp; ++frame_) {
            session_->runFrame(frame_);
            if (ahead().painting()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return ahead().done(level) && library::art::hasImage(wallsKey(level));
    }
    // Runs frames until the worker paints (or 200 frames have gone: the game's own thread
    // starts it, in the first menu step after the fade); whether it does.
    bool runUntilPainting() {
        for (const int end = frame_ + 200; frame_ < end && !ahead().painting(); ++frame_) session_->runFrame(frame_);
        return ahead().painting();
    }
    // The snapshots of the level on show.
    Started shown() const {
        Started out;
        if (const auto& game = root().game) {
            out.walls = pixels(game->wallsBitmap());
            out.back = pixels(game->backBitmap());
        }
        return out;
    }
    // The game closes.
    void close() { session_.reset(); }

private:
    ScratchFolder folder_;
    std::optional<Session> session_;
    int frame_ = 1;
};

// Starts `level` in a new run, reached as `way` says. `fresh`: nothing is baked before; else
// the run finds the art as it is.
Started start(int level, Way way, bool fresh = true) {
    if (fresh) library::art::clearBakedArt();
    std::optional<int> first;
    if (way == Way::AT_ONCE) first = level;
    if (way == Way::CHOSEN_NEXT) first = level - 1;
    Started out;
    {
        RecordRun run(level, first);
        auto* root = &run.root();
        if (way == Way::THROUGH_MENUS) {
            out.bakedAhead = run.bakeAhead(level);
            root->later(0, [root, level] { root->startLevel(level); });
        } else if (way == Way::CHOSEN_NEXT) {
            run.runFrames(script::Main::FAST_FADE + 2);
            root->nextLevelChosen();
            out.bakedAhead = run.bakeAhead(level);
            root->later(0, [root] { root->nextLevel(); });
        } else if (way == Way::WHILE_PAINTING) {
            out.bakedAhead = run.runUntilPainting() && !run.ahead().done(level);
            root->later(0, [root, level] { root->startLevel(level); });
        }
        run.runFrames(script::Main::FAST_FADE + 2);
        const Started shown = run.shown();
        out.walls = shown.walls;
        out.back = shown.back;
    }
    library::art::clearBakedArt();
    return out;
}

TEST(LevelArtBakedAhead, TheLevelStartsWithTheSameSnapshotsOfItsStaticLayers) {
    struct Case {
        Way way;
        int level;
        const char* why;
    };
    const Case cases[] = {
        {Way::THROUGH_MENUS, 1, "an empty record: its help pop-up opens"},
        {Way::THROUGH_MENUS, 3, "its walls lie in the hall's layer"},
        {Way::THROUGH_MENUS, 9, "more levels open: the first of them not solved"},
        {Way::THROUGH_MENUS, 25, "the last level"},
        {Way::CHOSEN_NEXT, 2, "after the first level"},
        {Way::CHOSEN_NEXT, 10, "further on"},
        {Way::CHOSEN_NEXT, 25, "the last level"},
        {Way::WHILE_PAINTING, 1, "started while its art is painted"},
        {Way::WHILE_PAINTING, 25, "the last level, started while its art is painted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.way == Way::CHOSEN_NEXT ? ", chosen next: " : ": ") + c.why);
        const Started alone = start(c.level, Way::AT_ONCE);
        const Started ahead = start(c.level, c.way);
        EXPECT_TRUE(ahead.bakedAhead);
        ASSERT_FALSE(alone.back.empty());
        EXPECT_TRUE(ahead.walls == alone.walls);
        EXPECT_TRUE(ahead.back == alone.back);
    }
}

// How a run is left while its worker paints.
enum class Leave {
    // The game closes at the main menu, while the worker paints the level likely next.
    CLOSE_AT_MENU,
    // The game closes while the won level's panel slides out and the worker paints the level
    // chosen next.
    CLOSE_AS_PANEL_SLIDES,
    // The player starts another level than the one painted, and closes the game there.
    START_ANOTHER_THEN_CLOSE,
};

// Runs the game toward `level` and leaves it as `leave` says, while the worker paints; the
// baked art stays as the run left it. Whether the worker was at work when the run was left, and
// the snapshots of the other level started meanwhile.
struct Left {
    bool painting = false;
    Started other;
};

Left leaveWhilePainting(int level, Leave leave) {
    library::art::clearBakedArt();
    Left out;
    RecordRun run(level, leave == Leave::CLOSE_AS_PANEL_SLIDES ? std::optional<int>(level - 1) : std::nullopt);
    auto* root = &run.root();
    if (leave == Leave::CLOSE_AS_PANEL_SLIDES) {
        run.runFrames(script::Main::FAST_FADE + 2);
        root->nextLevelChosen();
    }
    out.painting = run.runUntilPainting();
    if (leave == Leave::START_ANOTHER_THEN_CLOSE) {
        const int other = level - 1;
        root->later(0, [root, other] { root->startLevel(other); });
        run.runFrames(script::Main::FAST_FADE + 2);
        out.other = run.shown();
        out.painting = out.painting && run.ahead().painting();
    }
    // The worker still at work: the game waits for it and drops what it painted.
    run.close();
    return out;
}

TEST(LevelArtBakedAhead, LeavingWhileTheWorkerPaintsEndsAndLeavesTheArtSound) {
    struct Case {
        Leave leave;
        int level;
        const char* why;
    };
    const Case cases[] = {
        {Leave::CLOSE_AT_MENU, 1, "closed at the main menu"},
        {Leave::CLOSE_AT_MENU, 25, "closed at the main menu, the last level painted"},
        {Leave::CLOSE_AS_PANEL_SLIDES, 10, "closed as the win panel slides out"},
        {Leave::START_ANOTHER_THEN_CLOSE, 9, "another level started, then closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ": " + c.why);
        const Started alone = start(c.level, Way::AT_ONCE);
        const Started otherAlone =
            c.leave == Leave::START_ANOTHER_THEN_CLOSE ? start(c.level - 1, Way::AT_ONCE) : Started{};
        const Left left = leaveWhilePainting(c.level, c.leave);
        EXPECT_TRUE(left.painting) << "the worker was at work when the run was left";
        if (c.leave == Leave::START_ANOTHER_THEN_CLOSE) {
            ASSERT_FALSE(otherAlone.back.empty());
            EXPECT_TRUE(left.other.walls == otherAlone.walls);
            EXPECT_TRUE(left.other.back == otherAlone.back);
        }
        // A new run finds the art the closed one left, and its level shows the same pictures.
        const Started next = start(c.level, Way::AT_ONCE, false);
        ASSERT_FALSE(next.back.empty());
        EXPECT_TRUE(next.walls == alone.walls);
        EXPECT_TRUE(next.back == alone.back);
    }
}

}  // namespace
}  // namespace app::testing
