#pragma once
// Two placements hung on one rope over two rollers: when one side goes down, the other goes
// up. Made from the placements named "Elevator_L" and "Elevator_R".
//
// Each side is its template's last-listed body. Its roller stands `length` px straight above
// the body's picture; the rope's sides start at `length` px and reach `maxLength` px at most
// (each maximum held below the whole rope less 60 px). The rope itself is drawn from the point
// `difference` px above each side's picture, over both rollers.
#include <cstdint>
#include <memory>

#include "parser/utils/RopePulley.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

class b2Body;
class b2World;

namespace parser::objects {
class InstanceObject;
}
namespace parser::utils {
class PhysicWorld;
}
namespace script::gameplay {
class Game;
}

namespace script::gear {

class Elevator {
public:
    // The rope's two strokes: a dark band, then a light core over it.
    static constexpr double ROPE_WIDTH = 5;
    static constexpr std::uint32_t ROPE_COLOR = 0x666666;
    static constexpr double CORE_WIDTH = 2;
    static constexpr std::uint32_t CORE_COLOR = 0x999999;
    // How far each roller's picture stands below and toward the other side of its point, px.
    static constexpr double ROLL_SHIFT = 4;

    Elevator(const std::shared_ptr<parser::objects::InstanceObject>& left,
             const std::shared_ptr<parser::objects::InstanceObject>& right, gameplay::Game& game);
    ~Elevator();
    Elevator(const Elevator&) = delete;
    Elevator& operator=(const Elevator&) = delete;

    // Redraws the rope from the sides' positions; the level calls it first in every frame.
    void drawRope();
    // The rope's upkeep; the level calls it right after every world step.
    void afterStep();

    // The two sides' bodies and the pictures that follow them (null when a placement has none).
    b2Body* elevator_L = nullptr;
    b2Body* elevator_R = nullptr;
    std::shared_ptr<platform::display::DisplayObject> sprite_L, sprite_R;
    // The roller pictures ("Roll"); null without the picture library.
    std::shared_ptr<platform::display::DisplayObject> roll_L, roll_R;
    // How far above each side's picture the drawn rope ends, px.
    int diff_L = 0, diff_R = 0;
    // The rollers' points, where the rope meets them, px.
    platform::display::Point g1, g2;
    // The rope's picture, at the bottom of the left side's layer.
    std::shared_ptr<platform::display::Sprite> jointSprite;

    // The rope; null when the sides give none (a side without a body, no running world).
    const parser::utils::RopePulley* rope() const { return rope_.get(); }

private:
    // Whether the rope's bodies are still the very ones of the level's running world.
    bool ropeAlive() const;

    std::weak_ptr<parser::utils::PhysicWorld> world_;
    b2World* engine_ = nullptr;
    std::uint64_t serial_L = 0, serial_R = 0;
    std::unique_ptr<parser::utils::RopePulley> rope_;
};

}  // namespace script::gear
