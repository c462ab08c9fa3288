/*
 * Tests engine definitions for values that the engine would assert on or that would spoil its
 * arithmetic. Each check returns an empty string when it finds nothing, or else the reason for the
 * first test that failed. checkFixtureDef() relies on checkShape(), which hands polygons to
 * checkPolygon(). checkMassWith() reads the shape without testing it, so it belongs after a
 * checkFixtureDef() that passed. Nothing here changes a body or a definition.
 */
#include "parser/utils/WorldValidation.h"

#include <cmath>
#include <initializer_list>

namespace parser::utils {

namespace {

bool finite(float v) { return std::isfinite(v); }
bool finite(const b2Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// The element type of the braced list picks the overload, so a joint with both vectors and floats
// needs two calls.
bool allFinite(std::initializer_list<float> values) {
    for (float v : values)
        if (!finite(v)) return false;
    return true;
}
bool allFinite(std::initializer_list<b2Vec2> values) {
    for (const b2Vec2& v : values)
        if (!finite(v)) return false;
    return true;
}

std::string checkPolygon(const b2PolygonShape& p) {
    // Must come first: the loops below index the shape's fixed array of b2_maxPolygonVertices by
    // this count.
    if (p.m_count < 3 || p.m_count > b2_maxPolygonVertices) return "polygon needs 3 to 8 vertices";
    for (int i = 0; i < p.m_count; ++i)
        if (!finite(p.m_vertices[i]) || !finite(p.m_normals[i])) return "polygon vertex is not finite";
    if (!finite(p.m_centroid) || !finite(p.m_radius)) return "polygon centroid is not finite";
    // The engine keeps its polygons counter-clockwise in its own frame and convex.
    double area = 0;
    for (int i = 0; i < p.m_count; ++i) {
        const b2Vec2& a = p.m_vertices[i];
        const b2Vec2& b = p.m_vertices[(i + 1) % p.m_count];
        const b2Vec2& c = p.m_vertices[(i + 2) % p.m_count];
        // Cross product of the edges that meet at b, in doubles so that small turns aren't lost.
        // Zero fails as well: (0,0), (1,0), (2,0) gives 1 * 0 - 0 * 1 = 0. Clockwise polygons have
        // negative turns and so get the same answer.
        double cross = (double(b.x) - a.x) * (double(c.y) - b.y) - (double(b.y) - a.y) * (double(c.x) - b.x);
        if (cross <= 0) return "polygon is not convex";
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    // area holds the shoelace sum, which is twice the polygon's area.
    if (area / 2 <= b2_epsilon) return "polygon has no area";
    return {};
}

}  // namespace

std::string checkBodyDef(const b2BodyDef& def) {
    if (!finite(def.position) || !finite(def.angle)) return "body position or angle is not finite";
    if (!finite(def.linearVelocity) || !finite(def.angularVelocity)) return "body velocity is not finite";
    // Zero damping is allowed. The finite test comes first because a NaN would slip past the
    // comparison with 0.
    if (!finite(def.linearDamping) || def.linearDamping < 0 || !finite(def.angularDamping) || def.angularDamping < 0)
        return "body damping is negative or not finite";
    // The sign is free here, so a body may fall upwards.
    if (!finite(def.gravityScale)) return "body gravity scale is not finite";
    return {};
}

// The shape's own type tag picks the cast, so each branch reads just the fields that type has. A
// null shape is answered before the tag is read.
std::string checkShape(const b2Shape* shape) {
    if (!shape) return "fixture without shape";
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(shape);
            if (!finite(c->m_p) || !finite(c->m_radius)) return "circle is not finite";
            if (c->m_radius <= 0) return "circle has no radius";
            return {};
        }
        case b2Shape::e_polygon:
            return checkPolygon(*static_cast<const b2PolygonShape*>(shape));
        case b2Shape::e_edge: {
            auto* e = static_cast<const b2EdgeShape*>(shape);
            // The two outer vertices are tested along with the edge's own ends.
            if (!allFinite({e->m_vertex0, e->m_vertex1, e->m_vertex2, e->m_vertex3})) return "edge is not finite";
            // Both sides are squared, which saves a root; an edge no longer than b2_linearSlop is
            // refused.
            if (b2DistanceSquared(e->m_vertex1, e->m_vertex2) <= b2_linearSlop * b2_linearSlop) return "edge has no length";
            return {};
        }
        case b2Shape::e_chain: {
            auto* c = static_cast<const b2ChainShape*>(shape);
            // The count and the pointer are tested before the loop reads through them.
            if (c->m_count < 2 || !c->m_vertices) return "chain needs 2 vertices";
            for (int i = 0; i < c->m_count; ++i)
                if (!finite(c->m_vertices[i])) return "chain vertex is not finite";
            return {};
        }
        default:
            return "unknown shape type";
    }
}

std::string checkFixtureDef(const b2FixtureDef& def) {
    // The shape's reason is passed on unchanged, before the other values are looked at.
    if (std::string why = checkShape(def.shape); !why.empty()) return why;
    // Zero density is valid and means the fixture adds no mass.
    if (!finite(def.density) || def.density < 0) return "density is negative or not finite";
    if (!finite(def.friction) || def.friction < 0) return "friction is negative or not finite";
    if (!finite(def.restitution) || !finite(def.restitutionThreshold)) return "restitution is not finite";
    return {};
}

// Works out the mass the body would have with the new fixture added, without adding it. Other body
// types carry no mass, and a fixture of density 0 leaves the mass as it is, so both pass at once.
std::string checkMassWith(const b2Body& body, const b2FixtureDef& def) {
    if (body.GetType() != b2_dynamicBody || def.density == 0) return {};
    // The engine's own sums, in its own order and in floats.
    float mass = 0;
    float inertia = 0;
    b2Vec2 center(0, 0);
    // ComputeMass() gives the inertia about the body's origin, so the parts can simply be added.
    // The centres are summed weighted by mass and divided by the total afterwards.
    const auto add = [&](const b2Shape& shape, float density) {
        b2MassData data;
        shape.ComputeMass(&data, density);
        mass += data.mass;
        center += data.mass * data.center;
        inertia += data.I;
    };
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        if (f->GetDensity() != 0) add(*f->GetShape(), f->GetDensity());
    // Reads def.shape without a null test.
    add(*def.shape, def.density);
    if (mass > 0) center *= 1.0f / mass;
    if (!finite(mass) || !finite(center) || !finite(inertia)) return "the body's mass is not finite";
    // A body with fixed rotation has no use for its inertia, so it skips this test.
    if (inertia > 0 && !body.IsFixedRotation()) {
        // Parallel axis rule: inertia 20, mass 2 and a centre 3 from the origin leave 20 - 2 * 9 =
        // 2. Far from the origin the difference drowns in float rounding: mass 1 at a distance of
        // 10000 has a term of 1e8, where floats are 8 apart, so an own inertia of 0.1 is lost and
        // the result can be 0.
        const float aboutCenter = inertia - mass * b2Dot(center, center);
        // The negated test also catches NaN. The reciprocal is tested because a tiny positive
        // inertia can still overflow to infinity when inverted.
        if (!(aboutCenter > 0) || !finite(1.0f / aboutCenter))
            return "the body's rotational inertia about its centre of mass is not positive";
    }
    return {};
}

// def.type decides which derived definition the reference is cast to, so it must match the real
// object; the engine's definition constructors set it.
std::string checkJointDef(const b2JointDef& def) {
    if (!def.bodyA || !def.bodyB) return "joint without two bodies";
    if (def.bodyA == def.bodyB) return "joint of a body with itself";
    // Collects the finite tests. The range tests that return their own reason run while it is
    // still true, so a NaN or infinity is reported as such and not as a range error.
    bool ok = true;
    switch (def.type) {
        case e_revoluteJoint: {
            auto& d = static_cast<const b2RevoluteJointDef&>(def);
            ok = allFinite({d.localAnchorA, d.localAnchorB}) &&
                 allFinite({d.referenceAngle, d.lowerAngle, d.upperAngle, d.maxMotorTorque, d.motorSpeed});
            // Equal limits pass and lock the joint at one angle. The order is tested whether or
            // not the limit is switched on.
            if (ok && d.lowerAngle > d.upperAngle) return "revolute limits upside down";
            break;
        }
        case e_prismaticJoint: {
            auto& d = static_cast<const b2PrismaticJointDef&>(def);
            ok = allFinite({d.localAnchorA, d.localAnchorB, d.localAxisA}) &&
                 allFinite({d.referenceAngle, d.lowerTranslation, d.upperTranslation, d.maxMotorForce, d.motorSpeed});
            // The engine normalises this axis, which needs a length. The test is on the squared
            // length, so the shortest axis accepted is about 0.00035.
            if (ok && d.localAxisA.LengthSquared() <= b2_epsilon) return "prismatic axis has no length";
            if (ok && d.lowerTranslation > d.upperTranslation) return "prismatic limits upside down";
            break;
        }
        case e_distanceJoint: {
            auto& d = static_cast<const b2DistanceJointDef&>(def);
            ok = allFinite({d.localAnchorA, d.localAnchorB}) &&
                 allFinite({d.length, d.minLength, d.maxLength, d.stiffness, d.damping});
            if (ok && (d.stiffness < 0 || d.damping < 0)) return "distance joint stiffness or damping negative";
            break;
        }
        case e_pulleyJoint: {
            auto& d = static_cast<const b2PulleyJointDef&>(def);
            ok = allFinite({d.groundAnchorA, d.groundAnchorB, d.localAnchorA, d.localAnchorB}) &&
                 allFinite({d.lengthA, d.lengthB, d.ratio});
            // Compared with b2_epsilon rather than 0, so a vanishing ratio is refused as well.
            if (ok && d.ratio <= b2_epsilon) return "pulley ratio must be positive";
            break;
        }
        case e_mouseJoint: {
            auto& d = static_cast<const b2MouseJointDef&>(def);
            ok = finite(d.target) && allFinite({d.maxForce, d.stiffness, d.damping});
            if (ok && (d.maxForce < 0 || d.stiffness < 0 || d.damping < 0)) return "mouse joint values negative";
            break;
        }
        case e_weldJoint: {
            auto& d = static_cast<const b2WeldJointDef&>(def);
            ok = allFinite({d.localAnchorA, d.localAnchorB}) && allFinite({d.referenceAngle, d.stiffness, d.damping});
            break;
        }
        case e_wheelJoint: {
            auto& d = static_cast<const b2WheelJointDef&>(def);
            ok = allFinite({d.localAnchorA, d.localAnchorB, d.localAxisA}) &&
                 allFinite({d.lowerTranslation, d.upperTranslation, d.maxMotorTorque, d.motorSpeed, d.stiffness, d.damping});
            break;
        }
        case e_frictionJoint: {
            auto& d = static_cast<const b2FrictionJointDef&>(def);
            ok = allFinite({d.localAnchorA, d.localAnchorB}) && allFinite({d.maxForce, d.maxTorque}) &&
                 d.maxForce >= 0 && d.maxTorque >= 0;
            break;
        }
        case e_motorJoint: {
            auto& d = static_cast<const b2MotorJointDef&>(def);
            // The correction factor is a share of the error, so it must lie from 0 to 1, both ends
            // included.
            ok = finite(d.linearOffset) && allFinite({d.angularOffset, d.maxForce, d.maxTorque, d.correctionFactor}) &&
                 d.maxForce >= 0 && d.maxTorque >= 0 && d.correctionFactor >= 0 && d.correctionFactor <= 1;
            break;
        }
        case e_gearJoint: {
            auto& d = static_cast<const b2GearJointDef&>(def);
            // A null joint is answered before its type is read. The engine builds gears from
            // revolute and prismatic joints alone.
            auto usable = [](const b2Joint* j) {
                return j && (j->GetType() == e_revoluteJoint || j->GetType() == e_prismaticJoint);
            };
            if (!usable(d.joint1) || !usable(d.joint2)) return "gear joint needs two revolute or prismatic joints";
            ok = finite(d.ratio);
            break;
        }
        // A joint type without a case above, such as the rope joint, is refused here rather than
        // passed on untested.
        default:
            return "joint type not supported";
    }
    return ok ? std::string{} : std::string("joint value is not finite");
}

}  // namespace parser::utils
