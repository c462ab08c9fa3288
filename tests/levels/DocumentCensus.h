#pragma once
// Counts taken from a level document and the catalogue by reading the XML alone:
// what the import must build, for comparison with a level's facts.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "levels/LevelFacts.h"

struct JointEntry {
    std::string alias;
    std::string type;
    std::string body1;
    std::string body2;
};

struct DocumentCensus {
    int monsters = 0;
    int bodies = 0;
    int joints = 0;
    int woodBodies = 0;
    int pins = 0;
    int rails = 0;
    std::vector<std::string> layerNames;
    std::vector<CannonFacts> cannons;
    std::vector<ElevatorFacts> elevators;
    std::vector<JointEntry> documentJoints;  // in document order
    // Aliases of the placements whose template is a chain link (a body of chain material),
    // in document order.
    std::vector<std::string> chainLinks;
    std::vector<std::string> problems;       // breaches of the common form, one line each
};

// catalogue: the document whose root is "settings".
DocumentCensus takeCensus(const pugi::xml_document& level, const pugi::xml_document& catalogue);
