#pragma once
// The search for a level's shortest win, run inside one headless run of the game. A state of
// the level is never copied: it lives on in a forked process. From a state ready to shoot, one
// process a candidate shot (an aim and a wait) plays it out until the level is won or ready
// again and reports what it reached; a beam of the best states goes on to the next shot, each
// rebuilt by replaying its shots in a fork of the level's start.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Aim.h"

namespace solve {

struct SearchOptions {
    int level = 1;
    std::uint64_t seed = 1;
    int beam = 6;
    int maxShots = 4;
    int jobs = 9;
    // The coarse grid of aims, degrees, then a finer pass around its best aims.
    double step = 1;
    double fineStep = 0.1;
    // Frames to wait after the level is ready before a shot's press.
    std::vector<int> waits{0};
    // The level's start: the help pop-up closed at frame 12, the first press after this frame.
    int firstFrame = 30;
    bool closeHelp = true;
    // Instead of a --level start: the run starts at the main menu and plays these events
    // first (the way to the level through the earlier ones); firstFrame then counts from the
    // run's start too.
    bool fromMenu = false;
    std::vector<TimedEvent> prefix;
    // Frames a shot may run before its state counts as ready anyway, and the frames watched
    // for a late win after it is ready.
    int budget = 500;
    int tail = 120;
    // When given, the kills each shot must leave, in order (a planned way through the level);
    // a win needs the plan's last count.
    std::vector<int> killsPlan;
    // When given, the monsters (by set-up order, as bits) that each shot must leave dead.
    std::vector<unsigned> deadPlan;
    // When given, the death each of these monsters (by set-up order) must die: the label its
    // clip shows ("Laser", "Barrel", "Press", "Lava"). A shot that kills one otherwise is dropped.
    std::vector<std::pair<int, std::string>> deaths;
    // The aims of the first shot, degrees (a planned first shot at one thing).
    double firstFrom = -90;
    double firstTo = 90;
    // Score for each physics unit that the level's loose bodies were pushed (0: not counted).
    double pushWeight = 0;
    // Seconds of search before the best found so far is taken.
    int timeLimit = 600;
    // When given, the search plays the first shot's aims only and writes what each reached to
    // this file, one line a shot: rotation, wait, kills, the monsters left dead (set-up order)
    // and the shot's script lines.
    std::string sweepOut;
};

struct Solution {
    bool won = false;
    int kills = 0;
    int target = 0;
    int shots = 0;
    int winFrame = 0;
    std::vector<TimedEvent> events;  // the whole script, the help pop-up's click included
};

// Runs the search; the calling process is the level's run. Returns in that process only.
Solution solveLevel(const SearchOptions& options);

}  // namespace solve
