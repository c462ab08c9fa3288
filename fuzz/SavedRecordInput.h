#pragma once
// One execution of the saved record fuzz target, shared with its regression test: the bytes
// are the file of the local store "saveGame" in a storage folder of this process's own, which
// the progress record loads, saves and loads again.
//
// What must hold whatever the file holds: the record is 25 Booleans and 25 whole numbers from 0
// up whose sum is the total; loading never changes the file, or moves it aside whole; what was
// loaded survives a save and a second load; and the save writes one compact line, no deeper
// than the kept keys may be and never larger than the file read (or the kept keys' bound) plus
// the record's own fields, and leaves no temporary file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// The most the record's own three keys take in a compact file.
inline constexpr std::size_t OWN_FIELDS_BYTES = 512;

struct RecordRun {
    bool movedAside = false;             // the store kept the file aside as unreadable
    int solved = 0;                      // levels solved after the first load
    int total = 0;
    std::size_t written = 0;             // the size of the file the save wrote
    std::vector<std::string> violations; // every rule above that was broken, one line each
};

RecordRun runSavedRecord(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
