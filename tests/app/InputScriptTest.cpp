#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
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
    spot->graphics().beginFill(0);
    spot->graphics().drawRect(12, 22, 8, 8);
    stage.addChild(spot);
    std::vector<std::string> heard;
    for (const char* type : {EventType::MOUSE_DOWN, EventType::MOUSE_OVER, EventType::MOUSE_UP, EventType::CLICK,
                             EventType::KEY_DOWN, EventType::ACTIVATE, EventType::DEACTIVATE}) {
        stage.addEventListener(type, [&heard](Event& e) {
            std::string line = e.type;
            if (auto* mouse = dynamic_cast<MouseEvent*>(&e)) {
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
    for (int frame = 1; frame <= 13; ++frame) {
        for (const InputEvent& e : script.eventsOf(frame)) read.emplace_back(frame, e);
    }
    ASSERT_EQ(read.size(), events.size()) << text;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& [frame, e] = events[i];
        EXPECT_EQ(read[i].first, frame) << text;
        EXPECT_EQ(read[i].second.kind, e.kind) << text;
        EXPECT_EQ(read[i].second.x, e.x) << text;
        EXPECT_EQ(read[i].second.y, e.y) << text;
        EXPECT_EQ(read[i].second.keyCode, e.keyCode) << text;
    }
}

}  // namespace
}  // namespace app
