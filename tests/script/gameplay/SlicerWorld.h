#pragma once
// A physics world with a display layer, and wood planks made in it as a level's import and
// set-up make them: the outline moved in by the polygon skin, material WOOD, a picture in a
// container that follows the body, and the texture of that picture.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "parser/math/Vertex.h"
#include "parser/objects/BodyLink.h"
#include "parser/utils/ContactEvents.h"
#include "parser/utils/PhysicWorld.h"
#include "parser/utils/PolySlicer.h"
#include "parser/utils/WorldFixture.h"
#include "platform/display/Sprite.h"
#include "script/constants/ID.h"
#include "script/gameplay/SlicerGeometry.h"
#include "script/render/Render.h"

namespace script::gameplay::testing {

using parser::objects::BodyLink;
using parser::utils::PhysicWorld;
using parser::utils::PolySlicer;

// Runs the given action on every contact added inside a step: where the contact rules would
// ask for a cut.
class OnAdded : public parser::utils::ContactEvents {
public:
    explicit OnAdded(std::function<void(const parser::utils::ContactPoint&)> fn) : fn_(std::move(fn)) {}
    void added(const parser::utils::ContactPoint& p) override { fn_(p); }

private:
    std::function<void(const parser::utils::ContactPoint&)> fn_;
};

// The two halves of every test plank's picture.
inline constexpr std::uint32_t kLeftColour = 0xC03020;
inline constexpr std::uint32_t kRightColour = 0x2040C0;

class SlicerWorld : public parser::utils::testing::WorldTest {
protected:
    // A wood plank w x h pixels centred at (x, y) pixels, turned by `degrees`.
    b2Body* plank(double x, double y, double w, double h, double degrees = 0, float density = 0.015f) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(float(x / 30), float(y / 30));
        def.angle = float(degrees * b2_pi / 180);
        b2Body* body = physics->createBody(def);
        const PolySlicer::Polygon corners{{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 1}, {w / 2, h / 2, 2}, {-w / 2, h / 2, 3}};
        const std::vector<PolySlicer::Outline> parts = PolySlicer::getEngineParts(corners, 1.0 / 30);
        EXPECT_EQ(parts.size(), 1u);
        b2PolygonShape shape;
        EXPECT_TRUE(PolySlicer::setShape(shape, parts.front()));
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = density;
        fixture.friction = 0.3f;
        fixture.restitution = 0.2f;
        fixture.filter.groupIndex = 1;
        physics->createFixture(body, fixture);
        dress(body, x, y, w, h, degrees);
        return body;
    }

    // Gives a body the display and the texture of a wood plank w x h pixels.
    void dress(b2Body* body, double x, double y, double w, double h, double degrees = 0) {
        auto picture = std::make_shared<platform::display::Sprite>();
        fill(*picture, kLeftColour, -w / 2, -h / 2, w / 2, h);
        fill(*picture, kRightColour, 0, -h / 2, w / 2, h);
        auto container = std::make_shared<platform::display::Sprite>();
        container->addChild(picture);
        container->setX(x);
        container->setY(y);
        container->setRotation(degrees);
        layer->addChild(container);
        BodyLink& link = physics->linkOf(body);
        link.id = constants::ID::WOOD;
        link.isDynamic = true;
        link.sprite = container;
        link.bitmap = render::Render::renderBody(*container);
    }

    // The wood bodies of the world, in body list order.
    std::vector<b2Body*> woodBodies() const {
        std::vector<b2Body*> found;
        for (b2Body* b = physics->world->GetBodyList(); b; b = b->GetNext())
            if (BodyLink::of(b)->id == constants::ID::WOOD) found.push_back(b);
        return found;
    }

    static const b2PolygonShape& polygonOf(const b2Body* body) {
        return *static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    }

    static double areaOf(const b2Body* body) {
        const b2PolygonShape& p = polygonOf(body);
        return SlicerGeometry::area(std::vector<b2Vec2>(p.m_vertices, p.m_vertices + p.m_count));
    }

    static double woodArea(const std::vector<b2Body*>& bodies) {
        double total = 0;
        for (const b2Body* b : bodies) total += areaOf(b);
        return total;
    }

    std::shared_ptr<platform::display::Sprite> layer = std::make_shared<platform::display::Sprite>();

private:
    static void fill(platform::display::Sprite& s, std::uint32_t rgb, double x, double y, double w, double h) {
        s.graphics().beginFill(rgb);
        s.graphics().drawRect(x, y, w, h);
        s.graphics().endFill();
    }
};

}  // namespace script::gameplay::testing
