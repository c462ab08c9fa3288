/*
 * Plays a file's bytes through the progress record and checks the outcome after each step.
 * runSavedRecord lays the file in an emptied folder, and the check functions compare the record or
 * the folder with what must hold, adding a line to the run's violations instead of stopping, so
 * one run can report several. The order matters: checkFileKept has to look before saveGame writes,
 * and the second load has to come before the storage directory is set back.
 */
#include "SavedRecordInput.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "platform/storage/Store.h"
#include "platform/storage/StoreFile.h"
#include "script/gameplay/ScoreSystem.h"

namespace fuzz {

namespace fs = std::filesystem;
using script::gameplay::ScoreSystem;

namespace {

// A folder of this process's own, in memory where the machine offers it: every execution
// writes and renames files there.
const fs::path& storageFolder() {
    // Worked out once per process; the process id in the name keeps fuzzers running side by side
    // out of each other's files. Only the path is made here, and runSavedRecord creates the
    // folder.
    static const fs::path folder = [] {
        std::error_code error;
        fs::path base = "/dev/shm";
        if (!fs::is_directory(base, error) || ::access(base.c_str(), W_OK) != 0) base = fs::temp_directory_path();
        fs::path made = base / ("boltworks-record-" + std::to_string(::getpid()));
        std::atexit([] { std::error_code ignored; fs::remove_all(storageFolder(), ignored); });
        return made;
    }();
    return folder;
}

// A file that is missing or can't be opened reads as empty, so a caller that must tell the two
// apart has to test for existence first.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes have been handed to the system before the store opens
// the file.
void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void checkSound(const ScoreSystem& record, const char* when, std::vector<std::string>& violations) {
    const auto fail = [&](const std::string& what) { violations.push_back(std::string(when) + ": " + what); };
    if (record.solved.size() != ScoreSystem::LEVELS) fail("solved has " + std::to_string(record.solved.size()) + " entries");
    if (record.bestScore.size() != ScoreSystem::LEVELS)
        fail("bestScore has " + std::to_string(record.bestScore.size()) + " entries");
    // Wider than int, so that the sum itself can't overflow: two best scores of 2000000000 already
    // make 4000000000. A total that had wrapped round would then differ from it.
    long long sum = 0;
    for (int best : record.bestScore) {
        if (best < 0) fail("a best score is negative: " + std::to_string(best));
        sum += best;
    }
    if (sum != record.total) fail("total " + std::to_string(record.total) + " is not the sum " + std::to_string(sum));
}

// The file as loading left it: unchanged in place, or moved aside whole.
void checkFileKept(const fs::path& folder, std::string_view bytes, RecordRun& run) {
    const fs::path file = folder / "saveGame.json";
    const fs::path aside = folder / "saveGame.json.corrupt-1";
    std::error_code error;
    // The folder was emptied at the start, so a file of this name comes from this run. It must
    // hold the input byte for byte, and nothing is asked of the original name then.
    if (fs::exists(aside, error)) {
        run.movedAside = true;
        if (readFile(aside) != bytes) run.violations.push_back("the file moved aside is not the file that was read");
        return;
    }
    if (!fs::exists(file, error)) {
        run.violations.push_back("loading removed the file");
    } else if (readFile(file) != bytes) {
        run.violations.push_back("loading changed the file");
    }
}

// The file a save wrote, against what was read.
void checkWritten(const fs::path& folder, std::string_view bytes, RecordRun& run) {
    const std::string text = readFile(folder / "saveGame.json");
    run.written = text.size();
    // An input of 100 bytes allows 612, provided MAX_KEPT_BYTES is at least 100; beyond
    // MAX_KEPT_BYTES a larger input allows no more.
    const std::size_t bound = std::min(bytes.size(), ScoreSystem::MAX_KEPT_BYTES) + OWN_FIELDS_BYTES;
    if (text.size() > bound) {
        run.violations.push_back("the save wrote " + std::to_string(text.size()) + " bytes of a file of " +
                                 std::to_string(bytes.size()) + ", past " + std::to_string(bound));
    }
    if (platform::storage::nestingDepth(text) > ScoreSystem::MAX_KEPT_DEPTH + 1)
        run.violations.push_back("the save wrote lists nested " + std::to_string(platform::storage::nestingDepth(text)) + " deep");
    // The first newline must be the last character: "{}\n" has size 3 and its newline at 2. Empty
    // text needs its own test, because size() - 1 wraps to npos, which is also what find returns
    // there.
    if (text.empty() || text.find('\n') != text.size() - 1) run.violations.push_back("the save wrote more than one line");
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name != "saveGame.json" && name != "saveGame.json.corrupt-1")
            run.violations.push_back("the save left " + name);
    }
}

}  // namespace

RecordRun runSavedRecord(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = storageFolder();
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder, error);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    writeFile(folder / "saveGame.json", bytes);
    // A fresh registry: no store of an earlier execution is still open.
    platform::storage::setDirectory(folder);

    RecordRun run;
    {
        // The block ends both records before the storage directory changes below.
        ScoreSystem first;
        first.loadGame();
        checkSound(first, "after loading", run.violations);
        checkFileKept(folder, bytes, run);
        run.solved = first.getSolved();
        run.total = first.total;

        first.saveGame();
        checkWritten(folder, bytes, run);
        // A new object, so that the comparison shows what reached the file and not what the first
        // record still holds in memory.
        ScoreSystem second;
        second.loadGame();
        checkSound(second, "after saving and loading again", run.violations);
        if (second.solved != first.solved || second.bestScore != first.bestScore || second.total != first.total)
            run.violations.push_back("the record saved is not the record loaded again");
    }
    platform::storage::setDirectory(platform::storage::defaultDirectory());
    return run;
}

}  // namespace fuzz
