// Starting a real level as a restart does: the registry's document and catalogue through
// the import, then the teardown. And parsing every embedded document once, as the
// registry does at its first use.
#include <benchmark/benchmark.h>

#include <memory>

#include "levels/LevelTable.h"
#include "levels/Levels.h"
#include "parser/Simulator.h"
#include "parser/utils/ImporterTrace.h"
#include "platform/embed/Embedded.h"
#include "levels/Levels_Instances.h"

BW_EMBEDDED_TABLE(level_documents)

namespace {

void StartAndDestroyLevel(benchmark::State& state) {
    const auto* document = levels::Levels::level(static_cast<int>(state.range(0)));
    if (document == nullptr) {
        state.SkipWithError("no document for this level");
        return;
    }
    const auto previous = parser::utils::setImportTraceSink([](std::string_view) {});
    for (auto _ : state) {
        auto simulator = std::make_shared<parser::Simulator>();
        simulator->start(*document, levels::Levels::instances());
        simulator->destroy();
    }
    parser::utils::setImportTraceSink(previous);
}
BENCHMARK(StartAndDestroyLevel)->Arg(1)->Arg(3)->Arg(4)->Arg(14)->Unit(benchmark::kMicrosecond);

void ParseEveryDocument(benchmark::State& state) {
    const auto& table = platform::embed::tables::level_documents();
    auto text = [&](int n) {
        char name[] = "level_00.xml";
        name[6] = static_cast<char>('0' + n / 10);
        name[7] = static_cast<char>('0' + n % 10);
        return platform::embed::find(table, name);
    };
    for (auto _ : state) {
        levels::LevelTable parsed(levels::Levels_Instances::data(), text);
        benchmark::DoNotOptimize(parsed.level(1));
    }
}
BENCHMARK(ParseEveryDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
