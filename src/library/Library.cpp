/*
 * Maps symbol names to factories and keeps the one library that the free functions share. create()
 * runs the factory again on each call, and an unknown name gives nullptr.
 */
#include "library/Library.h"

#include "library/Register.h"

namespace library {

// For the shared library this runs while the static in theLibrary() is being initialized, so
// registration must use the reference it is given: calling pictures() from it would re-enter that
// initialization.
PictureLibrary::PictureLibrary() { registerAll(*this); }

std::shared_ptr<platform::display::DisplayObject> PictureLibrary::create(std::string_view name) const {
    auto found = symbols_.find(name);
    if (found == symbols_.end()) return nullptr;
    return found->second();
}

bool PictureLibrary::has(std::string_view name) const { return symbols_.find(name) != symbols_.end(); }

std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(symbols_.size());
    for (const auto& entry : symbols_) out.push_back(entry.first);
    return out;
}

void PictureLibrary::add(std::string name, Factory make) { symbols_[std::move(name)] = std::move(make); }

const pugi::xml_document* PictureLibrary::levelDocument(int level) const {
    // One load of the atomic, so that the test and the call use the same pointer even if another
    // thread replaces it in between.
    const LevelDocuments documents = documents_;
    return documents ? documents(level) : nullptr;
}

namespace {

PictureLibrary& theLibrary() {
    static PictureLibrary library;
    return library;
}

}  // namespace

const PictureLibrary& pictures() { return theLibrary(); }

void handLevelDocuments(LevelDocuments documents) { theLibrary().handLevelDocuments(documents); }

void install(LevelDocuments documents) {
    // The documents go in first, so art created through the new lookup already finds them.
    handLevelDocuments(documents);
    platform::display::setProgramLibrary(&theLibrary());
}

}  // namespace library
