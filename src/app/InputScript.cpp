/*
 * Turns script text into input events grouped by frame, and plays them on a stage. parse() pulls
 * length-limited lines, splits them into words and has parseLine() check them against kVerbs; the
 * first failure ends the reading with its line number. scriptLine() goes the other way through the
 * same table, so a verb's spelling and argument count are kept in one place. The frames sit in a
 * map, so the lines of a script need not be in frame order, while the events of one frame keep the
 * order in which they were read.
 */
#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "platform/debug/Quoted.h"

namespace app {
namespace {

using Kind = InputEvent::Kind;
using platform::debug::quoted;

struct Verb {
    const char* name;
    Kind kind;
    int arguments;  // 2: X Y; 1: key code; 0: none
};

// parseLine() finds a row by name and scriptLine() by kind. scriptLine() uses its row without a
// null test, so every Kind must have one here.
constexpr Verb kVerbs[] = {
    {"press", Kind::Press, 2},   {"move", Kind::Move, 2},         {"release", Kind::Release, 2},
    {"click", Kind::Click, 2},   {"key", Kind::Key, 1},           {"deactivate", Kind::Deactivate, 0},
    {"activate", Kind::Activate, 0},
};

// The number must fill the whole text: "12x", "+12", an empty text and a value outside the type's
// range all give nothing.
template <class Number>
std::optional<Number> number(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars also accepts "inf" and "nan", which are no use as coordinates.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

std::vector<std::string> words(const std::string& line) {
    // Without a '#', find() gives npos and substr() keeps the whole line. Splitting at white space
    // also drops the carriage return of a CRLF line end.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// The event of one line's words, or the reason it is malformed.
std::variant<std::pair<int, InputEvent>, std::string> parseLine(const std::vector<std::string>& w) {
    // Needs at least one word; parse() skips lines that have none.
    auto frame = number<int>(w[0]);
    if (!frame || *frame < 1) return "the frame must be a whole number from 1, not " + quoted(w[0]);
    if (w.size() < 2) return std::string("an event is missing after the frame");
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
        if (w[1] == v.name) verb = &v;
    }
    if (verb == nullptr) return "unknown event " + quoted(w[1]);
    // The frame and the event name are two words, so "5 click 10 20" has the right count: 4 = 2 +
    // 2.
    if (static_cast<int>(w.size()) != 2 + verb->arguments) {
        // Indexed by the argument count, so the order must stay 0, 1, 2.
        static const char* expected[] = {"no arguments", "a key code", "X and Y"};
        return quoted(w[1]) + " takes " + expected[verb->arguments];
    }
    InputEvent event;
    event.kind = verb->kind;
    if (verb->arguments == 2) {
        auto x = number<double>(w[2]);
        auto y = number<double>(w[3]);
        if (!x || !y) return "X and Y must be numbers, not " + quoted(w[2]) + " " + quoted(w[3]);
        event.x = *x;
        event.y = *y;
    } else if (verb->arguments == 1) {
        auto code = number<int>(w[2]);
        if (!code || *code < 0) return "the key code must be a whole number from 0, not " + quoted(w[2]);
        event.keyCode = *code;
    }
    return std::pair{*frame, event};
}

enum class LineRead { Line, End, TooLong };

// The next line without its end, read a piece at a time so that a line past `most` bytes is
// never held whole.
LineRead readLine(std::istream& in, std::string& line, std::size_t most, std::size_t& bytes) {
    line.clear();
    // Peeking tells the end of the input from an empty line: a final newline adds no extra line,
    // and a last line without a newline still counts.
    if (in.peek() == std::char_traits<char>::eof()) return LineRead::End;
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        ++bytes;
        if (c == '\n') return LineRead::Line;
        // Tested before the byte is added, so a line of exactly `most` bytes passes and one more
        // byte refuses it. The newline counts in `bytes` but not here.
        if (line.size() == most) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
    return LineRead::Line;
}

}  // namespace

std::variant<InputScript, ScriptError> InputScript::parse(std::istream& in) {
    InputScript script;
    int lineNumber = 0;
    std::size_t bytes = 0;
    std::string line;
    for (LineRead read; (read = readLine(in, line, MAX_LINE_BYTES, bytes)) != LineRead::End;) {
        ++lineNumber;
        if (read == LineRead::TooLong)
            return ScriptError{lineNumber, "the line is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes"};
        // The total is checked once a line, so the reading passes the limit by one length-limited
        // line at most.
        if (bytes > MAX_SCRIPT_BYTES)
            return ScriptError{lineNumber, "the script is longer than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes"};
        // Left in place, the mark would stick to the first frame number and make it malformed.
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const auto w = words(line);
        if (w.empty()) continue;
        auto parsed = parseLine(w);
        if (auto* reason = std::get_if<std::string>(&parsed)) return ScriptError{lineNumber, *reason};
        auto& [frame, event] = std::get<std::pair<int, InputEvent>>(parsed);
        script.byFrame_[frame].push_back(event);
    }
    return script;
}

const std::vector<InputEvent>& InputScript::eventsOf(int frame) const {
    // Shared by all frames without events, so that a reference can be returned for them too.
    static const std::vector<InputEvent> none;
    auto it = byFrame_.find(frame);
    return it == byFrame_.end() ? none : it->second;
}

void InputScript::deliver(int frame, platform::display::Stage& stage) const {
    for (const InputEvent& e : eventsOf(frame)) deliverEvent(e, stage);
}

void deliverEvent(const InputEvent& e, platform::display::Stage& stage) {
    switch (e.kind) {
        case Kind::Press: stage.pointerDown(e.x, e.y); break;
        case Kind::Move: stage.pointerMove(e.x, e.y); break;
        case Kind::Release: stage.pointerUp(e.x, e.y); break;
        // Both halves arrive in the same frame, with no move between them.
        case Kind::Click:
            stage.pointerDown(e.x, e.y);
            stage.pointerUp(e.x, e.y);
            break;
        case Kind::Key: stage.keyDown(e.keyCode); break;
        case Kind::Deactivate: stage.deactivate(); break;
        case Kind::Activate: stage.activate(); break;
    }
}

std::string scriptLine(int frame, const InputEvent& e) {
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
        if (v.kind == e.kind) verb = &v;
    }
    // Appended piece by piece: GCC 12 warns wrongly about chains of + on strings when it
    // optimises.
    std::string line = std::to_string(frame);
    line += ' ';
    line += verb->name;
    if (verb->arguments == 2) {
        // The shortest text that reads back as the same double.
        for (double value : {e.x, e.y}) {
            // The longest shortest form of a double has 24 characters, as in
            // -2.2250738585072014e-308, so 32 are enough.
            char text[32];
            auto [end, error] = std::to_chars(text, text + sizeof text, value);
            line += ' ';
            line.append(text, end);
        }
    } else if (verb->arguments == 1) {
        line += ' ';
        line += std::to_string(e.keyCode);
    }
    return line;
}

}  // namespace app
