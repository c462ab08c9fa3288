#pragma once
// Starts the real boltworks executable and collects what it did.
#include <filesystem>
#include <string>
#include <vector>

namespace app::testing {

struct Outcome {
    int status = -1;     // exit status; -1 when it did not exit normally
    int signal = 0;      // the signal that ended it, when one did
    std::string errors;  // standard error
};

Outcome runBoltworks(const std::vector<std::string>& arguments);
// Runs another program of the build the same way (its standard output is dropped).
Outcome runProgram(const std::string& program, const std::vector<std::string>& arguments);

// A fresh empty folder for one test, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes a file in the folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& file);

// Writes a progress record into folder/saves (the runs' --save-dir) in which the given levels
// are solved, each in one shot. With any level solved, no help pop-up opens over a level.
void writeProgress(const ScratchFolder& folder, const std::vector<int>& solvedLevels);
// Writes a progress record with these best shot counts, level 1 first (25 of them; 0: not
// solved), and their total.
void writeRecord(const ScratchFolder& folder, const std::vector<int>& bestScores);

}  // namespace app::testing
