#pragma once
// A place in the order a stage paints its tree: what lies before it is painted first.
//
// The place is a path down from the stage: at each step, the children of `container` before
// `index` lie wholly before the place; when another step follows, `child` (the child at
// `index`) is the next step's container, whose own content lies before the place too. No
// steps: the place before the stage itself, with nothing before it.
#include <cstddef>
#include <vector>

namespace platform::display {

class DisplayObject;
class DisplayObjectContainer;

struct PaintPlace {
    struct Step {
        const DisplayObjectContainer* container = nullptr;
        std::size_t index = 0;
        // The child at `index` when the place was taken (null past the last child).
        const DisplayObject* child = nullptr;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps;

    bool operator==(const PaintPlace&) const = default;
    // Whether `a` comes before `b`, or on the way to it (the place of an object whose own
    // content or transform lies before `b`): a change there reaches what `b` keeps before it.
    // Steps through different containers count as before.
    static bool reaches(const PaintPlace& a, const PaintPlace& b) {
        const std::size_t common = a.steps.size() < b.steps.size() ? a.steps.size() : b.steps.size();
        for (std::size_t k = 0; k < common; ++k) {
            const Step& x = a.steps[k];
            const Step& y = b.steps[k];
            if (x.container != y.container || x.index < y.index) return true;
            if (x.index == y.index && x.child != y.child) return true;
            if (x.index > y.index) return false;
        }
        return a.steps.size() < b.steps.size();
    }
};

}  // namespace platform::display
