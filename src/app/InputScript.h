#pragma once
// Scripted input for headless runs: one event a line, "FRAME press X Y", "FRAME move X Y",
// "FRAME release X Y", "FRAME click X Y", "FRAME key CODE", "FRAME deactivate",
// "FRAME activate", with X and Y in stage pixels; '#' starts a comment, blank lines are
// skipped, and a UTF-8 byte order mark at the start is skipped. Events are delivered at the
// start of their frame, in the order of the file.
//
// A line may be at most MAX_LINE_BYTES long and a script at most MAX_SCRIPT_BYTES: a file
// that never ends (a device) or a huge line is refused as soon as it passes them, without
// being read whole. Error messages quote a short, visible prefix of a bad word.
#include <cstddef>
#include <istream>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/Stage.h"

namespace app {

struct InputEvent {
    enum class Kind { Press, Move, Release, Click, Key, Deactivate, Activate };
    Kind kind = Kind::Press;
    double x = 0;
    double y = 0;
    int keyCode = 0;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

class InputScript {
public:
    static constexpr std::size_t MAX_LINE_BYTES = 4096;
    static constexpr std::size_t MAX_SCRIPT_BYTES = 16 << 20;

    // Reads a script; the first malformed line is the error.
    static std::variant<InputScript, ScriptError> parse(std::istream& in);

    // The events of one frame (frames count from 1), in file order.
    const std::vector<InputEvent>& eventsOf(int frame) const;
    // Every frame that has events, in order, with its events.
    const std::map<int, std::vector<InputEvent>>& frames() const { return byFrame_; }
    // Sends the events of one frame to the stage.
    void deliver(int frame, platform::display::Stage& stage) const;

private:
    std::map<int, std::vector<InputEvent>> byFrame_;
};

// Sends one event to the stage, as a script delivers it.
void deliverEvent(const InputEvent& event, platform::display::Stage& stage);

// The script line of one event in a frame; parse() reads it back to the same event, the
// coordinates to the last bit.
std::string scriptLine(int frame, const InputEvent& event);

}  // namespace app
