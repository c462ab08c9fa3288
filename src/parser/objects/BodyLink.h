#pragma once
// The record every physics body carries in its user data slot: what the runtime and the
// game know about the body. The physics world creates and deletes it with the body.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class b2Body;

namespace platform::display {
class DisplayObject;
class BitmapData;
}  // namespace platform::display

namespace parser::objects {

class BasicObject;
class InstanceObject;

struct BodyLink {
    // Material id: the game's contact rules select by it.
    std::uint32_t id = 0;
    // The object that owns the body. The link keeps it alive as long as the body exists,
    // so contact callbacks (also those fired while bodies are destroyed) never see a dead owner.
    std::shared_ptr<BasicObject> object;
    std::string bodyName;
    std::string alias;
    // The display that follows the body.
    std::shared_ptr<platform::display::DisplayObject> sprite;
    // The wood texture; shared by every piece cut from one wood body.
    std::shared_ptr<platform::display::BitmapData> bitmap;
    bool fixedSprite = false;
    bool isDynamic = false;
    std::weak_ptr<InstanceObject> instance;
    // The engine's per-body user value (the engine's own slot holds this link).
    std::shared_ptr<platform::display::DisplayObject> userData;

    // The link of a body; null only for a body made behind the physics world's back.
    static BodyLink* of(const b2Body* body);

    // Unique per link for the whole run: tells a body apart from a later one at the same address.
    std::uint64_t serial = 0;

    // Kept by the physics world: where the last step left the body asleep (physics units,
    // radians), so that a sleeping body moved between two steps is woken before the next.
    struct Rest {
        float x = 0;
        float y = 0;
        float angle = 0;
    };
    std::optional<Rest> asleepAt;
};

}  // namespace parser::objects
