#pragma once
// Small level documents for the gear's tests: five layers, the gear's bodies and placements in
// the last one (the catalogue's templates, placed by name), written as XML text.
#include <string>
#include <utility>
#include <vector>

namespace gear_doc {

using Vars = std::vector<std::pair<std::string, std::string>>;

// A rectangle w x h px centred at (x, y); `id` is the material as four hex digits.
std::string box(const std::string& alias, const std::string& id, double x, double y, double w, double h,
                bool isStatic = true, double density = 0.015);
// A circle of radius r px.
std::string ball(const std::string& alias, const std::string& id, double x, double y, double r,
                 bool isStatic = false, double density = 0.015);
// A placement of a catalogue template.
std::string placement(const std::string& templateName, const std::string& name, const std::string& alias, double x,
                      double y, const Vars& vars = {});
// The document: `items` in layer 4, `walls` in layer 3.
std::string level(const std::string& items, const std::string& walls = "");

}  // namespace gear_doc
