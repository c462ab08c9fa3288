// Generated simple polygons of 3 to 30 corners, both windings: the split always covers the
// polygon exactly with convex parts, and the engine parts all go into Box2D as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "parser/math/Geom.h"
#include "parser/support/PolygonArea.h"
#include "parser/utils/PolySlicer.h"

namespace {

using parser::math::Geom;
using parser::math::Vertex;
using parser::utils::PolySlicer;
using Polygon = PolySlicer::Polygon;
using polygon_test::area;

// A small seeded generator with its own mapping to [0, 1), the same on every platform.
class Seeded {
public:
    explicit Seeded(std::uint64_t seed) : state_(seed * 2654435761ULL + 1) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }
    double between(double low, double high) { return low + next() * (high - low); }

private:
    std::uint64_t state_;
};

// A polygon star-shaped about the origin, in pixels, wound clockwise on the screen: one
// corner per sector of the circle, at a random angle within the middle of its sector
// and a random radius (a constant one gives a convex polygon).
Polygon star(Seeded& random, int corners, double minRadius, double maxRadius) {
    Polygon polygon;
    const double sector = 2 * std::numbers::pi / corners;
    for (int i = 0; i < corners; ++i) {
        const double angle = sector * (i + random.between(0.1, 0.9));
        const double radius = random.between(minRadius, maxRadius);
        polygon.emplace_back(radius * std::cos(angle), radius * std::sin(angle), i);
    }
    return polygon;
}

Polygon reversed(const Polygon& polygon) {
    Polygon result(polygon.rbegin(), polygon.rend());
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i].number = static_cast<int>(i);
    }
    return result;
}

struct Family {
    const char* name;
    double minRadius;
    double maxRadius;
};

void PrintTo(const Family& c, std::ostream* out) { *out << c.name; }

void checkSplit(const Polygon& polygon, const std::string& label) {
    SCOPED_TRACE(label);
    const double whole = std::abs(area(polygon));

    const std::vector<Polygon> parts = PolySlicer::getPolyParts(polygon);
    ASSERT_FALSE(parts.empty());
    double sum = 0;
    for (const Polygon& part : parts) {
        ASSERT_GE(part.size(), 3U);
        for (std::size_t i = 0; i < part.size(); ++i) {
            ASSERT_GE(Geom::vectorMul(part[(i + part.size() - 1) % part.size()], part[i], part[(i + 1) % part.size()]),
                      0)
                << "part corner " << i << " turns counter-clockwise";
        }
        sum += area(part);
    }
    EXPECT_NEAR(sum, whole, whole * 1e-9);

    const double scale = 1.0 / 30;
    double perimeter = 0;  // of all the parts, physics units
    for (const Polygon& part : parts) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            const Vertex& a = part[i];
            const Vertex& b = part[(i + 1) % part.size()];
            perimeter += std::hypot(b.x - a.x, b.y - a.y) * scale;
        }
    }
    const std::vector<PolySlicer::Outline> outlines = PolySlicer::getEngineParts(polygon, scale);
    double engineSum = 0;
    for (const PolySlicer::Outline& outline : outlines) {
        ASSERT_GE(outline.size(), 3U);
        ASSERT_LE(outline.size(), 8U);
        ASSERT_TRUE(PolySlicer::fitsEngine(outline));
        b2PolygonShape shape;
        shape.Set(outline.data(), static_cast<int32>(outline.size()));
        EXPECT_EQ(shape.m_count, static_cast<int32>(outline.size()));
        b2PolygonShape ordered;
        ASSERT_TRUE(PolySlicer::setShape(ordered, outline));
        EXPECT_EQ(ordered.m_vertices[0].x, outline[0].x);
        EXPECT_EQ(ordered.m_vertices[0].y, outline[0].y);
        engineSum += area(outline);
    }
    // Every part is moved in by Box2D's skin, which takes off no more than a band of the skin's
    // width along the part's edges; fitting for the engine drops only corners within a few
    // hundredths of a pixel of another corner or of a straight edge.
    const double written = whole * scale * scale;
    EXPECT_LT(engineSum, written);
    EXPECT_GT(engineSum, written - perimeter * b2_polygonRadius - written * 1e-5 - 1e-4);
}

class PolySlicerGenerated : public testing::TestWithParam<Family> {};

TEST_P(PolySlicerGenerated, SplitsIntoConvexPartsThatCoverThePolygon) {
    const Family& family = GetParam();
    Seeded random(7);
    for (int corners = 3; corners <= 30; ++corners) {
        for (int sample = 0; sample < 25; ++sample) {
            const Polygon clockwise = star(random, corners, family.minRadius, family.maxRadius);
            const std::string label = std::string(family.name) + ", " + std::to_string(corners) + " corners, sample " +
                                      std::to_string(sample);
            checkSplit(clockwise, label + ", clockwise");
            checkSplit(reversed(clockwise), label + ", counter-clockwise");
            if (testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stars, PolySlicerGenerated,
                         testing::Values(Family{"convex", 150, 150}, Family{"gentle", 120, 200},
                                         Family{"spiky", 20, 300}, Family{"small", 8, 40}),
                         [](const testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
