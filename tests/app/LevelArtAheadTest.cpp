// The static art that the menus bake ahead for the level likely next, and the level before
// bakes for the level chosen next on its win panel: the level then starts with, to the last
// bit, the snapshots of its static layers that it makes when nothing was baked ahead (started
// at once, without menus).
#include <gtest/gtest.h>

#include <cairo.h>

#include <chrono>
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
};

std::string wallsKey(int level) { return "Walls_" + std::string(level < 10 ? "0" : "") + std::to_string(level); }

// Runs frames until `level`'s art is baked ahead, giving the worker time as a game's frames
// would; whether it was. The worker runs at the lowest priority, so on a loaded machine it may
// need many frames: the wait gives up only after two minutes, long past any sound run.
bool bakeAhead(Session& session, int& frame, int level) {
    auto* root = script::Main::main;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (; !root->artAhead()->done(level) && std::chrono::steady_clock::now() < giveUp; ++frame) {
        session.runFrame(frame);
        if (root->artAhead()->painting()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return root->artAhead()->done(level) && library::art::hasImage(wallsKey(level));
}

// Starts `level` in a new run with the levels before it solved (so that it is the first open
// one not solved).
Started start(int level, Way way) {
    library::art::clearBakedArt();
    ScratchFolder folder;
    std::vector<int> solved;
    for (int i = 1; i < level; ++i) solved.push_back(i);
    writeProgress(folder, solved);
    Options options;
    options.headless = true;
    options.saveDir = folder / "saves";
    if (way == Way::AT_ONCE) options.level = level;
    if (way == Way::CHOSEN_NEXT) options.level = level - 1;
    registerGame(gameApp());
    Started out;
    {
        Session session(options);
        parser::utils::setImportTraceSink([](std::string_view) {});
        session.startGame();
        int frame = 1;
        auto* root = script::Main::main;
        if (way == Way::THROUGH_MENUS) {
            out.bakedAhead = bakeAhead(session, frame, level);
            root->later(0, [root, level] { root->startLevel(level); });
        } else if (way == Way::CHOSEN_NEXT) {
            for (int end = frame + script::Main::FAST_FADE + 2; frame < end; ++frame) session.runFrame(frame);
            root->nextLevelChosen();
            out.bakedAhead = bakeAhead(session, frame, level);
            root->later(0, [root] { root->nextLevel(); });
        }
        for (int end = frame + script::Main::FAST_FADE + 2; frame < end; ++frame) session.runFrame(frame);
        if (const auto& game = script::Main::main->game) {
            out.walls = pixels(game->wallsBitmap());
            out.back = pixels(game->backBitmap());
        }
    }
    registerGame({});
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

}  // namespace
}  // namespace app::testing
