#include "PlayTargets.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"
#include "script/gear/Cannon.h"

namespace soak {
namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::EventType;
using platform::display::Point;
using platform::display::Rect;

// Larger than this share of the stage it is a screen or the level, not a control.
constexpr double kMaxControlShare = 0.25;

void collectControls(const DisplayObject& object, const platform::display::Stage& stage, std::vector<Rect>& out) {
    if (!object.visible()) return;
    if (object.mouseEnabled() &&
        (object.hasEventListener(EventType::CLICK) || object.hasEventListener(EventType::MOUSE_DOWN))) {
        const Rect box = object.getBounds(&stage);
        const double share = box.width * box.height / (stage.stageWidth() * stage.stageHeight());
        const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
        if (!box.isEmpty() && share < kMaxControlShare && cx >= 0 && cx <= stage.stageWidth() && cy >= 0 &&
            cy <= stage.stageHeight()) {
            out.push_back(box);
        }
    }
    const auto* box = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (!box || !box->mouseChildren()) return;
    for (const auto& child : box->children()) collectControls(*child, stage, out);
}

// The level maps a stage point onto the cannon's container through its own transform and the
// cannon's. Of the doubles next to the point found by the inverse mapping, the one that lands
// exactly on the pivot, or else the nearest.
Point exactPivot(const script::gameplay::Game& game) {
    const auto& sprite = *game.cannon->sprite;
    const Point pivot = script::gameplay::Game::PIVOT;
    const Point guess = sprite.localToGlobal(pivot);
    auto mapped = [&](Point stagePoint) { return sprite.globalToLocal(game.localToGlobal(game.globalToLocal(stagePoint))); };
    Point best = guess;
    double bestMiss = INFINITY;
    double x = guess.x;
    for (int i = 0; i < 4; ++i) x = std::nextafter(x, -INFINITY);
    for (int i = 0; i < 9; ++i, x = std::nextafter(x, INFINITY)) {
        double y = guess.y;
        for (int j = 0; j < 4; ++j) y = std::nextafter(y, -INFINITY);
        for (int j = 0; j < 9; ++j, y = std::nextafter(y, INFINITY)) {
            const Point m = mapped({x, y});
            const double miss = std::abs(m.x - pivot.x) + std::abs(m.y - pivot.y);
            if (miss < bestMiss) bestMiss = miss, best = {x, y};
            if (miss == 0) return best;
        }
    }
    return best;
}

}  // namespace

PlayTargets findTargets(const platform::display::Stage& stage) {
    PlayTargets targets;
    collectControls(stage, stage, targets.controls);
    const script::Main* main = script::Main::main;
    if (!main) return targets;
    targets.inLevel = main->screen() == script::Main::Screen::LEVEL;
    const auto& game = main->game;
    if (game && game->cannon && game->cannon->sprite) targets.pivot = exactPivot(*game);
    return targets;
}

}  // namespace soak
