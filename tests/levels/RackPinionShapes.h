#pragma once
// The rack and pinion that levels 17 and 23 share, as their documents write them, and what
// the tests of those levels measure on the bodies the import builds from them: the corners
// of each polygon, the box and the gaps that Box2D's skin gives it.
#include <gtest/gtest.h>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "levels/LevelWorld.h"
#include "parser/support/SkinOutline.h"

namespace rack_pinion {

using Outline = std::vector<b2Vec2>;  // pixels, in the group's own frame

constexpr double kPx = 1e-3;
// Box2D's skin around every polygon, pixels.
constexpr double kSkinPx = skin::skinDepth(LevelWorld::kScale);
// The skin rounds every corner: at the sharpest corners of the teeth (about 40 degrees) the
// rounded skin ends up to half a pixel short of the written corner.
constexpr double kRoundedCornerPx = 0.5;
// How far Box2D lets a body's skin sink into another before it pushes back.
constexpr double kLinearSlopPx = b2_linearSlop * LevelWorld::kScale;

// The point p of a shape turned by `degrees` (clockwise on screen) and moved to `at`.
inline b2Vec2 placed(b2Vec2 p, double degrees, b2Vec2 at) {
    const double a = degrees * std::numbers::pi / 180;
    return {static_cast<float>(at.x + p.x * std::cos(a) - p.y * std::sin(a)),
            static_cast<float>(at.y + p.x * std::sin(a) + p.y * std::cos(a))};
}

inline Outline outline(const Outline& points, double degrees, b2Vec2 at) {
    Outline out;
    for (const b2Vec2 p : points) out.push_back(placed(p, degrees, at));
    return out;
}

inline const Outline kRackTooth = {{-8.5f, 16.6f}, {13, -8.4f}, {-9, -8.9f}};
inline const Outline kPinionTooth = {{-11.2f, 9.5f}, {-5.33f, -9.5f}, {4.94f, -9.5f}, {10.8f, 9.5f}};

// The rack in document order: eight teeth at y 5 (5.9 cut) and x -99 ... 129 (cut), then the
// bar at y -12 (-12.5 cut).
inline std::vector<Outline> rackShapes() {
    std::vector<Outline> shapes;
    for (const float x : {-99.f, -66.f, -34.f, -1.f, 30.f, 63.f, 96.f, 129.f})
        shapes.push_back(outline(kRackTooth, 0, {x, 5}));
    shapes.push_back({{-142.5f, -21.5f}, {142.5f, -21.5f}, {142.5f, -2.5f}, {-142.5f, -2.5f}});
    return shapes;
}

// The pinion's teeth in document order, each turned by its bearing from the hub.
inline std::vector<Outline> pinionTeeth() {
    struct Tooth {
        b2Vec2 at;
        double angle;
    };
    const Tooth teeth[] = {{{-28, -28}, -45}, {{28, 28}, 135}, {{-28, 28}, -135}, {{28, -28}, 45},
                           {{-40, 0}, -90},   {{40, 0}, 90},   {{0, 40}, 180},    {{0, -40}, 0}};
    std::vector<Outline> shapes;
    for (const Tooth& tooth : teeth) shapes.push_back(outline(kPinionTooth, tooth.angle, tooth.at));
    return shapes;
}

// A body's fixtures in the order the document lists its shapes (the engine keeps them newest first).
inline std::vector<const b2Fixture*> shapesInDocumentOrder(const b2Body* body) {
    std::vector<const b2Fixture*> fixtures;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    std::reverse(fixtures.begin(), fixtures.end());
    return fixtures;
}

// A polygon fixture's corners in the body's frame, pixels.
inline Outline polygonPixels(const b2Fixture* fixture) {
    return skin::corners(static_cast<const b2PolygonShape&>(*fixture->GetShape()), static_cast<float>(LevelWorld::kScale));
}

// The engine's polygon lies the skin inside the written outline, face to face.
inline void expectSkinOnOutline(const Outline& corners, const Outline& written) {
    skin::expectSkinOnOutline(corners, written, kSkinPx, kPx);
}

// The box on screen that a polygon fixture covers with its skin, pixels.
inline b2AABB skinBox(const b2Fixture* fixture) {
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixture->GetShape());
    const b2Transform& frame = fixture->GetBody()->GetTransform();
    const auto scale = static_cast<float>(LevelWorld::kScale);
    b2AABB box{scale * b2Mul(frame, polygon.m_vertices[0]), scale * b2Mul(frame, polygon.m_vertices[0])};
    for (int k = 1; k < polygon.m_count; ++k) {
        const b2Vec2 p = scale * b2Mul(frame, polygon.m_vertices[k]);
        box.lowerBound = b2Min(box.lowerBound, p);
        box.upperBound = b2Max(box.upperBound, p);
    }
    const auto skin = static_cast<float>(kSkinPx);
    box.lowerBound -= b2Vec2(skin, skin);
    box.upperBound += b2Vec2(skin, skin);
    return box;
}

// Nearest distance between two fixtures as the engine collides them, skins included, pixels
// (0 when they overlap).
inline double gapPx(const b2Fixture* a, const b2Fixture* b) {
    b2DistanceInput input;
    input.proxyA.Set(a->GetShape(), 0);
    input.proxyB.Set(b->GetShape(), 0);
    input.transformA = a->GetBody()->GetTransform();
    input.transformB = b->GetBody()->GetTransform();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance * LevelWorld::kScale;
}

inline double nearestGapPx(const b2Body* a, const b2Body* b) {
    double nearest = std::numeric_limits<double>::infinity();
    for (const b2Fixture* fa = a->GetFixtureList(); fa; fa = fa->GetNext())
        for (const b2Fixture* fb = b->GetFixtureList(); fb; fb = fb->GetNext()) nearest = std::min(nearest, gapPx(fa, fb));
    return nearest;
}

}  // namespace rack_pinion
