// What the menus bake ahead for the level likely next (the shared art, the effect sounds, the
// level's static layers and its cast's moving art), a step at a time: once it is all baked, the
// level's play, drawn frame by frame through its replayed solution up to the win panel, bakes
// no image of moving art and synthesizes no sound; and no step of the menus bakes more than a
// few frames of art or more than one sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "app/Game.h"
#include "app/GameApp.h"
#include "app/GameRun.h"
#include "app/RunBoltworks.h"
#include "app/Session.h"
#include "app/Solutions.h"
#include "library/art/Baked.h"
#include "library/art/BakedPicture.h"
#include "library/sounds/SoundLibrary.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/Stage.h"
#include "script/render/LevelArtAhead.h"

namespace app::testing {
namespace {

// The most images that one menu step may add: a piece of the shared art (the cannon's gun and
// arrows on 10 frames, the aim's 12 arrows), 8 frames of a monster's death, 5 of lava.
constexpr std::uint64_t kImagesAStep = 24;

struct Steps {
    int taken = 0;
    std::uint64_t mostImages = 0;
    std::uint64_t mostSounds = 0;
};

// The menus' steps for a player whose likely level is `level`, to their end.
Steps bakeAheadAsMenus(int level) {
    Steps steps;
    script::render::LevelArtAhead ahead;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!(ahead.sharedDone() && ahead.done(level) && ahead.castDone(level)) &&
           std::chrono::steady_clock::now() < giveUp) {
        const std::uint64_t images = library::art::movingImagesBaked();
        const std::uint64_t sounds = library::soundsSynthesized();
        // A fresh record: the help pop-up opens over the level.
        ahead.menuFrame({level}, true, true);
        steps.mostImages = std::max(steps.mostImages, library::art::movingImagesBaked() - images);
        steps.mostSounds = std::max(steps.mostSounds, library::soundsSynthesized() - sounds);
        ++steps.taken;
        // The workers paint the level's images and synthesize its track meanwhile, as in a
        // menu's frames.
        if (ahead.painting() || ahead.synthesizing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ahead.sharedDone() && ahead.done(level) && ahead.castDone(level));
    return steps;
}

struct Played {
    std::uint64_t images = 0;
    std::uint64_t sounds = 0;
};

// The level, started at once and played through its solution, every frame drawn: what its play
// baked and synthesized.
Played play(int level) {
    const std::string name = "level_" + std::string(level < 10 ? "0" : "") + std::to_string(level) + ".script";
    const auto script = scriptLines(solutionFile(name));
    ScratchFolder folder;
    Options options;
    options.headless = true;
    options.level = level;
    options.saveDir = folder / "saves";
    options.script = writeScript(folder, "input.script", script);
    registerGame(gameApp());
    Played out;
    {
        Session session(options);
        parser::utils::setImportTraceSink([](std::string_view) {});
        session.startGame();
        const std::uint64_t images = library::art::movingImagesBaked();
        const std::uint64_t sounds = library::soundsSynthesized();
        // On past the win, as the win panel slides in.
        for (int frame = 1; frame <= lastFrame(script) + 150; ++frame) {
            session.runFrame(frame);
            session.stage().redraw();
        }
        out.images = library::art::movingImagesBaked() - images;
        out.sounds = library::soundsSynthesized() - sounds;
    }
    registerGame({});
    return out;
}

TEST(PlayBakedAhead, ALevelPlayedAfterTheMenusBakesAndSynthesizesNothing) {
    struct Case {
        int level;
        const char* why;
    };
    const Case cases[] = {
        {9, "planks fall on the monsters, who are crushed"},
        {25, "barrels blow up, a bolt kills, the win panel slides in"},
        {16, "two pools of lava at the sizes the level gives them"},
        {24, "a door, boxes and a barrel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ": " + c.why);
        // Baked ahead first: the sounds are synthesized once a process, and the level's own
        // (a barrel's blast, lava) are new to it here.
        library::art::clearBakedArt();
        const Steps steps = bakeAheadAsMenus(c.level);
        EXPECT_GT(steps.taken, 1);
        EXPECT_LE(steps.mostImages, kImagesAStep);
        EXPECT_LE(steps.mostSounds, 1u);
        const Played played = play(c.level);
        EXPECT_EQ(played.images, 0u);
        EXPECT_EQ(played.sounds, 0u);

        // Nothing baked ahead: play bakes its moving art itself.
        library::art::clearBakedArt();
        EXPECT_GT(play(c.level).images, 0u);
    }
    library::art::clearBakedArt();
}

}  // namespace
}  // namespace app::testing
