/*
 * Looks for a winning series of shots by a beam search whose branches are forked copies of the
 * running game. The start process plays to firstFrame, then stays inside state.search and forks
 * one replay process for each state in the beam. That process replays the state's events up to its
 * ready frame, forks a process for each candidate shot and passes their outcomes up through pipes.
 * The hooks before() and after() act by state.mode, which a fork changes when it takes up its
 * part. Replays rely on the game repeating itself for the same seed and input.
 */
#include "Search.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <type_traits>

#include "GameFacts.h"
#include "LevelState.h"
#include "app/GameApp.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "app/Run.h"
#include "app/Session.h"
#include "script/Main.h"
#include "script/gameplay/Game.h"
#include "script/gear/Cannon.h"
#include "script/gear/Laser.h"
#include "script/gear/Monster.h"

namespace solve {
namespace {

namespace fs = std::filesystem;
using script::gameplay::Game;

// What one candidate shot reached, sent whole through a pipe.
struct Outcome {
    double rotation = 0;
    // Extra frames to let pass before the press.
    int wait = 0;
    int eventCount = 0;  // 0: the shot could not be made
    TimedEvent events[3];
    // The level's running total, not the kills of this shot alone.
    int kills = 0;
    int target = 0;
    unsigned dead = 0;  // bit i: monster i of the set-up is dead
    bool wrongDeath = false;  // a monster died otherwise than the planned deaths say
    // Stays -1 until the state is ready or won, so an outcome that got no score can be told from
    // one that scored 0.
    double score = -1;
    // How near the shot's bolts came to the live monsters: guides the finer aims, not the beam.
    double hint = 0;
    // The frame from which the next shot may be planned; 0 while the level is still settling.
    int readyFrame = 0;
    int winFrame = 0;  // 0: no win
};
// Outcomes cross the pipe as raw bytes, so a string, a vector or another owning member must not be
// added.
static_assert(std::is_trivially_copyable_v<Outcome>);
// POSIX keeps a pipe write of up to PIPE_BUF bytes in one piece, so outcomes of shots that end
// together can't mix.
static_assert(sizeof(Outcome) < PIPE_BUF);

// A state is kept as the input that leads to it, not as a copy of the game. Event frames count
// from the start of the run, so a replay can deliver them unchanged.
struct Node {
    std::vector<TimedEvent> events;  // shots after the level's start
    int readyFrame = 0;
    int shots = 0;
    int kills = 0;
    double score = 0;
};

struct Candidate {
    double rotation = 0;
    int wait = 0;
};

// What the process does around each frame; a fork takes over its parent's mode and changes it.
enum class Mode { Start, Replay, Shot };

// Each process has its own copy: a fork starts with its parent's values, and what it changes stays
// unseen by the parent. Results therefore have to travel through resultPipe.
struct State {
    SearchOptions options;
    Mode mode = Mode::Start;
    std::function<void()> search;  // run in the start process once its level is ready
    // Replay: the events to deliver and the frame at which the state is ready to expand.
    std::vector<TimedEvent> replay;
    int replayReady = 0;
    std::vector<Candidate> candidates;
    // The write end of the pipe to the process that made this fork: a shot writes to its replay
    // process, a replay process to the start process.
    int resultPipe = -1;
    // Shot: the candidate being played out.
    Outcome outcome;
    int shootsBefore = 0;
    int releaseFrame = 0;
    int doneSince = 0;
    std::vector<double> nearest;  // by monster, pixels
    // The start values are taken once at firstFrame, before the first fork, so shots at any depth
    // are scored against the same beginning.
    LevelCounts startCounts;
    std::vector<double> startX, startY, startDanger;
    std::vector<BodyStart> startBodies;
};

State state;

// A --level run with an empty record opens the help pop-up: its close button, clicked once the
// pop-up has slid in.
TimedEvent helpClosed() {
    TimedEvent close{12, {}};
    close.event.kind = app::InputEvent::Kind::Click;
    const ClickPoint at = helpCloseClick();
    close.event.x = static_cast<double>(at.x);
    close.event.y = static_cast<double>(at.y);
    return close;
}

Game* level() {
    const script::Main* main = script::Main::main;
    return main && main->game ? main->game.get() : nullptr;
}

void deliver(const std::vector<TimedEvent>& events, int frame, platform::display::Stage& stage) {
    for (const auto& e : events) {
        if (e.frame == frame) app::deliverEvent(e.event, stage);
    }
}

// A pipe may take fewer bytes than offered, so the rest is written in further turns; an error ends
// the attempt without a message.
void writeAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0) return;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

[[noreturn]] void report(const Outcome& o) {
    writeAll(state.resultPipe, &o, sizeof o);
    // _exit() skips the C library's own flush as well as static destructors and exit handlers, so
    // buffered output has to be pushed out here.
    std::fflush(nullptr);
    ::_exit(0);
}

// Reads whole outcomes from a pipe; false at its end.
bool readOutcome(int fd, Outcome& o) {
    char* p = reinterpret_cast<char*>(&o);
    std::size_t got = 0;
    // One read may return part of an outcome, so it goes on until the struct is full. The end of
    // the pipe comes only when no process holds its write end any more.
    while (got < sizeof o) {
        const ssize_t n = ::read(fd, p + got, sizeof o - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// In a process ready to shoot: plays every candidate in a fork of its own, jobs at a time.
// Returns in the forks (mode Shot) and nowhere else; the expanding process reports and exits.
bool expandHere(int frame, const std::vector<Candidate>& candidates, std::vector<Outcome>& results) {
    // Shots write to this pipe and this process reads it. Results are appended in the order in
    // which shots finish, not in that of the candidates.
    int fds[2];
    if (::pipe(fds) != 0) return false;
    int running = 0;
    // The pipe is drained after every exit, so that no shot waits on a full pipe.
    auto reap = [&] {
        int status = 0;
        if (::waitpid(-1, &status, 0) > 0) --running;
        // The poll has a timeout of 0, so draining takes what is there and doesn't wait for shots
        // that are still running.
        pollfd ready{fds[0], POLLIN, 0};
        Outcome o;
        while (::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) && readOutcome(fds[0], o)) results.push_back(o);
    };
    for (const auto& c : candidates) {
        while (running >= state.options.jobs) reap();
        // Text still buffered at the fork would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            state.mode = Mode::Shot;
            state.resultPipe = fds[1];
            Outcome& o = state.outcome;
            // The outcome is cleared before anything can fail, so an early report() carries the
            // aim with eventCount 0, which later steps read as no shot.
            o = Outcome{};
            o.rotation = c.rotation;
            o.wait = c.wait;
            Game* game = level();
            if (!game) report(o);
            o.target = game->target();
            // The input of this frame has already been delivered, so the press can come in the
            // next one at the earliest. Ready at frame 100 with a wait of 5, a dragged shot
            // presses in 106, moves in 107 and releases in 108.
            const auto events = aimedShot(*game, c.rotation, frame + 1 + c.wait);
            if (!events) report(o);
            o.eventCount = static_cast<int>(events->size());
            std::copy(events->begin(), events->end(), o.events);
            state.shootsBefore = game->shoots;
            state.releaseFrame = events->back().frame;
            state.doneSince = 0;
            // 1e9 means that no bolt has come near yet and gives a hint of 0.
            state.nearest.assign(game->monsters.size(), 1e9);
            return true;
        }
        if (pid > 0) ++running;
    }
    ::close(fds[1]);
    while (running > 0) reap();
    Outcome o;
    while (readOutcome(fds[0], o)) results.push_back(o);
    ::close(fds[0]);
    return false;
}

std::vector<Candidate> grid(double from, double to, double step, const std::vector<int>& waits) {
    std::vector<Candidate> out;
    for (int wait : waits) {
        // The 1e-9 keeps the last aim despite rounding: from 0 to 0.3 by 0.1 the sum ends at
        // 0.30000000000000004, which a plain comparison would drop. The clamp takes such an excess
        // off again at the gun's limit.
        for (double r = from; r <= to + 1e-9; r += step) out.push_back({std::clamp(r, -Game::MAX_ANGLE, Game::MAX_ANGLE), wait});
    }
    return out;
}

// The expansion process: the coarse grid, then a finer one around its best aims. Returns true
// in a shot's fork.
bool expand(int frame) {
    std::vector<Outcome> results;
    const auto& o = state.options;
    // A state without events is the level's start, so firstFrom and firstTo narrow the first shot
    // only.
    const bool first = state.replay.empty();
    const double from = first ? o.firstFrom : -Game::MAX_ANGLE;
    const double to = first ? o.firstTo : Game::MAX_ANGLE;
    if (expandHere(frame, grid(from, to, o.step, o.waits), results)) return true;
    std::vector<Outcome> best = results;
    std::sort(best.begin(), best.end(), [](const Outcome& a, const Outcome& b) {
        // Wins come first whatever their score, then the sum of score and hint decides. The hint
        // lets a near miss draw finer aims although it changed nothing in the level.
        if ((a.winFrame > 0) != (b.winFrame > 0)) return a.winFrame > 0;
        return a.score + a.hint > b.score + b.hint;
    });
    std::vector<Candidate> fine;
    int peaks = 0;
    for (const auto& b : best) {
        if (peaks >= 10 || b.score + b.hint <= 0) break;
        ++peaks;
        // Fills the gap to the coarse neighbours without playing them again: around 30 with step 2
        // and fine step 0.5 it adds 28.5, 29, 29.5, 30.5, 31 and 31.5.
        for (double r = b.rotation - o.step + o.fineStep; r < b.rotation + o.step - 1e-9; r += o.fineStep) {
            if (std::abs(r - b.rotation) > 1e-9 && r >= from && r <= to) fine.push_back({r, b.wait});
        }
    }
    if (!fine.empty() && expandHere(frame, fine, results)) return true;
    // The results hold both rounds by now, the coarse one and the fine one.
    for (const auto& r : results) writeAll(state.resultPipe, &r, sizeof r);
    std::fflush(nullptr);
    ::_exit(0);
}

void before(int frame, platform::display::Stage& stage) {
    // The prefix and the help click are delivered in Start mode alone. Their frames must not lie
    // after firstFrame, because the forks made there have left that mode.
    if (state.mode == Mode::Start) deliver(state.options.prefix, frame, stage);
    if (state.mode == Mode::Start && state.options.closeHelp) deliver({helpClosed()}, frame, stage);
    if (state.mode == Mode::Replay) deliver(state.replay, frame, stage);
    if (state.mode == Mode::Shot) {
        std::vector<TimedEvent> events(state.outcome.events, state.outcome.events + state.outcome.eventCount);
        deliver(events, frame, stage);
    }
}

// Notes how near each flying bolt's head is to each live monster.
void nearBolts(const Game& game) {
    for (auto bolt = game.laserList; bolt; bolt = std::static_pointer_cast<script::gear::Laser>(bolt->next)) {
        if (bolt->ended()) continue;
        const auto head = bolt->getPosition();
        for (std::size_t i = 0; i < game.monsters.size() && i < state.nearest.size(); ++i) {
            const auto& m = game.monsters[i];
            if (!m || m->isDead) continue;
            const auto p = m->position();
            const double d = std::hypot(head.x - p.x, head.y - p.y);
            if (std::isfinite(d)) state.nearest[i] = std::min(state.nearest[i], d);
        }
    }
}

// Besides steering the modes, the return value says whether the run goes on. In the start process
// it turns false once the search is over, which ends the game loop.
bool after(int frame) {
    if (state.mode == Mode::Start) {
        if (frame == state.options.firstFrame) {
            if (Game* game = level()) {
                state.startCounts = countsOf(*game);
                state.startDanger = dangerDistances(*game);
                state.startBodies = dynamicBodies(*game);
                for (const auto& m : game->monsters) {
                    state.startX.push_back(m ? m->position().x : 0);
                    state.startY.push_back(m ? m->position().y : 0);
                }
            }
            // Returns once in the start process, with the search finished, and once in each replay
            // fork, which leaves the search early to go on playing from this frame.
            state.search();
            // In a fork the search hands over here, its mode changed.
            if (state.mode == Mode::Replay && state.replayReady == frame) return expand(frame) || true;
            return state.mode != Mode::Start;
        }
        return true;
    }
    if (state.mode == Mode::Replay) {
        // expand() comes back only in a shot's fork, which has to play on; the replay process
        // itself exits inside it.
        if (frame == state.replayReady) return expand(frame) || true;
        // A replay that has passed its ready frame can no longer expand, so it exits without
        // results and its state gets no children.
        if (frame > state.replayReady) ::_exit(1);
        return true;
    }
    // Mode::Shot
    Game* game = level();
    Outcome& o = state.outcome;
    if (!game) report(o);
    o.kills = game->kills;
    o.dead = 0;
    // The mask has 32 bits, so monsters from index 32 on are not recorded.
    for (std::size_t i = 0; i < game->monsters.size() && i < 32; ++i) {
        if (game->monsters[i] && game->monsters[i]->isDead) o.dead |= 1u << i;
    }
    for (const auto& [i, label] : state.options.deaths) {
        const auto k = static_cast<std::size_t>(i);
        if (k < game->monsters.size() && game->monsters[k] && game->monsters[k]->isDead && game->monsters[k]->label() != label)
            o.wrongDeath = true;
    }
    // Checked before the release and settling tests, so a win counts in any frame of the shot,
    // also in the tail after the state became ready.
    if (game->kills >= game->target()) {
        o.winFrame = frame;
        if (!o.readyFrame) o.readyFrame = frame;
        o.score = progressScore(*game, state.startCounts, state.startX.data(), state.startY.data(), state.startDanger);
        report(o);
    }
    if (frame <= state.releaseFrame) return true;
    // The game's shot counter must have risen by the frame after the release; if it hasn't, the
    // input was not taken as a shot.
    if (frame == state.releaseFrame + 1 && game->shoots == state.shootsBefore) {
        o.eventCount = 0;  // no shot came of it
        report(o);
    }
    if (!o.readyFrame) {
        const bool done = boltsDone(*game);
        if (done && !state.doneSince) state.doneSince = frame;
        if (!done) state.doneSince = 0;
        // Bodies that never come to rest hold the state up for 60 frames at most: with the bolts
        // done since frame 200 it is ready at 260. A bolt that starts again resets the count, and
        // the budget, counted from the release, ends the wait in any case.
        const bool ready = (done && (bodiesStill(*game) || frame - state.doneSince >= 60)) ||
                           frame - state.releaseFrame >= state.options.budget;
        nearBolts(*game);
        if (ready) {
            o.readyFrame = frame;
            o.score = progressScore(*game, state.startCounts, state.startX.data(), state.startY.data(), state.startDanger);
            if (state.options.pushWeight > 0) o.score += state.options.pushWeight * pushedDistance(*game, state.startBodies);
            o.hint = 0;
            for (std::size_t i = 0; i < game->monsters.size(); ++i) {
                // A bolt that passed 24 pixels from a live monster adds (80 - 24) / 8 = 7; from 80
                // pixels on it adds nothing.
                if (game->monsters[i] && !game->monsters[i]->isDead) o.hint += std::max(0.0, 80 - state.nearest[i]) / 8;
            }
        }
        return true;
    }
    // The level plays on for the tail so that a late win is still seen. Kills and deaths keep
    // being updated meanwhile, while the score and ready frame stand unless the level is won.
    if (frame >= o.readyFrame + state.options.tail) report(o);
    return true;
}

// One line a first shot, by aim and wait: what it killed, the monsters it left dead.
template <class OutcomeAt>
void writeSweep(const std::string& path, std::size_t count, OutcomeAt outcomeAt) {
    std::vector<Outcome> shots;
    for (std::size_t i = 0; i < count; ++i) {
        if (outcomeAt(i).eventCount > 0) shots.push_back(outcomeAt(i));
    }
    // Outcomes arrive in the order the shots ended, so they are sorted to make the listing
    // readable by aim.
    std::sort(shots.begin(), shots.end(), [](const Outcome& a, const Outcome& b) {
        return a.wait != b.wait ? a.wait < b.wait : a.rotation < b.rotation;
    });
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "solve_level: cannot write %s\n", path.c_str());
        return;
    }
    std::fprintf(out, "# rotation wait kills dead (monsters by set-up order) | the shot's script lines\n");
    for (const Outcome& o : shots) {
        std::fprintf(out, "%.2f %d %d", o.rotation, o.wait, o.kills);
        for (int k = 0; k < 32; ++k) {
            if (o.dead & (1u << k)) std::fprintf(out, " %d", k);
        }
        std::fprintf(out, " |");
        for (int e = 0; e < o.eventCount; ++e) std::fprintf(out, " %s;", app::scriptLine(o.events[e].frame, o.events[e].event).c_str());
        std::fprintf(out, "\n");
    }
    std::fclose(out);
}

}  // namespace

