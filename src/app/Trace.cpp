/*
 * Keeps the trace's field contributors with the current runtime and builds each frame's record
 * from them. setContributor() edits the list in place, while record() sorts pointers to its
 * entries and calls them in the written order.
 */
#include "app/Trace.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace app::trace {
namespace {

struct Entry {
    std::string field;
    Contributor contributor;
};

std::vector<Entry> defaults() {
    return {{"screen", [] { return nlohmann::json("none"); }}};
}

// The current runtime's contributors.
struct Entries {
    std::vector<Entry> list = defaults();
};

std::vector<Entry>& entries() { return platform::runtime::Runtime::current().part<Entries>().list; }

// Position of a field in the written record: the known fields first, in their order.
std::size_t rank(const std::string& field) {
    auto it = std::ranges::find(kFields, field);
    // A name outside kFields gets 15, the array's size, and so sorts behind "saves" at 14.
    return static_cast<std::size_t>(it - kFields.begin());
}

}  // namespace

void setContributor(const std::string& field, Contributor contributor) {
    auto& list = entries();
    auto it = std::ranges::find(list, field, &Entry::field);
    if (!contributor) {
        if (it != list.end()) list.erase(it);
        return;
    }
    if (it != list.end()) {
        // Replacing in place keeps the field's position among those of equal rank.
        it->contributor = std::move(contributor);
        return;
    }
    list.push_back({field, std::move(contributor)});
}

void resetContributors() { entries() = defaults(); }

nlohmann::ordered_json record(int frame) {
    std::vector<const Entry*> ordered;
    // The pointers lead into the list itself, so a contributor must not add or remove fields while
    // it runs.
    for (const Entry& entry : entries()) {
        if (entry.field != "frame") ordered.push_back(&entry);
    }
    // Unknown names all rank equal; a stable sort keeps them in list order.
    std::ranges::stable_sort(ordered, {}, [](const Entry* e) { return rank(e->field); });
    nlohmann::ordered_json out;
    out["frame"] = frame;
    for (const Entry* entry : ordered) out[entry->field] = entry->contributor();
    return out;
}

}  // namespace app::trace
