#pragma once
// The command line of boltworks:
//   boltworks [--headless] [--frames N] [--level N] [--seed S] [--script FILE] [--trace FILE]
//             [--screenshot FRAME:FILE.png]... [--dump-world FRAME:FILE.json]... [--save-dir DIR]
//             [--native record]
//   boltworks --help | -h
// (app/Usage.cpp says what each does.)
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 25;

// An output written at the end of one frame.
struct FrameOutput {
    int frame = 0;
    std::filesystem::path file;
};

struct Options {
    // --help or -h: the usage is printed and nothing runs; the options after it are not read.
    bool help = false;
    bool headless = false;
    std::optional<int> frames;  // stop after this frame; none: until the window closes
    std::optional<int> level;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> trace;
    std::vector<FrameOutput> screenshots;
    std::vector<FrameOutput> worldDumps;
    std::optional<std::filesystem::path> saveDir;
    // --native record: the recording stand-in of the native service module; without it the
    // module is absent.
    bool nativeRecord = false;
};

// A one-line description of what is wrong with the command line.
struct OptionError {
    std::string message;
};

// Reads the arguments after the program name. Checks the options' forms and ranges only;
// files are opened by the runner.
std::variant<Options, OptionError> parseOptions(const std::vector<std::string>& arguments);

}  // namespace app
