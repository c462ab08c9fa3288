#pragma once
// Small level documents and catalogues for the runtime's tests, written as XML text.
#include <string>
#include <vector>

namespace parser::testing {

// A body element; the defaults make a dynamic 20 x 20 wooden square at (100, 100).
struct BodyXml {
    std::string element = "body";
    std::string name = "Rectangle1";
    std::string alias = "b1";
    std::string id = "0001";
    std::string type = "Rectangle";
    double x = 100;
    double y = 100;
    double angle = 0;
    bool isStatic = false;
    std::string density = "0.015";
    std::string friction = "0.3";
    std::string restitution = "0.2";
    std::string centerX = "0.5";
    std::string centerY = "0.5";
    std::string radius;  // circles
    std::vector<std::pair<double, double>> points = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    std::string flags;   // extra attributes of <boolean>
    std::string mask = R"(categoryBits="0001" maskBits="FFFF" groupIndex="1")";
    std::string children;  // extra child elements (sprite, extensions, shapes)

    std::string str() const;
};

// A picture element: a "Box_WxH" symbol of the test library.
struct SpriteXml {
    std::string name = "sprite1";
    std::string image = "Box_40x20";
    double x = 0;
    double y = 0;
    double angle = 0;
    std::string width = "40";
    std::string height = "20";
    std::string centerX = "0.5";
    std::string centerY = "0.5";
    std::string flags;
    std::string children;

    std::string str() const;
};

struct JointXml {
    std::string type = "Pin";
    std::string body1 = "b1";
    std::string body2 = "ground";
    double x = 100;
    double y = 100;
    std::string anchor2;        // extra anchor attributes, as body2_x="..." body2_y="..."
    std::string limits = R"(enabled="false" lower="0" upper="0")";
    std::string special;        // attributes of <special>, if any
    std::string flags = R"(active="true" collide="false")";
    std::string children;

    std::string str() const;
};

std::string placement(const std::string& templateName, const std::string& name, const std::string& alias, double x,
                      double y, double angle, const std::string& children = "");
std::string extensions(const std::vector<std::pair<std::string, std::string>>& vars);
std::string layer(const std::string& name, const std::string& bodies, const std::string& joints = "");
// A level document with the game's options and bounds around the given layers.
std::string world(const std::string& layers);
// A catalogue around the given templates.
std::string catalogue(const std::string& templates);
std::string templateXml(const std::string& name, const std::string& objects, const std::string& joints = "",
                        const std::string& extensions = "");

}  // namespace parser::testing
