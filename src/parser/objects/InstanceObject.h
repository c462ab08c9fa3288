#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "parser/objects/BasicObject.h"

namespace parser::display {
class Layer;
}

namespace parser::objects {

// One template of the instance catalogue. The nodes belong to the catalogue's document,
// which must outlive the table.
struct InstanceTemplate {
    std::string name;
    std::vector<pugi::xml_node> objects;
    std::vector<pugi::xml_node> joints;
    std::vector<pugi::xml_node> extensions;
};

// A level object made from an "instance" placement of a catalogue template.
class InstanceObject : public BasicObject {
public:
    InstanceObject();
    // The template name.
    std::string instanceName;
    // The objects made from the template; never displayed.
    std::shared_ptr<display::Layer> content;

    // The catalogue's templates by name; replaced by every start with a catalogue.
    static std::map<std::string, InstanceTemplate> contentList;
};

}  // namespace parser::objects
