/*
 * Keeps tweens and delayed calls in one list and advances them by one frame per step(). Adding an
 * item stamps it with the next step's number, and its delay, progress or due frame is measured
 * from there. Items are only marked dead while a step runs and are erased at its end, because
 * callbacks may add tweens, replace them or clear the engine in the middle of the loop. Exceptions
 * from callbacks are reported and do not stop the other items.
 */
#include "platform/tween/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/debug/Diagnostics.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Transition.h"

namespace platform::tween {
namespace {

// A finished tween is one whose elapsed part rounds to the whole.
constexpr double kEndTolerance = 1e-9;

// NaN, infinite and negative times all become 0, meaning no delay or an immediate finish.
double nonNegative(double value) { return std::isfinite(value) && value > 0 ? value : 0; }

}  // namespace

struct Engine::Item {
    std::uint64_t firstFrame = 0;  // the step that counts as this item's first frame
    bool dead = false;
    Callback callback;             // completion callback, or the delayed call itself

    // A frame-delayed call.
    bool isCall = false;
    // Needed beside owner because an empty weak pointer also counts as expired; without it a call
    // with no owner would never run.
    bool owned = false;
    std::weak_ptr<const void> owner;
    // Holds the plain frame count until add() turns it into a step number.
    std::uint64_t dueFrame = 0;

