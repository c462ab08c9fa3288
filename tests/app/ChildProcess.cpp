/*
 * Runs helper programs for tests through posix_spawnp and follows them by polling waitpid. The
 * status kept in a ChildProcess is the one record of its end: waiting, the running check and the
 * destructor all go through it. On top of that, one function runs a program to its end and
 * collects its output from a scratch file, and the virtual display keeps a server running, reads
 * its display number from a pipe and probes it with such short runs before handing it out.
 */
#include "app/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "app/RunBoltworks.h"

extern char** environ;

namespace app::testing {
namespace fs = std::filesystem;

// An unset PATH counts as empty and finds nothing; empty entries, which a shell would take as the
// current folder, are skipped.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && ::access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::unique_ptr<ChildProcess> ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                                                  const std::map<std::string, std::string>& environment,
                                                  const std::optional<fs::path>& output, int passFd, int passFdAs) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken only once the vector is complete, as growing it could move the strings.
    // The strings must live until the spawn call below; the same holds for the variables.
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) {
        const std::string variable = *v;
        // An inherited variable that the caller sets is left out, so that each such name reaches
        // the child once: "DISPLAY=:0" is cut to "DISPLAY" and dropped when the map has that key.
        if (!environment.count(variable.substr(0, variable.find('=')))) variables.push_back(variable);
    }
    for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string sink = output ? output->string() : "/dev/null";
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child carries these actions out in the order added, so standard output must be open
    // before standard error is made a copy of it. Both then share one open file, and appending
    // keeps what it already held.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, sink.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // dup2 onto itself would leave the descriptor's close-on-exec flag as it is.
    if (passFd >= 0 && passFd == passFdAs) ::fcntl(passFd, F_SETFD, 0);
    // The copy made by dup2 has no close-on-exec flag, so it survives into the program even when
    // the original descriptor is closed there.
    if (passFd >= 0 && passFd != passFdAs) posix_spawn_file_actions_adddup2(&actions, passFd, passFdAs);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, and the pid means something only when that is
    // 0.
    if (failed) return nullptr;
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

// Asks the program to end, then forces it. Each wait also reaps the process, so that no zombie is
// left; going may therefore block for about five seconds, or ten if the first signal is ignored.
ChildProcess::~ChildProcess() {
    if (!running()) return;
    ::kill(pid_, SIGTERM);
    if (waitFor(5)) return;
    ::kill(pid_, SIGKILL);
    waitFor(5);
}

std::optional<int> ChildProcess::waitFor(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Once the status is known, waitpid is not called again: a reaped pid no longer belongs to
    // this child and the system may give it to another process.
    while (!status_) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        // Checked after waitpid, so a wait of 0 seconds still looks once, which running() relies
        // on.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status_;
}

bool ChildProcess::running() { return !waitFor(0); }

Ran runToEnd(const std::string& program, const std::vector<std::string>& arguments,
             const std::map<std::string, std::string>& environment, double seconds) {
    ScratchFolder scratch;
    const fs::path output = scratch / "output.txt";
    Ran ran;
    auto child = ChildProcess::start(program, arguments, environment, output);
    if (!child) return ran;
    if (auto status = child->waitFor(seconds)) ran.status = *status;
    // Ends a program that overran its time before the file is read, so that it no longer writes to
    // it. Its output so far is still returned, with the status left at -1.
    child.reset();
    ran.output = readFile(output);
    return ran;
}

// On failure it writes to `why`, which must not be null. A server already started is ended on each
// early return, as its ChildProcess goes out of scope.
std::unique_ptr<VirtualDisplay> VirtualDisplay::start(std::string* why) {
    // The server writes the number of the display it took to the descriptor of -displayfd.
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of the server, apart from the write end passed on purpose.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        *why = "no pipe";
        return nullptr;
    }
    constexpr int kDisplayFd = 3;
    // -noreset: by default the server resets when its last client leaves, and refuses
    // clients while it does; the probe below would leave it resetting just as the game
    // connects.
    auto server = ChildProcess::start("Xvfb", {"-displayfd", std::to_string(kDisplayFd), "-screen", "0", "1024x768x24",
                                               "-nolisten", "tcp", "-noreset"},
                                      {}, {}, pipeEnds[1], kDisplayFd);
    ::close(pipeEnds[1]);
    std::string number;
    if (server) {
        pollfd wait{pipeEnds[0], POLLIN, 0};
        char buffer[32];
        // The number may arrive in pieces, so reading goes on to the newline. The 20 seconds limit
        // each wait for data, not the whole loop. Since the parent's write end is closed by now, a
        // server that dies makes read return 0 and ends the loop at once.
        while (number.find('\n') == std::string::npos && ::poll(&wait, 1, 20000) > 0) {
            const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            number.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(pipeEnds[0]);
    if (!server || number.find('\n') == std::string::npos) {
        *why = server ? "Xvfb did not say which display it took" : "Xvfb does not start";
        return nullptr;
    }
    // "99" and a newline become the display name ":99".
    number.erase(number.find('\n'));
    const std::string name = ":" + number;
    // On a loaded machine the first clients of a fresh server have been seen refused: wait
    // until one gets through.
    bool answers = false;
    // Up to 50 tries with 100 ms between them, the first without delay. A probe that cannot start
    // or takes over 10 seconds has status -1 and counts as refused.
    for (int attempt = 0; attempt < 50 && !answers; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        answers = runToEnd("xdotool", {"getdisplaygeometry"}, {{"DISPLAY", name}}, 10).status == 0;
    }
    if (!answers) {
        *why = "Xvfb took display " + name + " but takes no client there";
        return nullptr;
    }
    // The display takes over the server process, which thus runs exactly as long as this object
    // lives, unless it ends by itself.
    return std::unique_ptr<VirtualDisplay>(new VirtualDisplay(std::move(server), name));
}

}  // namespace app::testing
