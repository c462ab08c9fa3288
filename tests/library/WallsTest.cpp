// Each level's walls picture, placed as its document places it, covers the level's static
// bodies that have no picture of their own, and nothing else: what the player sees as wall is
// where the physics has wall, and the lava pools behind it stay visible.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "clips/GameArt.h"
#include "levels/Levels.h"
#include "parser/Simulator.h"
#include "parser/objects/BodyLink.h"
#include "parser/objects/SpriteObject.h"
#include "parser/utils/Importer.h"
#include "parser/utils/ImporterTrace.h"
#include "parser/utils/PhysicWorld.h"
#include "platform/display/BitmapData.h"
#include "TestNames.h"

namespace {

using platform::display::Point;

constexpr double SCALE = 30;
// The bitmap covers the world box of every level.
constexpr double LEFT = -380, TOP = -272;
constexpr int WIDTH = 1400, HEIGHT = 1024;
// How far inside a wall its picture must be solid, and how far from every wall it must be clear.
constexpr double INSIDE = 3;
constexpr double AWAY = 6;

class WallsPicture : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        document_ = levels::Levels::level(GetParam());
        ASSERT_NE(document_, nullptr) << "level " << GetParam() << " has no document";
        previousLibrary_ = platform::display::programLibrary();
        clips::installArt();
        previousSink_ = parser::utils::setImportTraceSink([](std::string_view) {});
        simulator_ = std::make_shared<parser::Simulator>();
        simulator_->start(*document_, levels::Levels::instances());
        ASSERT_TRUE(simulator_->world);
    }
    void TearDown() override {
        if (simulator_) simulator_->destroy();
        if (document_) {
            parser::utils::setImportTraceSink(previousSink_);
            platform::display::setProgramLibrary(previousLibrary_);
        }
    }

    // The walls picture as the import places it, drawn over the world box.
    std::unique_ptr<platform::display::BitmapData> drawWalls() {
        char image[16];
        std::snprintf(image, sizeof image, "Walls_%02d", GetParam());
        const std::string query = std::string("//sprite[location/@image='") + image + "']";
        const pugi::xml_node element = document_->select_node(query.c_str()).node();
        EXPECT_TRUE(element) << "the document shows no " << image;
        if (!element) return nullptr;
        const auto picture = parser::utils::Importer::parseSprite(element)->sprite;
        auto pixels = std::make_unique<platform::display::BitmapData>(WIDTH, HEIGHT, true, 0);
        platform::display::Matrix m = picture->matrix();
        m.translate(-LEFT, -TOP);
        pixels->draw(*picture, &m);
        return pixels;
    }

    std::vector<const b2Fixture*> fixtures(bool wallsOnly) const {
        std::vector<const b2Fixture*> out;
        for (const b2Body* body = simulator_->world->world->GetBodyList(); body; body = body->GetNext()) {
            const auto* link = parser::objects::BodyLink::of(body);
            if (body->GetType() != b2_staticBody || !link) continue;
            // The body's display holds its picture, if any, and empty holders of its shapes.
            const bool ownPicture = link->sprite && !link->sprite->getRect(link->sprite.get()).isEmpty();
            for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                if (!wallsOnly || (!ownPicture && !f->IsSensor())) out.push_back(f);
            }
        }
        return out;
    }

    const pugi::xml_document* document_ = nullptr;
    std::shared_ptr<parser::Simulator> simulator_;
    const platform::display::SymbolLookup* previousLibrary_ = nullptr;
    parser::utils::TraceSink previousSink_;
};

int alphaAt(const platform::display::BitmapData& pixels, Point p) {
    return static_cast<int>(pixels.getPixel32(static_cast<int>(std::floor(p.x - LEFT)),
                                              static_cast<int>(std::floor(p.y - TOP))) >> 24);
}

// Points INSIDE px within the fixture's outline, along every edge.
std::vector<Point> pointsJustInside(const b2Fixture& fixture) {
    std::vector<Point> out;
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    if (const auto* circle = dynamic_cast<const b2CircleShape*>(fixture.GetShape())) {
        const b2Vec2 c = b2Mul(xf, circle->m_p);
        const double r = circle->m_radius * SCALE - INSIDE;
        for (int i = 0; i < 8 && r > 0; ++i) {
            out.push_back({c.x * SCALE + r * std::cos(i * 0.785), c.y * SCALE + r * std::sin(i * 0.785)});
        }
        return out;
    }
    const auto* polygon = dynamic_cast<const b2PolygonShape*>(fixture.GetShape());
    if (!polygon) return out;
    std::vector<Point> v;
    Point centre{0, 0};
    for (int i = 0; i < polygon->m_count; ++i) {
        const b2Vec2 p = b2Mul(xf, polygon->m_vertices[i]);
        v.push_back({p.x * SCALE, p.y * SCALE});
        centre.x += v.back().x / polygon->m_count;
        centre.y += v.back().y / polygon->m_count;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Point a = v[i], b = v[(i + 1) % v.size()];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len < 4 * INSIDE) continue;
        double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
        const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        if (nx * (centre.x - mid.x) + ny * (centre.y - mid.y) < 0) {
            nx = -nx;
            ny = -ny;
        }
        for (double t : {0.15, 0.5, 0.85}) {
            const Point p{a.x + (b.x - a.x) * t + nx * INSIDE, a.y + (b.y - a.y) * t + ny * INSIDE};
            if (fixture.TestPoint({static_cast<float>(p.x / SCALE), static_cast<float>(p.y / SCALE)})) out.push_back(p);
        }
    }
    out.push_back(centre);
    return out;
}

bool near(const std::vector<const b2Fixture*>& fixtures, Point p) {
    for (const b2Fixture* f : fixtures) {
        for (int i = 0; i <= 8; ++i) {
            const double dx = i < 8 ? AWAY * std::cos(i * 0.785) : 0, dy = i < 8 ? AWAY * std::sin(i * 0.785) : 0;
            if (f->TestPoint({static_cast<float>((p.x + dx) / SCALE), static_cast<float>((p.y + dy) / SCALE)})) return true;
        }
    }
    return false;
}

TEST_P(WallsPicture, IsSolidJustInsideEveryWallWithoutAPictureOfItsOwn) {
    const auto pixels = drawWalls();
    ASSERT_NE(pixels, nullptr);
    const auto walls = fixtures(true);
    ASSERT_FALSE(walls.empty());
    int checked = 0, holes = 0;
    std::string first;
    for (const b2Fixture* wall : walls) {
        for (Point p : pointsJustInside(*wall)) {
            ++checked;
            if (alphaAt(*pixels, p) != 0xFF) {
                if (holes++ == 0) first = "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
            }
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_EQ(holes, 0) << "first at " << first;
}

TEST_P(WallsPicture, IsClearAwayFromTheWalls) {
    const auto pixels = drawWalls();
    ASSERT_NE(pixels, nullptr);
    // Any static body counts as near here, so this also holds the walls clear of the lava
    // pools, which are sensors the walls picture must leave open.
    const auto walls = fixtures(true);
    int painted = 0;
    std::string first;
    for (double y = TOP + 2; y < TOP + HEIGHT; y += 7) {
        for (double x = LEFT + 2; x < LEFT + WIDTH; x += 7) {
            if (alphaAt(*pixels, {x, y}) == 0 || near(walls, {x, y})) continue;
            if (painted++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    EXPECT_EQ(painted, 0) << "first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Levels, WallsPicture, testing::Range(1, 26),
                         testnames::levelParam);

}  // namespace
