#pragma once
// The soak's input as a runner script (boltworks --script), written as the run goes: each
// frame's events reach the file before the frame runs, so the file holds the input that led to
// a fault even when the process dies in that frame.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace soak {

class ReplayScript {
public:
    // Starts the file with `header`, each line of it a comment.
    ReplayScript(const std::filesystem::path& file, const std::string& header);
    ~ReplayScript();
    ReplayScript(const ReplayScript&) = delete;
    ReplayScript& operator=(const ReplayScript&) = delete;

    bool isOpen() const { return out_ != nullptr; }
    // The events of one frame, on the disk before this returns.
    void write(int frame, const std::vector<app::InputEvent>& events);
    // Adds comment lines at the end.
    void note(const std::string& text);

private:
    std::FILE* out_;
};

}  // namespace soak
