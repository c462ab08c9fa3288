// The soak's player covers what the soak promises: presses exactly on the pivot, clicks on the
// shown controls, the HUD strip, drags whose presses are released, the key R, the background
// and back; and one seed always plays the same.
#include "RandomInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace soak {
namespace {

using app::InputEvent;
using Kind = InputEvent::Kind;

// The minimum counts in the coverage test are totals over this many frames, so a shorter run would
// need lower ones.
constexpr int kFrames = 6000;

PlayTargets aLevel() {
    PlayTargets targets;
    targets.inLevel = true;
    // The fractions matter: a pivot press is recognised by exact equality, so a player that
    // rounded to whole pixels would not hit it.
    targets.pivot = platform::display::Point{101.30000000000001, 361.7};
    // The first box, y 431 to 475, lies inside the HUD strip and the second lies above it, so a
    // click on the first counts for both.
    targets.controls = {{12, 431, 44, 44}, {490, 90, 48, 48}};
    return targets;
}

std::vector<std::vector<InputEvent>> play(std::uint64_t seed, const PlayTargets& targets) {
    // One player serves the whole run, because a held press or a spell in the background carries
    // over from one frame to the next.
    RandomInput input(seed);
    std::vector<std::vector<InputEvent>> frames;
    for (int frame = 1; frame <= kFrames; ++frame) frames.push_back(input.next(targets));
    return frames;
}

bool inside(const InputEvent& e, const platform::display::Rect& box) {
    return e.x >= box.left() && e.x <= box.right() && e.y >= box.top() && e.y <= box.bottom();
}

// The seed is fixed, so the counts are the same in every run and the limits can't fail by chance.
TEST(RandomInput, PlaysEverythingTheSoakPromises) {
    const PlayTargets targets = aLevel();
    int onPivot = 0, onControls = 0, onHudStrip = 0, outside = 0, keyR = 0, otherKeys = 0, releases = 0;
    int presses = 0, moves = 0;
    bool away = false;
    int awaySpells = 0;
    for (const auto& events : play(3, targets)) {
        for (const InputEvent& e : events) {
            const bool pointer = e.kind == Kind::Press || e.kind == Kind::Move || e.kind == Kind::Release ||
                                 e.kind == Kind::Click;
            if (pointer && e.x == targets.pivot->x && e.y == targets.pivot->y) ++onPivot;
            if (e.kind == Kind::Click && (inside(e, targets.controls[0]) || inside(e, targets.controls[1]))) ++onControls;
            if (pointer && e.y > 420 && e.y <= 480) ++onHudStrip;
            if (pointer && (e.x < 0 || e.x > 640 || e.y < 0 || e.y > 480)) ++outside;
            // The conditional picks one of the two counters itself, and the increment acts on that
            // one.
            if (e.kind == Kind::Key) ++(e.keyCode == 82 ? keyR : otherKeys);
            if (e.kind == Kind::Press) ++presses;
            if (e.kind == Kind::Move) ++moves;
            if (e.kind == Kind::Release) ++releases;
            // Must come before the next line sets away. A second Deactivate without an Activate
            // between them then doesn't count as a new spell.
            if (e.kind == Kind::Deactivate && !away) ++awaySpells;
            if (e.kind == Kind::Deactivate) away = true;
            if (e.kind == Kind::Activate) away = false;
        }
    }
    EXPECT_GT(onPivot, 10);
    EXPECT_GT(onControls, 10);
    EXPECT_GT(onHudStrip, 50);
    EXPECT_GT(outside, 10);
    EXPECT_GT(keyR, 5);
    EXPECT_GT(otherKeys, 0);
    EXPECT_GT(moves, presses) << "presses are dragged";
    // Only half is asked for, since a press may also end in a Click, as the next test counts it.
    EXPECT_GT(releases, presses / 2);
    EXPECT_GT(awaySpells, 3);
}

// A drag lasts up to 60 frames, and a spell in the background up to 80 more.
TEST(RandomInput, LetsGoOfEveryPress) {
    RandomInput input(4);
    const PlayTargets targets = aLevel();
    // The value -1 means that nothing is held; from 0 up it counts the frames since the press.
    int heldFor = -1, longest = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        for (const InputEvent& e : input.next(targets)) {
            if (e.kind == Kind::Press) heldFor = 0;
            if (e.kind == Kind::Release || e.kind == Kind::Click) heldFor = -1;
        }
        // Counts the frame of the press too: pressed in frame 10 and released in 13 gives 3. The
        // limit of 150 leaves 10 frames over the 60 + 80 named above.
        if (heldFor >= 0) longest = std::max(longest, ++heldFor);
    }
    EXPECT_LE(longest, 150);
    EXPECT_LT(heldFor, 150);
}

TEST(RandomInput, ComesBackFromTheBackground) {
    RandomInput input(8);
    const PlayTargets targets = aLevel();
    bool away = false;
    int awayFor = 0, longest = 0;
    for (int frame = 1; frame <= kFrames; ++frame) {
        for (const InputEvent& e : input.next(targets)) {
            if (e.kind == Kind::Deactivate) away = true;
            if (e.kind == Kind::Activate) away = false, awayFor = 0;
        }
        // Counts the frame of the Deactivate but not that of the Activate: away in frame 5 and
        // back in 8 gives 3.
        if (away) longest = std::max(longest, ++awayFor);
    }
    // The run may end during a spell, so being away at the end is a failure only when it has
    // lasted too long.
    EXPECT_FALSE(away && awayFor > 100) << "still in the background at the end, for " << awayFor << " frames";
    EXPECT_LE(longest, 100);
}

TEST(RandomInput, OneSeedPlaysTheSameAndAnotherOtherwise) {
    const PlayTargets targets = aLevel();
    const auto a = play(5, targets), b = play(5, targets), c = play(6, targets);
    // Compares frame by frame and event by event, with exact equality of the coordinates, so
    // events that merely moved to another frame count as a difference.
    auto same = [](const std::vector<std::vector<InputEvent>>& x, const std::vector<std::vector<InputEvent>>& y) {
        if (x.size() != y.size()) return false;
        for (std::size_t f = 0; f < x.size(); ++f) {
            if (x[f].size() != y[f].size()) return false;
            for (std::size_t i = 0; i < x[f].size(); ++i) {
                const auto &p = x[f][i], &q = y[f][i];
                if (p.kind != q.kind || p.x != q.x || p.y != q.y || p.keyCode != q.keyCode) return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, c));
}

}  // namespace
}  // namespace soak
