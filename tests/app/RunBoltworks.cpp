/*
 * Starts a program as a child process, waits for it to end and hands back its exit status or
 * signal with what it wrote to standard error. That text passes through a file in a scratch
 * folder, which lives only as long as the call. Tests use such folders themselves for scripts and
 * saved records, and the record writers at the end put their JSON there.
 */
#include "app/RunBoltworks.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

extern char** environ;

namespace app::testing {
namespace fs = std::filesystem;

Outcome runBoltworks(const std::vector<std::string>& arguments) { return runProgram(BW_EXECUTABLE, arguments); }

Outcome runProgram(const std::string& program, const std::vector<std::string>& arguments) {
    ScratchFolder scratch;
    const fs::path errorFile = scratch / "stderr.txt";
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into `words`, so it must stay unchanged until the spawn has returned.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // A file, unlike a pipe, cannot fill up and block the child, so waiting first and reading
    // afterwards is fine.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    // The test is marked failed here, and the returned status stays -1.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return outcome;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    outcome.errors = readFile(errorFile);
    return outcome;
}

ScratchFolder::ScratchFolder() {
    // The process id keeps parallel test processes apart, the counter the folders within one:
    // process 500 gets bw-app-500-0, then bw-app-500-1.
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() / ("bw-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path ScratchFolder::write(const std::string& name, const std::string& text) const {
    const fs::path file = path_ / name;
    // The name may hold folders, as in saves/saveGame.json.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

void writeProgress(const ScratchFolder& folder, const std::vector<int>& solvedLevels) {
    std::vector<int> best(25, 0);
    // Level 1 goes to index 0; at() throws for a level outside 1 to 25.
    for (int level : solvedLevels) best.at(static_cast<std::size_t>(level - 1)) = 1;
    writeRecord(folder, best);
}

// Scores {3, 0} give bestScore [3,0], solved [true,false] and total 3.
void writeRecord(const ScratchFolder& folder, const std::vector<int>& bestScores) {
    std::string best, solved;
    int total = 0;
    for (std::size_t i = 0; i < bestScores.size(); ++i) {
        best += std::string(i > 0 ? "," : "") + std::to_string(bestScores[i]);
        solved += std::string(i > 0 ? "," : "") + (bestScores[i] > 0 ? "true" : "false");
        total += bestScores[i];
    }
    folder.write("saves/saveGame.json", "{\"bestScore\":[" + best + "],\"solved\":[" + solved + "],\"total\":" +
                                            std::to_string(total) + "}");
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace app::testing
