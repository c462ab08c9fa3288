/*
 * Writes input events as script lines and notes as "# " comments, and does nothing if the file
 * could not be opened.
 */
#include "ReplayScript.h"

#include <sstream>

namespace soak {

ReplayScript::ReplayScript(const std::filesystem::path& file, const std::string& header)
    : out_(std::fopen(file.c_str(), "w")) {
    note(header);
}

ReplayScript::~ReplayScript() {
    if (out_) std::fclose(out_);
}

void ReplayScript::write(int frame, const std::vector<app::InputEvent>& events) {
    if (!out_ || events.empty()) return;
    for (const auto& event : events) std::fprintf(out_, "%s\n", app::scriptLine(frame, event).c_str());
    // Flushing hands the lines to the system, so they outlive a crash of this process.
    std::fflush(out_);
}

void ReplayScript::note(const std::string& text) {
    if (!out_) return;
    // Prefixing each line keeps multi-line text from being read as events.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) std::fprintf(out_, "# %s\n", line.c_str());
    std::fflush(out_);
}

}  // namespace soak
