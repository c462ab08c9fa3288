#pragma once
// Tweens of numeric properties and frame-delayed calls, stepped once per frame.
//
// Frame counting. Every step() is one frame. Something added before a step counts that step as
// its first frame; something added while a step runs (from a callback) counts the next one.
// On the stage the engine steps from a frame hook, in phase 2 of Stage::enterFrame (after the
// clips have advanced and run their frame scripts, before the ENTER_FRAME listeners), so a call
// made from an input event, a frame script or outside the frame counts the coming step 2 as its
// first frame, and one made from a frame hook or an ENTER_FRAME listener counts the next frame.
//
// Within a step, tweens advance and calls run in the order they were added. A tween's
// completion callback runs in the frame in which it reaches its end value.
//
// - A tween of n frames reaches its end value exactly on its n-th frame (after its delay).
// - A frame-delayed call of n frames runs on its (n + 1)-th frame, never at once. It cannot be
//   cancelled; it does nothing once its owner is gone or reset. An exception thrown by a call or
//   a completion callback is written to standard error as one line and swallowed.
// - A newer tween of a property replaces a running (or delayed) tween of the same property on
//   the same target; that tween's other properties go on. A tween left without properties ends
//   without its completion callback. A tween whose target has expired ends silently.
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/tween/Owner.h"

namespace platform::tween {

using Callback = std::function<void()>;

// A callback that calls fn with copies of args.
template <class Fn, class... Args>
Callback callWith(Fn fn, Args... args) {
    return [fn = std::move(fn), tuple = std::make_tuple(std::move(args)...)]() mutable {
        std::apply(fn, tuple);
    };
}

// One numeric property of a target, read and written through accessors.
struct Property {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
};

struct Channel {
    Property property;
    double to = 0;
};

struct TweenOptions {
    double time = 0;                  // duration, in frames or seconds
    bool useFrames = false;           // false: time and delay are in seconds
    std::string transition = "linear";
    double delay = 0;
    Callback onComplete;
};

class Engine {
public:
    static constexpr double kDefaultFrameRate = 40;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current runtime's engine, the one the game uses; the application steps it from the stage.
    static Engine& main();

    // Frames per second, for tweens timed in seconds.
    void setFrameRate(double framesPerSecond);
    double frameRate() const { return frameRate_; }

    // Tweens the channels of target. The target only identifies the tween and tells when it is
    // gone; the channels' accessors are used only while it is alive. Throws std::invalid_argument
    // for an unknown transition.
    void addTween(std::weak_ptr<const void> target, std::vector<Channel> channels,
                  const TweenOptions& options);

    // Runs call on the (frames + 1)-th frame from now, while owner lives and is not reset.
    void addTimeout(const Owner& owner, int frames, Callback call);
    // A call that belongs to the application itself and always runs.
    void addTimeout(int frames, Callback call);

    template <class Fn, class A, class... Args>
        requires std::invocable<Fn, A, Args...>
    void addTimeout(const Owner& owner, int frames, Fn fn, A first, Args... rest) {
        addTimeout(owner, frames, callWith(std::move(fn), std::move(first), std::move(rest)...));
    }
    template <class Fn, class A, class... Args>
        requires std::invocable<Fn, A, Args...>
    void addTimeout(int frames, Fn fn, A first, Args... rest) {
        addTimeout(frames, callWith(std::move(fn), std::move(first), std::move(rest)...));
    }

    // Advances everything by one frame.
    void step();

    // Whether a tween of this property of target is running or waiting for its delay.
    bool isTweening(const void* target, std::string_view property) const;
    // Drops every tween and pending call (between test cases, for instance).
    void clear();

    std::uint64_t frame() const { return steps_; }

private:
    struct Item;
    void add(std::unique_ptr<Item> item);
    void dropProperties(const void* target, const std::vector<Channel>& channels);
    void advanceTween(Item& item);
    void runCall(Item& item);

    std::vector<std::unique_ptr<Item>> items_;
    std::uint64_t steps_ = 0;
    bool stepping_ = false;
    double frameRate_ = kDefaultFrameRate;
};

// Reports an exception thrown by a callback among our diagnostics (quiet unless asked for).
void reportCallbackError(std::string_view where, const std::exception_ptr& error);

}  // namespace platform::tween
