#pragma once
// A stage of a test's own with the picture library, the tween engine stepped from its frames
// and a sound recorder in place of the speakers; everything is put back when it goes.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/display/Stage.h"

namespace platform::audio {
class RecordingMixer;
}

namespace script::gameplay::testing {

class TestStage {
public:
    TestStage();
    ~TestStage();
    TestStage(const TestStage&) = delete;
    TestStage& operator=(const TestStage&) = delete;

    platform::display::Stage& stage() { return *stage_; }
    // n frame ticks.
    void frames(int n = 1);
    // The names of the sounds started since the last call.
    std::vector<std::string> sounds();

private:
    std::shared_ptr<platform::display::Stage> stage_;
    platform::display::ListenerId hook_ = 0;
    platform::audio::RecordingMixer* recorder_ = nullptr;
    std::unique_ptr<platform::audio::Mixer> previousMixer_;
};

}  // namespace script::gameplay::testing