Solution solveLevel(const SearchOptions& options) {
    state.options = options;
    const auto started = std::chrono::steady_clock::now();
    // The process id keeps solvers that run side by side out of each other's save folders.
    const fs::path saves = fs::temp_directory_path() / ("solve_level_" + std::to_string(::getpid()));
    fs::remove_all(saves);
    fs::create_directories(saves);

    Solution solution;
    std::vector<TimedEvent> start;
    if (options.closeHelp) start.push_back(helpClosed());

    state.search = [&] {
        std::vector<Node> beam{Node{{}, options.firstFrame, 0, 0, 0}};
        Node bestPartial = beam.front();
        for (int depth = 1; depth <= options.maxShots && !beam.empty(); ++depth) {
            struct Child {
                // Points into `beam`, which must therefore stay unchanged until the next beam has
                // been built from these children.
                const Node* node;
                Outcome outcome;
            };
            std::vector<Child> all;
            for (const Node& node : beam) {
                int fds[2];
                if (::pipe(fds) != 0) continue;
                std::fflush(nullptr);
                const pid_t pid = ::fork();
                if (pid == 0) {
                    ::close(fds[0]);
                    state.mode = Mode::Replay;
                    state.replay = node.events;
                    state.replayReady = node.readyFrame;
                    state.resultPipe = fds[1];
                    // Leaves the search in the fork; after() sees the changed mode and lets the
                    // game play on as a replay.
                    return;
                }
                ::close(fds[1]);
                Outcome o;
                while (readOutcome(fds[0], o)) all.push_back({&node, o});
                ::close(fds[0]);
                int status = 0;
                // The wait comes after the pipe has been read to its end. The other way round, a
                // child blocked on a full pipe would never exit.
                if (pid > 0) ::waitpid(pid, &status, 0);
            }
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // A sweep lists the first shots and stops, so the solution gets no shots.
            if (!options.sweepOut.empty()) {
                writeSweep(options.sweepOut, all.size(), [&](std::size_t i) { return all[i].outcome; });
                return;
            }
            // A planned way keeps only the shots that kill as planned.
            if (!options.killsPlan.empty()) {
                // Kills are running totals: a plan of 1, 1, 3 wants one kill, then none, then two
                // more. A depth beyond the plan gets -1, which no outcome matches.
                const int planned = depth <= static_cast<int>(options.killsPlan.size()) ? options.killsPlan[depth - 1] : -1;
                std::erase_if(all, [&](const Child& c) { return c.outcome.kills != planned; });
            }
            if (!options.deadPlan.empty()) {
                // The mask is cumulative too: monsters 0 and 2 dead make 1 + 4 = 5.
                const unsigned planned = depth <= static_cast<int>(options.deadPlan.size()) ? options.deadPlan[depth - 1] : ~0u;
                std::erase_if(all, [&](const Child& c) { return c.outcome.dead != planned; });
            }
            std::erase_if(all, [](const Child& c) { return c.outcome.wrongDeath; });
            // A win ends the search: the earliest of this shot count.
            const Child* win = nullptr;
            // Pointers into `all` are taken only from here on, since the erasing above shifts its
            // elements.
            for (const auto& c : all) {
                if (c.outcome.eventCount > 0 && c.outcome.winFrame > 0 && (!win || c.outcome.winFrame < win->outcome.winFrame))
                    win = &c;
            }
            auto nodeOf = [&](const Child& c) {
                Node n;
                n.events = c.node->events;
                // The parent's events stay in front, so the node holds the whole input since the
                // level's start.
                n.events.insert(n.events.end(), c.outcome.events, c.outcome.events + c.outcome.eventCount);
                n.readyFrame = c.outcome.readyFrame;
                n.shots = c.node->shots + 1;
                n.kills = c.outcome.kills;
                n.score = c.outcome.score;
                return n;
            };
            if (win) {
                const Node n = nodeOf(*win);
                solution.won = true;
                solution.kills = win->outcome.kills;
                solution.target = win->outcome.target;
                solution.shots = n.shots;
                solution.winFrame = win->outcome.winFrame;
                solution.events = n.events;
                std::fprintf(stderr, "solve: level %d: won with %d shots at frame %d (%.0f s)\n", options.level, n.shots,
                             solution.winFrame, seconds);
                return;
            }
            std::vector<const Child*> order;
            for (const auto& c : all) {
                if (c.outcome.eventCount > 0 && c.outcome.score >= 0) order.push_back(&c);
                if (solution.target == 0) solution.target = c.outcome.target;
            }
            std::sort(order.begin(), order.end(), [](const Child* a, const Child* b) {
                if (a->outcome.score != b->outcome.score) return a->outcome.score > b->outcome.score;
                return a->outcome.readyFrame < b->outcome.readyFrame;
            });
            std::vector<Node> next;
            std::vector<const Child*> kept;
            // Every count of kills reached gets its share of the beam first, so that states that
            // kill fewer now but leave the way open are not all crowded out; the rest by score.
            std::vector<int> killCounts;
            for (const Child* c : order) {
                if (std::find(killCounts.begin(), killCounts.end(), c->outcome.kills) == killCounts.end())
                    killCounts.push_back(c->outcome.kills);
            }
            // Half of an even split: a beam of 40 with 3 kill counts reserves 40 / 3 / 2 = 6
            // places for each, leaving 22 to be filled by score. At least one place is tried for
            // each count while the beam has room.
            const int share = std::max(1, options.beam / std::max<int>(1, static_cast<int>(killCounts.size())) / 2);
            auto keep = [&](const Child* c) {
                if (static_cast<int>(next.size()) >= options.beam) return;
                if (std::find(kept.begin(), kept.end(), c) != kept.end()) return;
                // Near-copies of a kept state (same parent, same score, a near aim) add nothing.
                const bool copy = std::any_of(kept.begin(), kept.end(), [&](const Child* k) {
                    // Aims of 30 and 32 degrees that score 1040.0 and 1040.3 count as one state.
                    // The wait is not compared.
                    return k->node == c->node && std::abs(k->outcome.score - c->outcome.score) < 0.5 &&
                           std::abs(k->outcome.rotation - c->outcome.rotation) < 3;
                });
                if (copy) return;
                kept.push_back(c);
                next.push_back(nodeOf(*c));
            };
            for (int kills : killCounts) {
                int taken = 0;
                for (const Child* c : order) {
                    if (taken >= share) break;
                    if (c->outcome.kills != kills) continue;
                    const std::size_t before = next.size();
                    keep(c);
                    // keep() may turn a child down, so the share counts only those that really
                    // entered the beam.
                    if (next.size() > before) ++taken;
                }
            }
            for (const Child* c : order) keep(c);
            // The shares were added by kill count, so the beam is put back in order of score; the
            // lines below take its front as the best.
            std::stable_sort(next.begin(), next.end(), [](const Node& a, const Node& b) { return a.score > b.score; });
            if (!next.empty() && next.front().score > bestPartial.score) bestPartial = next.front();
            std::fprintf(stderr, "solve: level %d: shot %d: %zu candidates, best kills %d score %.1f (%.0f s)\n",
                         options.level, depth, all.size(), next.empty() ? 0 : next.front().kills,
                         next.empty() ? 0.0 : next.front().score, seconds);
            beam = std::move(next);
            // Tested after a whole depth, so a search can run past the limit by the time that
            // depth takes.
            if (seconds > options.timeLimit) break;
        }
        // Reached without a win: the best state seen at any depth is handed back instead.
        solution.kills = bestPartial.kills;
        solution.shots = bestPartial.shots;
        solution.events = bestPartial.events;
    };

    app::registerGame(app::gameApp());
    app::Options runOptions;
    runOptions.headless = true;
    // Started from the menu, the run gets no level, so the prefix has to bring one up by
    // firstFrame.
    if (!options.fromMenu) runOptions.level = options.level;
    runOptions.seed = options.seed;
    runOptions.frames = 1'000'000;
    runOptions.saveDir = saves;
    {
        // The block ends the session before its save folder is removed.
        app::Session session(runOptions);
        app::FrameHooks hooks;
        hooks.before = [&](int frame) { before(frame, session.stage()); };
        hooks.after = after;
        app::runHeadless(session, hooks);
    }
    fs::remove_all(saves);
    // The later insertion goes in front, so the events read prefix, help click, shots, which is
    // also the order in which before() delivers them.
    solution.events.insert(solution.events.begin(), start.begin(), start.end());
    solution.events.insert(solution.events.begin(), options.prefix.begin(), options.prefix.end());
    return solution;
}

}  // namespace solve
