// Every input the fuzz targets start from and every crash input they found (and that was
// mended), fed through the targets' own entry functions, so that the normal build proves them.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LevelDocumentInput.h"
#include "SavedRecordInput.h"

namespace {

namespace fs = std::filesystem;

struct Input {
    fs::path file;
    bool gameLevel = false;  // one of the game's own level documents
};

void PrintTo(const Input& input, std::ostream* out) { *out << input.file.filename().string(); }

std::vector<Input> inputsIn(const fs::path& folder, bool gameLevel = false) {
    std::vector<Input> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) found.push_back({entry.path(), gameLevel});
    std::sort(found.begin(), found.end(), [](const Input& a, const Input& b) { return a.file < b.file; });
    return found;
}

std::vector<Input> inputsOf(const std::string& target) {
    const fs::path fuzz = fs::path(BW_SOURCE_DIR) / "fuzz";
    std::vector<Input> all = inputsIn(fuzz / "seeds" / target);
    for (Input& kept : inputsIn(fuzz / "regressions" / target)) all.push_back(kept);
    return all;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string testName(const ::testing::TestParamInfo<Input>& info) {
    std::string name = info.param.file.parent_path().filename().string() + "_" + info.param.file.filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class LevelDocumentInputTest : public ::testing::TestWithParam<Input> {};

TEST_P(LevelDocumentInputTest, RunsItsFramesAndIsTornDown) {
    const std::string bytes = bytesOf(GetParam().file);
    const fuzz::LevelRun run =
        fuzz::runLevelDocument(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!GetParam().gameLevel) return;
    // The game's own documents are built whole: were they not, the fuzzer's mutations of them
    // would reach nothing past the start.
    EXPECT_TRUE(run.parsed);
    EXPECT_FALSE(run.ownCatalogue);
    EXPECT_TRUE(run.built);
    EXPECT_EQ(run.layers, 5);
    EXPECT_GT(run.bodies, 5);
}

std::vector<Input> levelInputs() {
    std::vector<Input> all = inputsIn(fs::path(BW_SOURCE_DIR) / "src" / "levels" / "data", true);
    for (Input& other : inputsOf("level_document")) all.push_back(other);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Inputs, LevelDocumentInputTest, ::testing::ValuesIn(levelInputs()), testName);

class SavedRecordInputTest : public ::testing::TestWithParam<Input> {};

TEST_P(SavedRecordInputTest, KeepsTheRecordSoundAndTheFile) {
    const std::string bytes = bytesOf(GetParam().file);
    const fuzz::RecordRun run =
        fuzz::runSavedRecord(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    for (const std::string& line : run.violations) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Inputs, SavedRecordInputTest, ::testing::ValuesIn(inputsOf("saved_record")), testName);

}  // namespace
