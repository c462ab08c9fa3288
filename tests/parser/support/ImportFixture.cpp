/*
 * Runs the importer on small XML documents written in a test and collects its trace lines. The
 * constructor installs the trace sink, start builds and starts a simulator, and the lookups then
 * ask the importer for bodies by alias. restart needs an earlier start, because it begins by
 * destroying the current simulator. Trace lines pile up across starts until a test clears them,
 * and a parse failure is recorded without ending the call.
 */
#include "parser/support/ImportFixture.h"

#include "parser/objects/BodyLink.h"
#include "parser/objects/InstanceObject.h"
#include "parser/utils/Importer.h"
#include "parser/utils/ImporterTrace.h"

namespace parser::testing {

ImportFixture::ImportFixture() {
    // The sink captures this, so the destructor has to replace it before traces is gone.
    utils::setImportTraceSink([this](std::string_view line) { traces.emplace_back(line); });
}

ImportFixture::~ImportFixture() {
    if (simulator) simulator->destroy();
    simulator.reset();
    // The table points into this fixture's catalogue document, which goes now.
    objects::InstanceObject::contentList.clear();
    utils::setImportTraceSink(nullptr);
}

Simulator& ImportFixture::start(const std::string& worldXml, const std::string& catalogueXml,
                                const std::string& mode) {
    if (simulator) simulator->destroy();
    simulator = std::make_shared<Simulator>();
    simulator->setRenderType(mode);
    const pugi::xml_parse_result parsed = document.load_string(worldXml.c_str());
    EXPECT_TRUE(parsed) << parsed.description();
    if (catalogueXml.empty()) {
        simulator->start(document);
    } else {
        EXPECT_TRUE(catalogueDocument.load_string(catalogueXml.c_str()));
        simulator->start(document, catalogueDocument);
    }
    return *simulator;
}

Simulator& ImportFixture::restart(const std::string& worldXml) {
    simulator->destroy();
    simulator = std::make_shared<Simulator>();
    EXPECT_TRUE(document.load_string(worldXml.c_str()));
    simulator->start(document);
    return *simulator;
}

b2Body* ImportFixture::body(const std::string& alias) const { return utils::Importer::findBody(alias); }

objects::BodyLink& ImportFixture::link(const std::string& alias) const {
    b2Body* found = body(alias);
    // Throwing fails the test with the alias in the message, where dereferencing null would end
    // the whole run.
    if (found == nullptr) throw std::runtime_error("no body under alias " + alias);
    return *objects::BodyLink::of(found);
}

bool ImportFixture::traced(const std::string& part) const {
    for (const std::string& line : traces) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace parser::testing