    // A tween.
    std::weak_ptr<const void> target;
    // The target's address, compared to find tweens of the same object without locking target.
    const void* targetKey = nullptr;
    std::vector<Channel> channels;
    // Start values, parallel to channels once started is true and empty before that.
    std::vector<double> from;
    bool started = false;
    double delayFrames = 0;
    double durationFrames = 0;
    Transition transition = nullptr;
};

Engine::Engine() = default;
Engine::~Engine() = default;

Engine& Engine::main() { return runtime::Runtime::current().part<Engine>(); }

void Engine::setFrameRate(double framesPerSecond) {
    if (!std::isfinite(framesPerSecond) || framesPerSecond <= 0) {
        throw std::invalid_argument("frame rate must be positive");
    }
    frameRate_ = framesPerSecond;
}

void Engine::addTween(std::weak_ptr<const void> target, std::vector<Channel> channels,
                      const TweenOptions& options) {
    auto item = std::make_unique<Item>();
    // Looked up first, so an unknown transition throws before any running tween loses a property.
    item->transition = transitionNamed(options.transition);
    // Seconds become frames at the rate in force now: 0.5 seconds at 40 frames per second is 20
    // frames. A later setFrameRate() does not alter this tween.
    const double scale = options.useFrames ? 1.0 : frameRate_;
    item->delayFrames = nonNegative(options.delay) * scale;
    item->durationFrames = nonNegative(options.time) * scale;
    item->targetKey = target.lock().get();
    if (item->targetKey == nullptr) return;  // nothing left to tween
    item->target = std::move(target);
    item->callback = options.onComplete;
    // Must come before add(), or the new tween would find itself and drop its own channels.
    dropProperties(item->targetKey, channels);
    item->channels = std::move(channels);
    add(std::move(item));
}

void Engine::addTimeout(const Owner& owner, int frames, Callback call) {
    auto item = std::make_unique<Item>();
    item->isCall = true;
    item->owned = true;
    item->owner = owner.token();
    item->callback = std::move(call);
    item->dueFrame = static_cast<std::uint64_t>(std::max(frames, 0));
    add(std::move(item));
}

void Engine::addTimeout(int frames, Callback call) {
    auto item = std::make_unique<Item>();
    item->isCall = true;
    item->callback = std::move(call);
    item->dueFrame = static_cast<std::uint64_t>(std::max(frames, 0));
    add(std::move(item));
}

void Engine::add(std::unique_ptr<Item> item) {
    item->firstFrame = steps_ + 1;
    // With 10 steps done, a call of 2 frames gets firstFrame 11 and dueFrame 13, so it runs on the
    // third step from now.
    if (item->isCall) item->dueFrame += item->firstFrame;
    items_.push_back(std::move(item));
}

void Engine::dropProperties(const void* target, const std::vector<Channel>& channels) {
    for (auto& item : items_) {
        if (item->dead || item->isCall || item->targetKey != target) continue;
        // Walks backwards so that erasing one channel does not shift those still to be checked.
        for (std::size_t i = item->channels.size(); i-- > 0;) {
            const bool replaced = std::ranges::any_of(channels, [&](const Channel& c) {
                return c.property.name == item->channels[i].property.name;
            });
            if (!replaced) continue;
            item->channels.erase(item->channels.begin() + static_cast<std::ptrdiff_t>(i));
            // from must lose the same index, or the remaining channels would start from each
            // other's values.
            if (item->started) item->from.erase(item->from.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Marked rather than erased, as this may run from a callback while step() is walking the
        // list.
        if (item->channels.empty()) item->dead = true;
    }
}

void Engine::step() {
    ++steps_;
    stepping_ = true;
    // Items added by callbacks land at the end and start counting with the next step.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = *items_[i];
        if (item.dead || item.firstFrame > steps_) continue;
        if (item.isCall) {
            runCall(item);
        } else {
            advanceTween(item);
        }
    }
    stepping_ = false;
    std::erase_if(items_, [](const std::unique_ptr<Item>& item) { return item->dead; });
}

void Engine::advanceTween(Item& item) {
    // Held to the end of the function, so the target cannot be destroyed by a setter or the
    // completion callback while in use.
    auto alive = item.target.lock();
    if (!alive || alive.get() != item.targetKey) {
        item.dead = true;
        return;
    }
    // The first frame counts as 1. With a delay of 2 frames elapsed runs -1, 0, 1, so movement
    // begins on the third step.
    const double elapsed = static_cast<double>(steps_ - item.firstFrame + 1) - item.delayFrames;
    if (elapsed <= 0) return;
    if (!item.started) {
        item.started = true;
        item.from.clear();
        // Start values are read when the delay is over, so changes made to the target while
        // waiting are respected.
        for (const auto& channel : item.channels) item.from.push_back(channel.property.get());
    }
    const double part = item.durationFrames > 0 ? elapsed / item.durationFrames : 1.0;
    // The tolerance keeps rounding in a duration converted from seconds from costing an extra
    // frame. A duration of 2.5 frames gives parts 0.4, 0.8 and 1.2, and ends on the third.
    const bool finished = part >= 1.0 - kEndTolerance;
    const double eased = finished ? 1.0 : item.transition(part);
    for (std::size_t c = 0; c < item.channels.size(); ++c) {
        const Channel& channel = item.channels[c];
        // The last frame sets the end value itself, free of interpolation error.
        const double value = finished ? channel.to : item.from[c] + (channel.to - item.from[c]) * eased;
        channel.property.set(value);
    }
    if (!finished) return;
    // Set before the callback, so that isTweening() already says no inside it and a new tween
    // started there is not matched against this one.
    item.dead = true;
    if (!item.callback) return;
    Callback callback = std::move(item.callback);
    try {
        callback();
    } catch (...) {
        reportCallbackError("a tween's completion callback", std::current_exception());
    }
}

void Engine::runCall(Item& item) {
    if (item.dueFrame > steps_) return;
    // Marked before the owner check, so a call whose owner is gone is discarded as well.
    item.dead = true;
    if (item.owned && item.owner.expired()) return;
    Callback callback = std::move(item.callback);
    try {
        if (callback) callback();
    } catch (...) {
        reportCallbackError("a frame-delayed call", std::current_exception());
    }
}

bool Engine::isTweening(const void* target, std::string_view property) const {
    return std::ranges::any_of(items_, [&](const std::unique_ptr<Item>& item) {
        return !item->dead && !item->isCall && item->targetKey == target &&
               !item->target.expired() &&
               std::ranges::any_of(item->channels, [&](const Channel& c) { return c.property.name == property; });
    });
}

void Engine::clear() {
    if (!stepping_) {
        items_.clear();
        return;
    }
    // The loop in step() still refers to these items, so they cannot be freed here. Items added
    // later in the same callback are not marked and survive.
    for (auto& item : items_) item->dead = true;  // the running step drops them at its end
}

void reportCallbackError(std::string_view where, const std::exception_ptr& error) {
    std::string what = "unknown error";
    try {
        // Rethrowing is how the message is recovered; error must hold an exception. One not
        // derived from std::exception keeps the text "unknown error".
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    debug::diagnostic("tween: error in " + std::string(where) + ": " + what);
}

}  // namespace platform::tween
