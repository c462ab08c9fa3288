// libFuzzer target: any bytes as the saved progress file, loaded by the progress record.
// A broken rule of the record (see SavedRecordInput.h) is reported and ends the run like a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "SavedRecordInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::RecordRun run = fuzz::runSavedRecord(data, size);
    if (run.violations.empty()) return 0;
    for (const auto& line : run.violations) std::fprintf(stderr, "saved record: %s\n", line.c_str());
    std::abort();
}
