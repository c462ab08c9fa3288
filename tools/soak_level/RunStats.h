#pragma once
// What one soak run went through, gathered after every frame: the levels started (each start,
// restart and next level builds a new one), the shots fired, the wins, and the most bodies that
// a level's world held at once.
#include <memory>
#include <string>

namespace script::gameplay {
class Game;
}

namespace soak {

class RunStats {
public:
    // Notes the running level (or none) at the end of a frame.
    void note(const std::shared_ptr<script::gameplay::Game>& game);
    void countEvents(int events) { events_ += events; }

    std::string summary() const;

private:
    std::weak_ptr<script::gameplay::Game> level_;
    int seenShots_ = 0;
    bool seenWon_ = false;

    long events_ = 0;
    int levels_ = 0;
    long shots_ = 0;
    int wins_ = 0;
    int mostBodies_ = 0;
};

}  // namespace soak
