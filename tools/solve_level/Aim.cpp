#include "Aim.h"

#include <array>
#include <cmath>
#include <numbers>

#include "app/Session.h"
#include "script/gameplay/Game.h"
#include "script/gear/Cannon.h"

namespace solve {
namespace {

using Point = platform::display::Point;
using script::gameplay::Game;

// Stage points the level takes as play-field presses: inside the stage, above the HUD strip.
bool onPlayField(Point p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 8 && p.x <= app::kStageWidth - 8 && p.y >= 8 &&
           p.y <= Game::HUD_Y - 12;
}

Point around(Point pivot, double degrees, double distance) {
    const double r = degrees * std::numbers::pi / 180;
    return {pivot.x + distance * std::cos(r), pivot.y + distance * std::sin(r)};
}

app::InputEvent at(app::InputEvent::Kind kind, Point p) {
    app::InputEvent e;
    e.kind = kind;
    e.x = p.x;
    e.y = p.y;
    return e;
}

}  // namespace

std::optional<std::vector<TimedEvent>> aimedShot(const Game& game, double rotation, int frame) {
    if (!game.cannon || !game.cannon->sprite || !game.cannon->gun) return std::nullopt;
    const auto& sprite = *game.cannon->sprite;
    const double delta = rotation - game.cannon->gun->rotation();
    auto toStage = [&](Point local) { return sprite.localToGlobal(local); };
    using Kind = app::InputEvent::Kind;

    // A press at distance d from the pivot turns the gun by (a - a0) * d / 100 as the pointer
    // sweeps from angle a0 to a (both within -180..180, the sweep not wrapping).
    constexpr std::array<double, 7> distances{100, 80, 120, 60, 150, 45, 200};
    for (double d : distances) {
        const double sweep = delta * 100 / d;
        if (std::abs(sweep) >= 350) continue;
        for (int b = 0; b < 36; ++b) {
            const double base = b * 10.0 - 180;
            const double a0 = base - sweep / 2;
            const double a = base + sweep / 2;
            if (a0 <= -179.5 || a0 >= 179.5 || a <= -179.5 || a >= 179.5) continue;
            const Point press = toStage(around(Game::PIVOT, a0, d));
            if (!onPlayField(press)) continue;
            for (double reach : {100.0, 60.0, 150.0, 40.0, 200.0}) {
                const Point drag = toStage(around(Game::PIVOT, a, reach));
                if (!onPlayField(drag)) continue;
                if (std::abs(delta) < 1e-9) return std::vector<TimedEvent>{{frame, at(Kind::Click, press)}};
                return std::vector<TimedEvent>{
                    {frame, at(Kind::Press, press)}, {frame + 1, at(Kind::Move, drag)}, {frame + 2, at(Kind::Release, drag)}};
            }
        }
    }
    return std::nullopt;
}

}  // namespace solve
