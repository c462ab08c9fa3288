/*
 * Builds level documents as XML text by joining strings: shapes and placements come out as
 * fragments, which the caller concatenates and hands over to be set into the layers of one whole
 * document. Both shape builders share one body template that fixes friction, damping, mask and
 * angle. Names, aliases and values go in unescaped, so a quote, ampersand or less-than sign in one
 * would break the XML.
 */
#include "script/gear/GearDocument.h"

#include <sstream>

namespace gear_doc {

namespace {

// Default stream format keeps six significant digits and drops trailing zeros: 369.5 stays 369.5,
// 40.0 becomes 40, 1234.567 becomes 1234.57.
std::string num(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The alias is written as the name too; `shape` must already be XML, since it is pasted in as it
// stands.
std::string body(const std::string& alias, const std::string& id, const std::string& type, double x, double y,
                 const std::string& shape, bool isStatic, double density) {
    return R"(<body><basic type=")" + type + R"(" name=")" + alias + R"(" id=")" + id + R"(" alias=")" + alias +
           R"("/><position x=")" + num(x) + R"(" y=")" + num(y) + R"(" angle="0" centerX="0.5" centerY="0.5"/>)" +
           shape + R"(<physic density=")" + num(density) +
           R"(" friction="0.3" restitution="0.2" linearDamping="0.01" angularDamping="0.01"/>)"
           R"(<mask categoryBits="0001" maskBits="FFFF" groupIndex="1"/><boolean active="true" static=")" +
           (isStatic ? "true" : "false") + R"(" sleep="false" sensor="false"/></body>)";
}

}  // namespace

std::string box(const std::string& alias, const std::string& id, double x, double y, double w, double h,
                bool isStatic, double density) {
    // Corners are offsets from the centre, so 600 x 40 gives 300 and 20. The minus signs are
    // literal text, so a negative size would yield a double minus.
    const std::string hx = num(w / 2), hy = num(h / 2);
    const std::string points = R"(<points><point x="-)" + hx + R"(" y="-)" + hy + R"("/><point x=")" + hx +
                               R"(" y="-)" + hy + R"("/><point x=")" + hx + R"(" y=")" + hy +
                               R"("/><point x="-)" + hx + R"(" y=")" + hy + R"("/></points>)";
    return body(alias, id, "Rectangle", x, y, points, isStatic, density);
}

std::string ball(const std::string& alias, const std::string& id, double x, double y, double r, bool isStatic,
                 double density) {
    return body(alias, id, "Circle", x, y, R"(<special radius=")" + num(r) + R"("/>)", isStatic, density);
}

std::string placement(const std::string& templateName, const std::string& name, const std::string& alias, double x,
                      double y, const Vars& vars) {
    std::string out = R"(<instance name=")" + templateName + R"("><basic type="instance" name=")" + name +
                      R"(" alias=")" + alias + R"("/><position x=")" + num(x) + R"(" y=")" + num(y) +
                      R"(" angle="0"/>)";
    // Without vars the extensions element is left out altogether; otherwise they keep their order,
    // duplicates included.
    if (!vars.empty()) {
        out += "<extensions>";
        for (const auto& [key, value] : vars) out += R"(<var name=")" + key + R"(" value=")" + value + R"("/>)";
        out += "</extensions>";
    }
    return out + "</instance>";
}

std::string level(const std::string& items, const std::string& walls) {
    std::string layers;
    const char* names[] = {"Static_Back", "Dynamic_Back", "Static_Walls", "Physic_Walls", "Active_Items"};
    for (int i = 0; i < 5; ++i) {
        // The index counts from 0 but the alias from 1: items land in index 4, alias l5.
        const std::string bodies = i == 4 ? items : i == 3 ? walls : "";
        layers += R"(<layer><basic name=")" + std::string(names[i]) + R"(" alias="l)" + std::to_string(i + 1) +
                  R"(" hidden="false" locked="false" index=")" + std::to_string(i) + R"("/><bodies>)" + bodies +
                  "</bodies><joints/></layer>";
    }
    return R"(<world><options gravity="9.8" iterations="10" timestep="30"/>)"
           R"(<bounds worldWh="1400" worldHt="1024" cameraWh="640" cameraHt="480"/>)"
           R"(<project mode="Zarvek" path="levels"/><library><file name="Levels.lib"/></library><layers>)" +
           layers + "</layers></world>";
}

}  // namespace gear_doc
