/*
 * Checks the text format of input scripts from both sides: what a parsed script delivers to a
 * stage, and what the parser refuses. InputScript::parse yields either a script or a ScriptError,
 * so each test settles which one it holds before taking it out. Written events must survive the
 * way through text unchanged, and a source without an end must be given up at the size limits.
 */
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace app {
namespace {

using platform::display::Event;
using platform::display::EventType;
using platform::display::KeyboardEvent;
using platform::display::MouseEvent;

TEST(InputScriptTest, EventsReachTheStageAtTheirFrameInFileOrder) {
    // The line for frame 3 stands before those for frame 2: the frame decides when an event is
    // delivered, and the order in the file counts only within one frame.
    std::istringstream text(
        "3 key 82\n"
        "2 press 10 20   # start of a drag\n"
        "2 move 15.5 25\n"
        "2 click 600 470\n"
        "2 deactivate\n"
        "4 activate\n");
    auto parsed = InputScript::parse(text);
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed));
    const auto& script = std::get<InputScript>(parsed);

    platform::display::Stage stage;
    // A spot that the move reaches and the press before it does not: the pointer comes over the
    // stage, then over the spot, then over the stage again.
    auto spot = std::make_shared<platform::display::Sprite>();
    // The filled square spans x 12 to 20 and y 22 to 30. The press at 10 20 misses it, the move to
    // 15.5 25 hits it, and the click at 600 470 is outside again.
    spot->graphics().beginFill(0);
    spot->graphics().drawRect(12, 22, 8, 8);
    stage.addChild(spot);
    std::vector<std::string> heard;
    for (const char* type : {EventType::MOUSE_DOWN, EventType::MOUSE_OVER, EventType::MOUSE_UP, EventType::CLICK,
                             EventType::KEY_DOWN, EventType::ACTIVATE, EventType::DEACTIVATE}) {
        stage.addEventListener(type, [&heard](Event& e) {
            std::string line = e.type;
            if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) {
                // Tenths of a pixel as whole numbers keep the half of 15.5 visible, as 155,
                // without depending on how a double is printed.
                line += " " + std::to_string(static_cast<int>(mouse->stageX * 10)) + " " +
                        std::to_string(static_cast<int>(mouse->stageY * 10));
            }
            if (auto* key = dynamic_cast<KeyboardEvent*>(&e)) line += " " + std::to_string(key->keyCode);
            heard.push_back(line);
        });
    }
    script.deliver(1, stage);
    EXPECT_TRUE(heard.empty());
    script.deliver(2, stage);
    // The first press also brings the pointer over the stage, so a mouseOver comes before its
    // mouseDown. The move shows up only through the mouseOver of the spot, as mouse moves are not
    // listened for. The click brings its own change of place, then down, up and click.
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseOver 100 200", "mouseDown 100 200", "mouseOver 155 250",
                                               "mouseOver 6000 4700", "mouseDown 6000 4700", "mouseUp 6000 4700",
                                               "click 6000 4700", "deactivate"}));
    heard.clear();
    script.deliver(3, stage);
    script.deliver(4, stage);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown 82", "activate"}));
}

// A tool that makes input writes it as script lines (the soak writes the input of a failed
// run so that the runner replays it): every event reads back as itself, the pointer's
// coordinates to the last bit, also those of a point computed from the game's own geometry.
TEST(InputScriptTest, WrittenLinesReadBackAsTheSameEvents) {
    using Kind = InputEvent::Kind;
    // The coordinates are ones that rounded output would spoil: 0.1 + 0.2 is not the double 0.3,
    // and 479.99999999999994 is the last double below 480. The frames ascend because the events
    // are read back frame by frame and compared by position.
    const std::vector<std::pair<int, InputEvent>> events = {
        {7, {Kind::Press, 101.30000000000001, 0.1 + 0.2, 0}},
        {7, {Kind::Move, -3.5e-7, 479.99999999999994, 0}},
        {8, {Kind::Release, 640, 1e300, 0}},
        {9, {Kind::Click, 514, 114, 0}},
        {9, {Kind::Key, 0, 0, 82}},
        {12, {Kind::Deactivate, 0, 0, 0}},
        {13, {Kind::Activate, 0, 0, 0}},
    };
    std::string text;
    for (const auto& [frame, event] : events) text += scriptLine(frame, event) + "\n";
    std::istringstream in(text);
    auto parsed = InputScript::parse(in);
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << text;
    const auto& script = std::get<InputScript>(parsed);

    std::vector<std::pair<int, InputEvent>> read;
    // Frame 13 is the last one in the list above; an event added on a later frame needs a higher
    // bound here.
    for (int frame = 1; frame <= 13; ++frame) {
        for (const InputEvent& e : script.eventsOf(frame)) read.emplace_back(frame, e);
    }
    ASSERT_EQ(read.size(), events.size()) << text;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& [frame, e] = events[i];
        EXPECT_EQ(read[i].first, frame) << text;
        EXPECT_EQ(read[i].second.kind, e.kind) << text;
        // Exact equality on purpose: a tolerance would hide a lost last bit.
        EXPECT_EQ(read[i].second.x, e.x) << text;
        EXPECT_EQ(read[i].second.y, e.y) << text;
        EXPECT_EQ(read[i].second.keyCode, e.keyCode) << text;
    }
}

