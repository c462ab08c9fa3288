#pragma once
// A running simulator built from a small document written in a test, with the test picture
// library installed and the importer's trace lines collected.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "parser/Simulator.h"
#include "parser/support/LevelXml.h"
#include "parser/support/TestLibrary.h"

class b2Body;

namespace parser::objects {
struct BodyLink;
}

namespace parser::testing {

class ImportFixture : public ::testing::Test {
protected:
    ImportFixture();
    ~ImportFixture() override;

    // Builds a simulator in `mode` and starts it with the document (and the catalogue, if any).
    Simulator& start(const std::string& worldXml, const std::string& catalogueXml = "",
                     const std::string& mode = "Sprites");
    // A new simulator started again, without a catalogue, after destroying the old one.
    Simulator& restart(const std::string& worldXml);

    b2Body* body(const std::string& alias) const;
    objects::BodyLink& link(const std::string& alias) const;
    // Whether some trace line holds the text.
    bool traced(const std::string& part) const;

    TestLibrary library;
    std::vector<std::string> traces;
    pugi::xml_document document;
    pugi::xml_document catalogueDocument;
    std::shared_ptr<Simulator> simulator;
};

}  // namespace parser::testing
