// Importing a level document of 100 bodies with pictures and 100 joints: world, layers,
// shapes, pictures and pins, then the teardown.
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "parser/Simulator.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/display/Shape.h"
#include "platform/display/SymbolLookup.h"

namespace {

class PlankLibrary : public platform::display::SymbolLookup {
public:
    // The name is not looked at: each call builds a new shape, so no two callers share a display
    // object. The 40 by 10 rectangle matches the dimension element that level() writes for each
    // sprite.
    std::shared_ptr<platform::display::DisplayObject> create(std::string_view) const override {
        auto plank = std::make_shared<platform::display::Shape>();
        plank->graphics().beginFill(0xC08040);
        plank->graphics().drawRect(0, 0, 40, 10);
        plank->graphics().endFill();
        return plank;
    }
    // Must agree with the image attribute that level() writes.
    bool has(std::string_view name) const override { return name == "Wood_40"; }
    std::vector<std::string> names() const override { return {"Wood_40"}; }
};

// Ten chains of ten planks: each plank pinned to the one before, the first to the ground.
std::string level() {
    std::ostringstream bodies;
    std::ostringstream joints;
    for (int i = 0; i < 100; ++i) {
        // The remainder gives the place in the chain and the quotient the row: i = 37 gives x = 40
        // + 7 * 42 = 334 and y = 40 + 3 * 40 = 160. Planks are 40 long and 42 apart, which leaves
        // a gap of 2.
        const int x = 40 + (i % 10) * 42;
        const int y = 40 + (i / 10) * 40;
        bodies << R"(<body><basic type="Rectangle" name="Rectangle)" << i << R"(" id="0001" alias="b)" << i
               << R"("/><position x=")" << x << R"(" y=")" << y << R"(" angle="0" centerX="0.5" centerY="0.5"/>)"
               << R"(<points><point x="-20" y="-5"/><point x="20" y="-5"/><point x="20" y="5"/><point x="-20" y="5"/></points>)"
               << R"(<physic density="0.015" friction="0.3" restitution="0.2" linearDamping="0.01" angularDamping="0.01"/>)"
               << R"(<mask categoryBits="0001" maskBits="FFFF" groupIndex="1"/><boolean static="false" sleep="false"/>)"
               << R"(<sprite><basic name="s"/><location image="Wood_40" file="Levels.lib"/><dimension width="40" height="10"/>)"
               << R"(<position x="0" y="0" angle="0" centerX="0.5" centerY="0.5"/><boolean/></sprite></body>)";
        joints << R"(<joint><basic type="Pin"/><bodies body1="b)" << i << R"(" body2=")";
        if (i % 10 == 0) {
            joints << "ground";
        } else {
            // Subtraction binds tighter than the stream operator, so i = 37 writes b36, the alias
            // of the plank before it.
            joints << 'b' << i - 1;
        }
        // The anchor lies in the middle of the gap: for i = 37 it is 334 - 21 = 313, between the
        // right end of plank 36 at 312 and the left end of plank 37 at 314.
        joints               << R"("/><anchors body1_x=")" << x - 21 << R"(" body1_y=")" << y
               << R"("/><limits enabled="false" lower="0" upper="0"/><boolean collide="false"/></joint>)";
    }
    std::ostringstream document;
    document << R"(<world><options gravity="9.8" iterations="10" timestep="30"/>)"
             << R"(<bounds worldWh="1400" worldHt="1024" cameraWh="640" cameraHt="480"/><layers>)"
             << R"(<layer><basic name="Active_Items"/><bodies>)" << bodies.str() << "</bodies><joints>"
             << joints.str() << "</joints></layer></layers></world>";
    return document.str();
}

void ImportLevelOf100BodiesAnd100Joints(benchmark::State& state) {
    PlankLibrary library;
    const platform::display::SymbolLookup* previous = platform::display::programLibrary();
    // The pointer refers to a local object, so the previous library has to be put back before this
    // function returns.
    platform::display::setProgramLibrary(&library);
    parser::utils::setImportTraceSink([](std::string_view) {});
    pugi::xml_document document;
    // Parsed once, ahead of the loop, so the time covers the import from the parsed tree and not
    // the reading of the XML text.
    document.load_string(level().c_str());
    for (auto _ : state) {
        auto simulator = std::make_shared<parser::Simulator>();
        simulator->start(document);
        benchmark::DoNotOptimize(simulator->world);
        state.PauseTiming();
        simulator->destroy();
        // Without this reset the pointer would let go at the end of the loop body, after timing
        // had resumed.
        simulator.reset();
        state.ResumeTiming();
    }
    parser::utils::setImportTraceSink(nullptr);
    platform::display::setProgramLibrary(previous);
}
BENCHMARK(ImportLevelOf100BodiesAnd100Joints)->Unit(benchmark::kMillisecond);

}  // namespace
