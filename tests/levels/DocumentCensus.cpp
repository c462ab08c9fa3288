/*
 * Walks a level document once and tallies the bodies, joints and gear it calls for, looking up
 * placed templates in the catalogue. Census first indexes the templates by name; take() then goes
 * through the layers in order, the bodies of each before its joints, and passes placements to
 * placement(), which adds the totals that countTemplate() gathers recursively. The set of known
 * aliases grows along the way, so a joint that names a body too early is noticed. Faults do not
 * stop the walk: they collect in result.problems, and takeCensus() hands the whole result to the
 * caller.
 */
#include "levels/DocumentCensus.h"

#include <cstdlib>
#include <set>
#include <string_view>

namespace {

// Types that count as a physics joint. A document joint of another type is still listed in
// documentJoints but adds nothing to result.joints.
constexpr std::string_view kJointKinds[] = {"Pin", "Motor", "TSpring", "Rail", "Link", "Spring"};

bool makesJoint(std::string_view type) {
    for (auto kind : kJointKinds)
        if (type == kind) return true;
    return false;
}

// Parsed as hexadecimal; a missing id gives 0, which is neither wood nor chain.
unsigned long materialOf(pugi::xml_node object) {
    return std::strtoul(object.child("basic").attribute("id").value(), nullptr, 16);
}

bool isWood(pugi::xml_node object) { return materialOf(object) == 1; }

bool isChain(pugi::xml_node object) { return materialOf(object) == 7; }

struct TemplateCount {
    int bodies = 0;
    int joints = 0;
    int wood = 0;
    int chain = 0;
};

class Census {
public:
    Census(const pugi::xml_document& level, const pugi::xml_document& catalogue) {
        for (auto tmpl : catalogue.child("settings").child("instances").children())
            templates_[tmpl.attribute("name").value()] = tmpl;
        // Placements are looked up in templates_, so the index has to be complete before the walk
        // begins.
        take(level);
    }

    DocumentCensus result;

private:
    // std::less<> lets find() take a string_view without building a string first.
    std::map<std::string, pugi::xml_node, std::less<>> templates_;
    // "ground" is known from the start, so joints may name it in any layer, and a body that takes
    // it as its alias is reported as a duplicate.
    std::set<std::string, std::less<>> known_{"ground"};

    void problem(std::string text) { result.problems.push_back(std::move(text)); }

    TemplateCount countTemplate(std::string_view name, int depth) {
        TemplateCount count;
        auto found = templates_.find(name);
        // The depth limit ends the recursion if templates place each other in a circle. An unknown
        // template counts as nothing here; placement() reports it when the level itself names it.
        if (found == templates_.end() || depth > 8) return count;
        for (auto object : found->second.child("objects").children()) {
            std::string_view kind = object.name();
            if (kind == "body" || kind == "bodyGroup") {
                ++count.bodies;
                count.wood += isWood(object);
                count.chain += isChain(object);
            } else if (kind == "instance") {
                // A nested placement adds all that its template builds, joints included.
                auto inner = countTemplate(object.attribute("name").value(), depth + 1);
                count.bodies += inner.bodies;
                count.joints += inner.joints;
                count.wood += inner.wood;
                count.chain += inner.chain;
            }
        }
        for (auto joint : found->second.child("joints").children())
            count.joints += makesJoint(joint.child("basic").attribute("type").value());
        return count;
    }

    // Bodies may go without an alias, so an empty one is neither recorded nor taken for a
    // duplicate.
    void enter(const std::string& alias) {
        if (alias.empty()) return;
        if (!known_.insert(alias).second) problem("alias " + alias + " is used twice");
    }

    void placement(pugi::xml_node object) {
        const std::string tmpl = object.attribute("name").value();
        const std::string name = object.child("basic").attribute("name").value();
        if (!templates_.contains(tmpl)) problem("placement of unknown template " + tmpl);
        auto count = countTemplate(tmpl, 0);
        result.bodies += count.bodies;
        result.joints += count.joints;
        result.woodBodies += count.wood;
        // Added once per placement, however many chain bodies the template has.
        if (count.chain > 0) result.chainLinks.push_back(object.child("basic").attribute("alias").value());
        if (tmpl == "Monster") ++result.monsters;
        if (tmpl == "Laser") {
            auto position = object.child("position");
            result.cannons.push_back({position.attribute("x").as_double(), position.attribute("y").as_double(),
                                      position.attribute("angle").as_double()});
        }
        // Play pairs the sides by name, whichever stands first in the document.
        if (name == "Elevator_L") {
            // An empty side marks a pair that still waits for its partner, and only the newest
            // pair is looked at. If an Elevator_R of template "Elevator" comes first, it opens
            // {"", "Elevator"}, and a later Elevator_L of "Elevator_Spoke" completes it to
            // {"Elevator_Spoke", "Elevator"}.
            if (!result.elevators.empty() && result.elevators.back().left.empty())
                result.elevators.back().left = tmpl;
            else
                result.elevators.push_back({tmpl, ""});
        }
        if (name == "Elevator_R") {
            if (!result.elevators.empty() && result.elevators.back().right.empty())
                result.elevators.back().right = tmpl;
            else
                result.elevators.push_back({"", tmpl});
        }
        // Only the placement's own alias becomes known. Aliases inside the template stay out of
        // reach of the document's joints.
        enter(object.child("basic").attribute("alias").value());
    }

    void take(const pugi::xml_document& level) {
        auto world = level.child("world");
        if (!world) problem("the root is not world");
        for (auto layer : world.child("layers").children()) {
            result.layerNames.push_back(layer.child("basic").attribute("name").value());
            for (auto object : layer.child("bodies").children()) {
                std::string_view kind = object.name();
                if (kind == "body" || kind == "bodyGroup") {
                    ++result.bodies;
                    result.woodBodies += isWood(object);
                    enter(object.child("basic").attribute("alias").value());
                } else if (kind == "instance") {
                    placement(object);
                }
            }
            for (auto joint : layer.child("joints").children()) {
                JointEntry entry{joint.child("basic").attribute("alias").value(),
                                 joint.child("basic").attribute("type").value(),
                                 joint.child("bodies").attribute("body1").value(),
                                 joint.child("bodies").attribute("body2").value()};
                // A joint without a body name is reported too, since enter() never records an
                // empty alias.
                for (const auto& body : {entry.body1, entry.body2})
                    if (!known_.contains(body))
                        problem("joint " + entry.alias + " names " + body + " before it is made");
                result.joints += makesJoint(entry.type);
                // Pins and rails count the document's own joints only, while result.joints also
                // holds those of templates: one Monster and one document Pin give 5 joints but 1
                // pin.
                result.pins += entry.type == "Pin";
                result.rails += entry.type == "Rail";
                result.documentJoints.push_back(std::move(entry));
            }
        }
    }
};

}  // namespace

DocumentCensus takeCensus(const pugi::xml_document& level, const pugi::xml_document& catalogue) {
    Census census(level, catalogue);
    // The move is spelled out because a member of a local object is not moved by a plain return.
    return std::move(census.result);
}
