// The static art that the menus bake ahead for the level likely next: the level then starts
// with, to the last bit, the snapshots of its static layers that it makes when nothing was
// baked ahead (started at once, without menus).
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

// Starts `level` in a new run with the levels before it solved (so that it is the first open
// one not solved). Through the menus: the main menu stays up until the menus have baked the
// level's art; else the level starts at once, as --level starts it.
Started start(int level, bool throughMenus) {
    library::art::clearBakedArt();
    ScratchFolder folder;
    std::vector<int> solved;
    for (int i = 1; i < level; ++i) solved.push_back(i);
    writeProgress(folder, solved);
    Options options;
    options.headless = true;
    options.saveDir = folder / "saves";
    if (!throughMenus) options.level = level;
    const auto previousTrace = parser::utils::setImportTraceSink([](std::string_view) {});
    registerGame(gameApp());
    Started out;
    {
        Session session(options);
        session.startGame();
        int frame = 1;
        if (throughMenus) {
            auto* root = script::Main::main;
            for (; frame < 2000 && !root->artAhead()->done(level); ++frame) {
                session.runFrame(frame);
                // Menu frames take their time in a game; the worker paints meanwhile.
                if (root->artAhead()->painting()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            out.bakedAhead = root->artAhead()->done(level) && library::art::hasImage("Walls_" + std::string(level < 10 ? "0" : "") + std::to_string(level));
            root->later(0, [root, level] { root->startLevel(level); });
        }
        for (int end = frame + script::Main::FAST_FADE + 2; frame < end; ++frame) session.runFrame(frame);
        if (const auto& game = script::Main::main->game) {
            out.walls = pixels(game->wallsBitmap);
            out.back = pixels(game->backBitmap);
        }
    }
    registerGame({});
    parser::utils::setImportTraceSink(previousTrace);
    library::art::clearBakedArt();
    return out;
}

TEST(LevelArtBakedAhead, TheLevelStartsWithTheSameSnapshotsOfItsStaticLayers) {
    // 1: an empty record (its help pop-up opens); 3: its walls lie in the hall's layer; 9 and
    // 25: more levels open, the level is the first of them not solved.
    for (int level : {1, 3, 9, 25}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Started alone = start(level, false);
        const Started ahead = start(level, true);
        EXPECT_TRUE(ahead.bakedAhead);
        ASSERT_FALSE(alone.back.empty());
        EXPECT_TRUE(ahead.walls == alone.walls);
        EXPECT_TRUE(ahead.back == alone.back);
    }
}

}  // namespace
}  // namespace app::testing
