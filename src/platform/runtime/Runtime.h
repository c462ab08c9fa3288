#pragma once
// The running state of one session of the game, made and torn down as a whole.
//
// A session (the headless runner's, the window's: app::Session) makes a runtime, which is the
// current one while it lives; everything the game keeps while it runs lives in it as a part,
// each in the file that uses it: the tweens and frame-delayed calls (tween::Engine::main), the
// stage's frame hooks, the clip and ENTER_FRAME registries, the random generator, the mixer,
// the native module, the stores, the screen size, the installed picture library, the debug,
// import and world trace sinks, the library loader's waiting completions, the live bitmap
// copies, the trace contributors and world dumper of the runner, its start-up clip and the
// bridge's singletons. Each part is made on its first use in the runtime and all are torn
// down with it, the newest first, while it is still current. A program that runs no session
// (a tool, a benchmark) uses the process's own runtime. Only the game's own thread uses a
// runtime; the art worker touches none of it.
//
// The statics that the game names (Main.main, Sounds.enabled, InstanceObject.contentList, the
// importer's statics, MyInterface.l) stay statics; keepPerRuntime() resets each with every
// runtime a session makes and gives back the value from before when that runtime ends.
//
// Not here: caches that are pure functions of their inputs (baked art and how far the shared
// art is baked, synthesized sounds, the picture library, the text measurer), which sessions
// may share; counters whose numbers only need to differ (listener ids, redraw serials, the
// bitmap change count, body and joint serials); and what belongs to the program rather than
// to a session (the game main() plugs in, the diagnostics switch).
#include <atomic>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::runtime {

class Runtime {
public:
    // A fresh runtime, current from now on; the one current before comes back when it ends.
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime: the newest one still alive, else the process's own.
    static Runtime& current();

    // This runtime's part of that type, made with its default constructor on first use.
    template <class Part>
    Part& part() {
        const std::size_t index = indexOf<Part>();
        if (index < parts_.size() && parts_[index].object) return *static_cast<Part*>(parts_[index].object);
        return *static_cast<Part*>(adopt(index, new Part(), [](void* p) { delete static_cast<Part*>(p); }));
    }

    // A variable that keepPerRuntime() keeps: sets it fresh and gives what puts it back.
    using Reset = std::function<std::function<void()>()>;
    static void addReset(Reset reset);

private:
    struct ProcessOwn {};
    explicit Runtime(ProcessOwn);

    struct Held {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
    };

    // A number of its own for every type of part, given on first use; the same in every runtime.
    template <class Part>
    static std::size_t indexOf() {
        static const std::size_t index = nextIndex_++;
        return index;
    }
    void* adopt(std::size_t index, void* object, void (*destroy)(void*));

    static inline std::atomic<std::size_t> nextIndex_{0};

    std::vector<Held> parts_;
    std::vector<std::size_t> made_;  // part indices in the order they were made
    std::vector<std::function<void()>> restores_;
    Runtime* previous_;
};

// Keeps a static of the game per runtime (see above). Call it once, from the file that
// defines the static, to initialise a namespace-scope constant.
template <class T>
bool keepPerRuntime(T& variable, std::type_identity_t<T> fresh) {
    Runtime::addReset([&variable, fresh]() -> std::function<void()> {
        auto before = std::exchange(variable, fresh);
        return [&variable, before = std::move(before)]() mutable { variable = std::move(before); };
    });
    return true;
}

}  // namespace platform::runtime
