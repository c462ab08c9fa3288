/*
 * Plays a timeline of frames, each with a list of children, a label and an optional script. Every
 * live clip is in a registry of the current runtime, and `advanceAll` steps each one. Ticks and
 * gotos meet in `enterFrame`, which sets the frame, swaps the timeline's children and then runs
 * scripts. Scripts may call gotos themselves or drop the clip, so nested entries are left to the
 * running loop, and a shared reference is held while scripts run.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"

namespace platform::display {

// The runtime's live clips, in creation order.
class ClipRegistry {
public:
    using List = SlotList<MovieClip, &MovieClip::registrySlot_>;
    static List& list() { return runtime::Runtime::current().part<List>(); }
};

namespace {
// A script chain of more gotos than this within one entry is cut off (two scripts that send
// the clip to each other's frame).
constexpr int MAX_SCRIPT_HOPS = 1000;
}  // namespace

MovieClip::MovieClip() { ClipRegistry::list().add(this); }

MovieClip::~MovieClip() { ClipRegistry::List::remove(this); }

void MovieClip::advanceAll() {
    ClipRegistry::list().forEach([](MovieClip* clip) {
        // Declared for each clip in turn, so a clip stays alive through its own step even if a
        // script drops the last other reference.
        std::shared_ptr<const DisplayObject> hold;
        if (clip->keepAlive(hold)) clip->advance();
    });
}

void MovieClip::addFrame(std::vector<std::shared_ptr<DisplayObject>> children, std::string label) {
    children.erase(std::remove(children.begin(), children.end(), nullptr), children.end());
    frames_.push_back({std::move(children), std::move(label), nullptr});
    // The playhead can already stand on the number that this frame gets, in which case its
    // children must appear at once.
    if (static_cast<int>(frames_.size()) == currentFrame_) showFrameChildren(currentFrame_);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > static_cast<int>(frames_.size())) return;
    frames_[frame - 1].script = std::move(script);
}

int MovieClip::totalFrames() const { return std::max(1, static_cast<int>(frames_.size())); }

// Searches back from the current frame to the nearest label: with labels on frames 1 and 5, frame
// 4 reports that of frame 1.
std::string MovieClip::currentLabel() const {
    for (int f = std::min(currentFrame_, static_cast<int>(frames_.size())); f >= 1; --f) {
        if (!frames_[f - 1].label.empty()) return frames_[f - 1].label;
    }
    return {};
}

std::string MovieClip::currentFrameLabel() const {
    if (currentFrame_ > static_cast<int>(frames_.size())) return {};
    return frames_[currentFrame_ - 1].label;
}

std::vector<std::pair<std::string, int>> MovieClip::labels() const {
    std::vector<std::pair<std::string, int>> out;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (!frames_[i].label.empty()) out.emplace_back(frames_[i].label, static_cast<int>(i) + 1);
    }
    return out;
}

// Returns a 1-based frame number, so 0 can mean that no frame matches. If a label occurs twice,
// the first frame wins.
int MovieClip::frameOfLabel(const std::string& label) const {
    if (label.empty()) return 0;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (frames_[i].label == label) return static_cast<int>(i) + 1;
    }
    return 0;
}

void MovieClip::gotoAndStop(int frame) {
    if (frame < 1 || frame > static_cast<int>(frames_.size())) return;
    playing_ = false;
    // Going to the frame already shown only changes the playing state; its children are not reset
    // and its script does not run again.
    if (frame != currentFrame_) enterFrame(frame);
}

void MovieClip::gotoAndStop(const std::string& label) {
    if (int frame = frameOfLabel(label)) gotoAndStop(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    if (frame < 1 || frame > static_cast<int>(frames_.size())) return;
    playing_ = true;
    if (frame != currentFrame_) enterFrame(frame);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    if (int frame = frameOfLabel(label)) gotoAndPlay(frame);
}

void MovieClip::advance() {
    std::shared_ptr<const DisplayObject> hold;
    if (!keepAlive(hold)) return;
    if (!frameEntered_) {
        // The first tick: frame 1's script, which the clip has not run yet.
        frameEntered_ = true;
        scriptPending_ = true;
        runScripts();
    }
    // Read after the first script, so a stop made there already holds for this tick. A single
    // frame does not loop, so its script is not repeated.
    if (!playing_ || frames_.size() <= 1) return;
    enterFrame(currentFrame_ >= static_cast<int>(frames_.size()) ? 1 : currentFrame_ + 1);
}

void MovieClip::enterFrame(int frame) {
    frameEntered_ = true;
    currentFrame_ = frame;
    // Children are swapped before the scripts run, so a script finds its own frame's children in
    // place.
    showFrameChildren(frame);
    scriptPending_ = true;
    runScripts();
    // The clip may be gone now: nothing of it is used after the scripts.
}

void MovieClip::runScripts() {
    if (runningScripts_) return;  // the running chain picks the new frame up
    std::shared_ptr<const DisplayObject> hold;
    if (!keepAlive(hold)) return;
    runningScripts_ = true;
    // If the script of frame 1 goes to frame 5, the nested call sets the frame and the pending
    // flag and returns. Frame 1's script then runs to its end, and the next round runs that of
    // frame 5.
    for (int hops = 0; scriptPending_ && hops < MAX_SCRIPT_HOPS; ++hops) {
        scriptPending_ = false;
        if (currentFrame_ > static_cast<int>(frames_.size())) break;
        // A copy: the script may replace itself.
        std::function<void()> script = frames_[currentFrame_ - 1].script;
        if (script) script();
    }
    // Matters when the chain was cut off: the leftover request is dropped and the clip stays on
    // the frame it reached.
    scriptPending_ = false;
    runningScripts_ = false;
}

void MovieClip::showFrameChildren(int frame) {
    if (frame < 1 || frame > static_cast<int>(frames_.size())) return;
    // A copy with references of its own, so the list and its children stay valid whatever the
    // calls below do to `frames_`.
    const std::vector<std::shared_ptr<DisplayObject>> wanted = frames_[frame - 1].children;
    // Frames with the same children leave the display list alone, including any reordering done by
    // code.
    if (wanted == timelineChildren_) return;
    std::vector<std::shared_ptr<DisplayObject>> leaving;
    for (const auto& child : timelineChildren_) {
        if (std::find(wanted.begin(), wanted.end(), child) == wanted.end()) leaving.push_back(child);
    }
    timelineChildren_ = wanted;
    for (const auto& child : leaving) {
        // Only children still in this clip are removed; one that code has moved to another parent
        // stays there.
        if (child->parent() == this) removeChild(child.get());
    }
    // Timeline children take the lowest places in frame order, below those added by code. `index`
    // advances only for children placed here: if B of A, B, C lives elsewhere, A gets 0 and C gets
    // 1.
    int index = 0;
    for (const auto& child : wanted) {
        if (child->parent() == this) {
            setChildIndex(child, std::min(index, numChildren() - 1));
        } else if (!child->parent()) {
            addChildAt(child, std::min(index, numChildren()));
        } else {
            continue;  // code took it elsewhere: leave it there
        }
        index++;
    }
}

}  // namespace platform::display
