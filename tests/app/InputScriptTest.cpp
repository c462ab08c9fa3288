#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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
    std::vector<std::string> heard;
    for (const char* type : {EventType::MOUSE_DOWN, EventType::MOUSE_MOVE, EventType::MOUSE_UP, EventType::CLICK,
                             EventType::KEY_DOWN, EventType::KEY_UP, EventType::ACTIVATE, EventType::DEACTIVATE}) {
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
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseDown 100 200", "mouseMove 155 250", "mouseDown 6000 4700",
                                               "mouseUp 6000 4700", "click 6000 4700", "deactivate"}));
    heard.clear();
    script.deliver(3, stage);
    script.deliver(4, stage);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown 82", "keyUp 82", "activate"}));
}

}  // namespace
}  // namespace app
