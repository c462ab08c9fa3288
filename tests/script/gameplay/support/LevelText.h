#pragma once
// Small level documents for the level's tests, written as XML text on the game's real
// instance catalogue: a few bodies, placements and pins in the five layers.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace script::gameplay::testing {

// A body: a rectangle of w x h pixels, or a circle when radius is set.
struct Piece {
    std::string alias;
    std::uint32_t id = 0;  // material
    double x = 0;
    double y = 0;
    double w = 20;
    double h = 20;
    double radius = 0;
    double angle = 0;
    bool dynamic = false;
    bool sensor = false;
    double density = 0.015;
    double restitution = 0.2;
    // A picture symbol drawn over the body at its size, if any.
    std::string picture;
};

// A static rectangle and a static circle of a material; set the other fields as needed.
Piece block(const std::string& alias, std::uint32_t id, double x, double y, double w, double h);
Piece ball(const std::string& alias, std::uint32_t id, double x, double y, double radius);

std::string bodyXml(const Piece& piece);
std::string placementXml(const std::string& templateName, const std::string& alias, double x, double y,
                         double angle = 0, const std::vector<std::pair<std::string, std::string>>& vars = {},
                         const std::string& name = "");
// A pin at (x, y) between two aliases ("ground" for the world); locked keeps their angle.
std::string pinXml(const std::string& body1, const std::string& body2, double x, double y, bool locked = false);
// A level: `walls` in layer 3, `items` and `joints` in layer 4, the other layers empty.
std::string levelXml(const std::string& walls, const std::string& items, const std::string& joints = "");

}  // namespace script::gameplay::testing
