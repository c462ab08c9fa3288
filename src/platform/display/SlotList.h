#pragma once
// A list of objects visited once per frame tick, in the order they joined; each runtime keeps
// its own (see platform/runtime/Runtime.h). Objects may join and leave while the list is
// visited: one that joins is visited from the next visit on, one that leaves is not visited
// afterwards. Each object keeps its place (`Place`): the list it is in and its index there.
// An object leaves the list it is in, whichever runtime is current; a list that goes first
// leaves its objects in none.
#include <cstddef>
#include <vector>

namespace platform::display {

struct SlotPlace {
    const void* list = nullptr;
    long index = -1;
};

template <class T, SlotPlace T::*Place>
class SlotList {
public:
    SlotList() = default;
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;
    ~SlotList() {
        for (T* object : slots_) {
            if (object) object->*Place = {};
        }
    }

    // Joins this list, unless the object is in one already.
    void add(T* object) {
        if ((object->*Place).list) return;
        object->*Place = {this, static_cast<long>(slots_.size())};
        slots_.push_back(object);
    }
    // Leaves the list the object is in, if any.
    static void remove(T* object) {
        SlotPlace& place = object->*Place;
        if (!place.list) return;
        auto* list = static_cast<SlotList*>(const_cast<void*>(place.list));
        list->slots_[static_cast<std::size_t>(place.index)] = nullptr;
        place = {};
        list->holes_ = true;
        list->compact();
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
            (object->*Place).index = static_cast<long>(kept);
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
