#pragma once
// Programs that a test starts and keeps running beside it (a virtual X server, the game in its
// window), each ended by its own process id when its object goes, if it still runs.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app::testing {

// Whether a program of that name is on the PATH.
bool onPath(const std::string& program);

class ChildProcess {
public:
    // Starts `program` (looked up on the PATH) with the arguments and the environment with
    // `environment`'s variables set; its standard output and error go to `output` (or nowhere).
    // `passFd`, when given, stays open in the child as descriptor `passFdAs`. Null when it
    // cannot start.
    static std::unique_ptr<ChildProcess> start(const std::string& program, const std::vector<std::string>& arguments,
                                               const std::map<std::string, std::string>& environment = {},
                                               const std::optional<std::filesystem::path>& output = {},
                                               int passFd = -1, int passFdAs = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits up to `seconds` for the program to end: its exit status (-1 when a signal ended
    // it), or none while it still runs.
    std::optional<int> waitFor(double seconds);
    bool running();

private:
    explicit ChildProcess(int pid) : pid_(pid) {}
    int pid_;
    std::optional<int> status_;
};

// Runs a program to its end (at most `seconds`), with the environment as above: its exit status
// and its standard output; status -1 when it could not start, ran too long or was killed.
struct Ran {
    int status = -1;
    std::string output;
};
Ran runToEnd(const std::string& program, const std::vector<std::string>& arguments,
             const std::map<std::string, std::string>& environment, double seconds);

// A virtual X server (Xvfb) of the test's own, on a display number that it picks itself.
class VirtualDisplay {
public:
    // Null, with the reason in *why, when it cannot start.
    static std::unique_ptr<VirtualDisplay> start(std::string* why);
    // ":N"
    const std::string& name() const { return name_; }

private:
    VirtualDisplay(std::unique_ptr<ChildProcess> server, std::string name)
        : server_(std::move(server)), name_(std::move(name)) {}
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace app::testing
