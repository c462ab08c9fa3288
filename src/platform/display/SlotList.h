#pragma once
// A process-wide list of objects visited once per frame tick, in the order they joined.
// Objects may join and leave while the list is visited: one that joins is visited from the
// next visit on, one that leaves is not visited afterwards. Each object keeps its slot index
// (as a long, -1 when absent), which `Slot` gives access to.
#include <cstddef>
#include <vector>

namespace platform::display {

template <class T, long T::*Slot>
class SlotList {
public:
    void add(T* object) {
        if (object->*Slot >= 0) return;
        object->*Slot = static_cast<long>(slots_.size());
        slots_.push_back(object);
    }
    void remove(T* object) {
        long slot = object->*Slot;
        if (slot < 0) return;
        slots_[static_cast<std::size_t>(slot)] = nullptr;
        object->*Slot = -1;
        holes_ = true;
        compact();
    }
    // Calls visit(T*) for every object that was present when the visit began and still is.
    template <class Visit>
    void forEach(Visit visit) {
        ++visiting_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* object = slots_[i]) visit(object);
        }
        --visiting_;
        compact();
    }

private:
    void compact() {
        if (visiting_ > 0 || !holes_) return;
        std::size_t kept = 0;
        for (T* object : slots_) {
            if (!object) continue;
            object->*Slot = static_cast<long>(kept);
            slots_[kept++] = object;
        }
        slots_.resize(kept);
        holes_ = false;
    }

    std::vector<T*> slots_;
    int visiting_ = 0;
    bool holes_ = false;
};

}  // namespace platform::display
