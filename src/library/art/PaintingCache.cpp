/*
 * Pairs a map of paintings with a list of their names in order of use. Each entry holds its own
 * place in that list, so the two change together, and bytes_ stays the sum of the entries' sizes.
 */
#include "library/art/PaintingCache.h"

namespace library::art {

const Painting* PaintingCache::find(const std::string& name) {
    auto found = entries_.find(name);
    if (found == entries_.end()) return nullptr;
    ages_.erase(found->second.age);
    ages_.push_front(name);
    found->second.age = ages_.begin();
    return &found->second.painting;
}

void PaintingCache::keep(const std::string& name, Painting painting) {
    if (auto found = entries_.find(name); found != entries_.end()) {
        bytes_ -= found->second.bytes;
        ages_.erase(found->second.age);
        entries_.erase(found);
    }
    cairo_surface_t* raw = painting.picture.get();
    const std::size_t size = static_cast<std::size_t>(cairo_image_surface_get_stride(raw)) *
                             static_cast<std::size_t>(cairo_image_surface_get_height(raw));
    ages_.push_front(name);
    entries_.emplace(name, Entry{std::move(painting), size, ages_.begin()});
    bytes_ += size;
    // The newcomer is at the front and the loop stops at one name, so it stays even when it alone
    // exceeds the budget.
    while (bytes_ > budget_ && ages_.size() > 1) {
        auto oldest = entries_.find(ages_.back());
        bytes_ -= oldest->second.bytes;
        entries_.erase(oldest);
        ages_.pop_back();
    }
}

void PaintingCache::clear() {
    entries_.clear();
    ages_.clear();
    bytes_ = 0;
}

}  // namespace library::art
