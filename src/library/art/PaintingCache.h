#pragma once
// Paintings (an image is a painting at offset 0) kept by name within a budget of bytes, the
// least recently used leaving first; the last one kept stays, whatever its size.
#include <cstddef>
#include <list>
#include <map>
#include <string>

#include "library/art/Baked.h"

namespace library::art {

class PaintingCache {
public:
    explicit PaintingCache(std::size_t budget) : budget_(budget) {}

    // The painting kept under `name`, now the most recently used; null when there is none.
    const Painting* find(const std::string& name);
    bool holds(const std::string& name) const { return entries_.count(name) != 0; }
    // Keeps `painting` under `name` in place of any painting kept there.
    void keep(const std::string& name, Painting painting);
    void clear();
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }

private:
    struct Entry {
        Painting painting;
        std::size_t bytes;
        std::list<std::string>::iterator age;
    };
    std::size_t budget_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::list<std::string> ages_;  // most recent first
    std::size_t bytes_ = 0;
};

}  // namespace library::art
