#pragma once
// One execution of the saved record fuzz target, shared with its regression test: the bytes
// are the file of the local store "saveGame" in a storage folder of this process's own, which
// the progress record loads, saves and loads again.
//
// What must hold whatever the file holds: the record is 25 Booleans and 25 whole numbers from 0
// up whose sum is the total; loading never changes the file, or moves it aside whole; and what
// was loaded survives a save and a second load.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct RecordRun {
    bool movedAside = false;             // the store kept the file aside as unreadable
    int solved = 0;                      // levels solved after the first load
    int total = 0;
    std::vector<std::string> violations; // every rule above that was broken, one line each
};

RecordRun runSavedRecord(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