// Endless text, as a device or a pipe that never closes gives: `line` again and again.
class EndlessText : public std::streambuf {
public:
    // Whole lines are added until the buffer holds at least 64 KiB, so that it can be repeated
    // without cutting a line. An empty line adds nothing and would loop forever, hence the first
    // condition.
    explicit EndlessText(const std::string& line) {
        while (!line.empty() && buffer_.size() < 64 * 1024) buffer_ += line;
    }
    // Bytes handed out so far, counted by whole buffers and not by what the reader has taken from
    // them.
    std::size_t served = 0;

protected:
    // Hands out the same buffer again and never reports an end, so only the parser's own limits
    // can stop the reading.
    int_type underflow() override {
        served += buffer_.size();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::string buffer_;
};

struct Refused {
    const char* label;
    std::string text;  // empty: endless text of `endless`
    std::string endless;
    int line;
    std::string says;
};

void PrintTo(const Refused& c, std::ostream* out) { *out << c.label; }

class RefusedScript : public ::testing::TestWithParam<Refused> {};

// A script past its limits is refused as soon as it passes them, and a bad word is quoted by a
// short prefix that shows what is invisible.
TEST_P(RefusedScript, SaysWhyInAShortLine) {
    const Refused& c = GetParam();
    EndlessText endless(c.endless);
    std::istringstream finite(c.text);
    // The finite cases leave the endless source untouched: its count stays 0, and the bound on it
    // below matters only for the cases with empty text.
    std::istream in(c.text.empty() ? static_cast<std::streambuf*>(&endless) : finite.rdbuf());
    auto parsed = InputScript::parse(in);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
    const auto& error = std::get<ScriptError>(parsed);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.message, c.says);
    // The 64 KiB on top make room for the buffer that was being read when the limit was passed,
    // since it is counted whole.
    EXPECT_LE(endless.served, InputScript::MAX_SCRIPT_BYTES + 64 * 1024) << "read no further than the limit";
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RefusedScript,
    ::testing::Values(
        Refused{"lineTooLong", "1 press 1 1\n2 move 1 1 #" + std::string(InputScript::MAX_LINE_BYTES, 'x') + "\n", "", 2,
                "the line is longer than 4096 bytes"},
        Refused{"lineThatNeverEnds", "", std::string(1, '\0'), 1, "the line is longer than 4096 bytes"},
        Refused{"scriptThatNeverEnds", "", "# a comment line that comes again and again\n", 381'301,
                "the script is longer than 16777216 bytes"},
        Refused{"hugeWord", "1 " + std::string(3000, 'z') + "\n", "", 1,
                "unknown event \"zzzzzzzzzzzzzzzzzzzzzzzz\"..."},
        Refused{"invisibleBytes", "1 press \x01\x7f 2\n", "", 1, "X and Y must be numbers, not \"\\x01\\x7f\" \"2\""},
        Refused{"markAfterTheFirstLine", "1 key 82\n\xEF\xBB\xBF" "2 key 82\n", "", 2,
                "the frame must be a whole number from 1, not \"\\xef\\xbb\\xbf2\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(InputScriptTest, AByteOrderMarkAtTheStartAndLinesUpToTheLimitAreRead) {
    // The part before the x's has 12 characters, so the line is exactly MAX_LINE_BYTES long, the
    // greatest length accepted.
    const std::string longest = "2 move 1 1 #" + std::string(InputScript::MAX_LINE_BYTES - 12, 'x');
    // The first line ends with a carriage return and a line feed, which must not become part of
    // the key code.
    std::istringstream in("\xEF\xBB\xBF" "1 key 82\r\n" + longest + "\n3 release 5 6");
    auto parsed = InputScript::parse(in);
    // The message is built only when the check fails; on a parsed script, std::get<ScriptError>
    // would throw.
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << std::get<ScriptError>(parsed).message;
    const auto& script = std::get<InputScript>(parsed);
    ASSERT_EQ(script.eventsOf(1).size(), 1u);
    EXPECT_EQ(script.eventsOf(1)[0].keyCode, 82);
    EXPECT_EQ(script.eventsOf(2).size(), 1u);
    ASSERT_EQ(script.eventsOf(3).size(), 1u) << "a last line without its end";
    EXPECT_EQ(script.eventsOf(3)[0].y, 6);
}

}  // namespace
}  // namespace app
