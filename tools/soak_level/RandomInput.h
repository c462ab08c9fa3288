#pragma once
// The soak's player: random input, frame by frame, from the soak's own seeded generator (the
// game's generator is left to the game). It presses, drags and releases anywhere on the stage
// and a little beyond, on the HUD strip, on the shown controls (HUD buttons, menus, level tiles,
// pop-ups, the win panel) and exactly on the cannon's pivot; it clicks, presses R and other
// keys, and sends the program to the background and back. After a restart or a control's click
// it keeps busy for a while, so that input also falls into fades and level starts.
#include <cstdint>
#include <vector>

#include "PlayTargets.h"
#include "app/InputScript.h"
#include "platform/random/Random.h"

namespace soak {

class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed);

    // The events of the next frame, given what the stage showed at the end of the last one.
    std::vector<app::InputEvent> next(const PlayTargets& targets);

private:
    using Point = platform::display::Point;
    using Kind = app::InputEvent::Kind;

    double uniform(double low, double high);
    int whole(int low, int high);  // from low to high, both included
    bool chance(double p);

    Point anyPoint(const PlayTargets& targets);
    Point insideOf(const platform::display::Rect& box);
    void pointer(Kind kind, Point at, std::vector<app::InputEvent>& out);
    void startSomething(const PlayTargets& targets, std::vector<app::InputEvent>& out);
    void startDrag(Point from, Point to, std::vector<app::InputEvent>& out);
    void dragOn(const PlayTargets& targets, std::vector<app::InputEvent>& out);
    void clickControl(const PlayTargets& targets, std::vector<app::InputEvent>& out);

    platform::random::Random random_;
    // The press held: where it started, where it goes, its frames done and in all.
    bool held_ = false;
    Point from_, to_;
    int dragDone_ = 0;
    int dragFrames_ = 0;
    // Frames until the program comes back from the background; -1 while it is in front.
    int backgroundLeft_ = -1;
    // Frames of dense input still to come.
    int busyLeft_ = 0;
};

}  // namespace soak
