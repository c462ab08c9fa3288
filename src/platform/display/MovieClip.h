#pragma once
// A sprite with a timeline of frames, numbered from 1.
//
// Each frame lists the children the timeline shows on it; an instance listed in consecutive
// frames stays the same object across them. Children added by code (addChild) stay above the
// timeline's children. A frame's script runs when the frame is entered, by advancing or by a
// goto, before the frame is drawn; a goto to the frame the clip is on enters nothing. A new clip
// stands on frame 1 without having entered it: a script set for frame 1 runs at the clip's
// first tick, just before it advances (unless a goto left frame 1 before). A script may stop
// the clip, go to another frame (whose script then runs after it returns) or remove the clip
// from its parent, also when that drops the clip's last owner.
//
// A new clip is on frame 1 and playing. Every live playing clip, on the stage or not,
// advances one frame on each frame tick (Stage::enterFrame), after the last frame back to
// frame 1; a clip created during a tick first advances on the next one. A clip of one frame
// never advances. Unknown labels and frame numbers out of range are ignored.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/SlotList.h"
#include "platform/display/Sprite.h"

namespace platform::display {

class MovieClip : public Sprite {
public:
    MovieClip();
    ~MovieClip() override;

    // Appends a frame showing `children` (bottom first), optionally labelled.
    void addFrame(std::vector<std::shared_ptr<DisplayObject>> children, std::string label = "");
    // Sets (replaces) the script of a frame; runs when the frame is entered from then on.
    void addFrameScript(int frame, std::function<void()> script);

    // At least 1.
    int totalFrames() const;
    int currentFrame() const { return currentFrame_; }
    // The label of the current frame, or of the nearest labelled frame before it; empty if none.
    std::string currentLabel() const;
    // The label of the current frame itself, or empty.
    std::string currentFrameLabel() const;
    // (label, frame) in frame order.
    std::vector<std::pair<std::string, int>> labels() const;

    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    // One frame tick of this clip: advances it when playing. Stage::enterFrame calls it.
    void advance();
    // Advances every live playing clip created before this call, in creation order.
    static void advanceAll();

private:
    struct Frame {
        std::vector<std::shared_ptr<DisplayObject>> children;
        std::string label;
        std::function<void()> script;
    };
    int frameOfLabel(const std::string& label) const;
    void enterFrame(int frame);
    void showFrameChildren(int frame);
    void runScripts();

    std::vector<Frame> frames_;
    std::vector<std::shared_ptr<DisplayObject>> timelineChildren_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool scriptPending_ = false;
    bool runningScripts_ = false;
    bool frameEntered_ = false;
    SlotPlace registrySlot_;

    friend class ClipRegistry;
};

}  // namespace platform::display
