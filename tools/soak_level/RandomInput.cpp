#include "RandomInput.h"

#include <algorithm>
#include <cmath>

namespace soak {
namespace {

constexpr double kWidth = 640;
constexpr double kHeight = 480;
// The HUD strip: below this y the level neither aims nor shoots.
constexpr double kHudTop = 420;
constexpr int kKeyR = 82;
// How often something starts: on a quiet frame, and while busy after a restart or a click.
constexpr double kQuietRate = 1.0 / 14;
constexpr double kBusyRate = 0.5;
constexpr int kBusyFrames = 16;

}  // namespace

RandomInput::RandomInput(std::uint64_t seed) : random_(seed ^ 0x5a0c5a0c5a0c5a0cULL) {}

double RandomInput::uniform(double low, double high) { return low + (high - low) * random_.next(); }

int RandomInput::whole(int low, int high) {
    return std::min(high, low + static_cast<int>(std::floor(random_.next() * (high - low + 1))));
}

bool RandomInput::chance(double p) { return random_.next() < p; }

RandomInput::Point RandomInput::anyPoint(const PlayTargets& targets) {
    const double pick = random_.next();
    if (pick < 0.55) return {uniform(0, kWidth), uniform(0, kHudTop)};
    if (pick < 0.75) return {uniform(0, kWidth), uniform(kHudTop, kHeight)};
    if (pick < 0.85 && targets.pivot) {
        if (chance(0.5)) return *targets.pivot;
        return {targets.pivot->x + uniform(-3, 3), targets.pivot->y + uniform(-3, 3)};
    }
    if (pick < 0.92) {
        // The edges: the stage's border, the HUD strip's top line and just below it.
        static constexpr double xs[] = {0, kWidth, -0.5, kWidth + 0.5};
        static constexpr double ys[] = {0, kHudTop, kHudTop + 1e-9, kHeight, -0.5, kHeight + 0.5};
        return {chance(0.5) ? xs[whole(0, 3)] : uniform(0, kWidth), chance(0.5) ? ys[whole(0, 5)] : uniform(0, kHeight)};
    }
    return {uniform(-40, kWidth + 40), uniform(-40, kHeight + 40)};
}

RandomInput::Point RandomInput::insideOf(const platform::display::Rect& box) {
    if (chance(0.5)) return {box.x + box.width / 2, box.y + box.height / 2};
    return {uniform(box.left(), box.right()), uniform(box.top(), box.bottom())};
}

// Every press starts a drag that the next frames carry on and let go; a release or a click
// ends the press held.
void RandomInput::pointer(Kind kind, Point at, std::vector<app::InputEvent>& out) {
    app::InputEvent event;
    event.kind = kind;
    event.x = at.x;
    event.y = at.y;
    out.push_back(event);
    if (kind == Kind::Press) {
        held_ = true;
        from_ = to_ = at;
        dragDone_ = 0;
        dragFrames_ = chance(0.2) ? 0 : whole(1, 60);
    }
    if (kind == Kind::Release || kind == Kind::Click) held_ = false;
}

void RandomInput::startDrag(Point from, Point to, std::vector<app::InputEvent>& out) {
    pointer(Kind::Press, from, out);
    to_ = to;
}

void RandomInput::clickControl(const PlayTargets& targets, std::vector<app::InputEvent>& out) {
    if (targets.controls.empty()) {
        pointer(Kind::Click, anyPoint(targets), out);
        return;
    }
    const auto& box = targets.controls[whole(0, static_cast<int>(targets.controls.size()) - 1)];
    if (chance(0.7)) {
        pointer(Kind::Click, insideOf(box), out);
    } else {
        // A press on the control that is dragged off before its release, or one that the
        // next frames release.
        startDrag(insideOf(box), chance(0.5) ? insideOf(box) : anyPoint(targets), out);
    }
    busyLeft_ = kBusyFrames;
}

// One frame of the held press: the pointer moves along the drag with a little jitter, now and
// then jumps, and lets go at the drag's end.
void RandomInput::dragOn(const PlayTargets& targets, std::vector<app::InputEvent>& out) {
    if (dragDone_ >= dragFrames_) {
        Point end = to_;
        if (chance(0.1)) end = anyPoint(targets);
        if (chance(0.1) && targets.pivot) end = *targets.pivot;
        pointer(Kind::Release, end, out);
        return;
    }
    ++dragDone_;
    if (chance(0.15)) return;  // the pointer rests this frame
    const double t = static_cast<double>(dragDone_) / dragFrames_;
    Point p{from_.x + (to_.x - from_.x) * t + uniform(-2, 2), from_.y + (to_.y - from_.y) * t + uniform(-2, 2)};
    if (chance(0.05)) p = anyPoint(targets);
    if (chance(0.03) && targets.pivot) p = *targets.pivot;
    pointer(Kind::Move, p, out);
    if (chance(0.03)) pointer(Kind::Move, anyPoint(targets), out);
}

void RandomInput::startSomething(const PlayTargets& targets, std::vector<app::InputEvent>& out) {
    // Away from a level the controls are the way back to one.
    const double controlsWeight = targets.inLevel ? 9 : 40;
    const double weights[] = {
        30,              // 0: a drag from a point to another
        14,              // 1: a click anywhere
        controlsWeight,  // 2: a click (or a press) on a shown control
        5,               // 3: a press exactly on the pivot
        2.5,             // 4: the key R
        1,               // 5: another key
        2,               // 6: to the background
        4,               // 7: a move or a release with no press held
        2,               // 8: a burst of several events in one frame
    };
    double total = 0;
    for (double w : weights) total += w;
    double pick = uniform(0, total);
    int what = 0;
    while (what < 8 && pick >= weights[what]) pick -= weights[what++];

    switch (what) {
        case 0: startDrag(anyPoint(targets), anyPoint(targets), out); break;
        case 1: pointer(Kind::Click, anyPoint(targets), out); break;
        case 2: clickControl(targets, out); break;
        case 3: {
            const Point pivot = targets.pivot ? *targets.pivot : anyPoint(targets);
            startDrag(pivot, chance(0.5) ? pivot : anyPoint(targets), out);
            break;
        }
        case 4: {
            app::InputEvent key;
            key.kind = Kind::Key;
            key.keyCode = kKeyR;
            out.push_back(key);
            // Now and then a second R during the fade-out.
            if (chance(0.2)) out.push_back(key);
            busyLeft_ = kBusyFrames;
            break;
        }
        case 5: {
            app::InputEvent key;
            key.kind = Kind::Key;
            key.keyCode = whole(0, 255);
            out.push_back(key);
            break;
        }
        case 6: {
            app::InputEvent away;
            away.kind = Kind::Deactivate;
            out.push_back(away);
            if (chance(0.1)) out.push_back(away);
            backgroundLeft_ = chance(0.2) ? 0 : whole(1, 80);
            break;
        }
        case 7: pointer(chance(0.5) ? Kind::Move : Kind::Release, anyPoint(targets), out); break;
        default: {
            const int count = whole(2, 6);
            for (int i = 0; i < count; ++i) {
                const Kind kinds[] = {Kind::Press, Kind::Move, Kind::Release, Kind::Click};
                pointer(kinds[whole(0, 3)], anyPoint(targets), out);
            }
            busyLeft_ = kBusyFrames;
            break;
        }
    }
}

std::vector<app::InputEvent> RandomInput::next(const PlayTargets& targets) {
    std::vector<app::InputEvent> out;
    if (backgroundLeft_ >= 0) {
        // In the background the odd event still arrives (a late release, a click).
        if (chance(0.05)) pointer(chance(0.5) ? Kind::Release : Kind::Click, anyPoint(targets), out);
        if (backgroundLeft_-- == 0) {
            app::InputEvent back;
            back.kind = Kind::Activate;
            out.push_back(back);
            if (chance(0.1)) out.push_back(back);
        }
        return out;
    }
    const bool busy = busyLeft_ > 0;
    if (busy) --busyLeft_;
    if (held_) {
        dragOn(targets, out);
        // Something else while the press is held: a key, a second pointer, the background.
        if (chance(0.02)) startSomething(targets, out);
        return out;
    }
    if (chance(busy ? kBusyRate : kQuietRate)) startSomething(targets, out);
    return out;
}

}  // namespace soak
