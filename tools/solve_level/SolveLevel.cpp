// Finds the shortest win of a level that the search reaches and writes it as a runner script.
//
//   solve_level --level N --out FILE [--seed S] [--beam K] [--max-shots M] [--jobs J]
//               [--step DEG] [--fine DEG] [--waits W,W,...] [--first FRAME] [--time SECONDS]
//               [--kills-plan K,K,...] [--plan M,M;M,...] [--deaths I:LABEL,...] [--first-aims FROM:TO]
//               [--prefix FILE | --after FILE] [--push WEIGHT] [--sweep FILE]
//
// --sweep FILE plays only the first shot's aims (the grid and its finer pass, with every wait)
// and lists what each of them killed there, with its script lines; --out still gets the best
// start found.
//
// With --prefix the run starts at the main menu and plays that script first (the way to the
// level through the ones before it); --first is then the frame of the run after which the
// level's first shot may come, and the script written holds the prefix too. --after goes on
// from the shots of a --level run's script in the same way.
//
// The script's frames count from the start of `boltworks --headless --level N` with an empty
// progress record: it closes the help pop-up at frame 12, then shoots. Exit 0 with a win, 1
// without one (the file then holds the best state reached, and says so), 2 for a bad command
// line. The last line of standard output gives the figures: level, won, shots, kills, target,
// win frame.
//
//   solve_level --game-facts
//
// prints the pars and the click points that tools/solve composes scripts with (GameFacts.h).
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "GameFacts.h"
#include "Search.h"
#include "app/InputScript.h"
#include "app/Options.h"

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

constexpr const char* kUsage =
    "usage: solve_level --game-facts | solve_level --level N --out FILE [--seed S] [--beam K] [--max-shots M] [--jobs J] [--step DEG] "
    "[--fine DEG] [--waits W,W,...] [--first FRAME] [--time SECONDS] [--kills-plan K,K,...] [--plan M,M;M,...] [--deaths I:LABEL,...] [--first-aims FROM:TO] [--prefix FILE | --after FILE] [--push WEIGHT] [--sweep FILE]";

std::optional<double> number(const std::string& text, double low, double high) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && value >= low && value <= high) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// "A,B,...": numbers from `low` to `high`, each taken as a whole one; none when an item is
// not such a number.
std::optional<std::vector<int>> numberList(const std::string& text, double low, double high) {
    std::vector<int> out;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        const auto k = number(item, low, high);
        if (!k) return std::nullopt;
        out.push_back(static_cast<int>(*k));
    }
    return out;
}

struct Command {
    solve::SearchOptions search;
    std::string out;
};

std::optional<Command> parse(int argc, char** argv) {
    Command c;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        auto whole = [&](int low, int high) -> std::optional<int> {
            const auto v = number(value, low, high);
            if (!v || *v != static_cast<int>(*v)) return std::nullopt;
            return static_cast<int>(*v);
        };
        std::optional<int> n;
        if (name == "--level" && (n = whole(app::kFirstLevel, app::kLastLevel))) c.search.level = *n;
        else if (name == "--seed" && (n = whole(0, 1 << 30))) c.search.seed = static_cast<std::uint64_t>(*n);
        else if (name == "--beam" && (n = whole(1, 100))) c.search.beam = *n;
        else if (name == "--max-shots" && (n = whole(1, 30))) c.search.maxShots = *n;
        else if (name == "--jobs" && (n = whole(1, 64))) c.search.jobs = *n;
        else if (name == "--first" && (n = whole(13, 100000))) c.search.firstFrame = *n;
        else if (name == "--time" && (n = whole(1, 100000))) c.search.timeLimit = *n;
        else if (name == "--step" && number(value, 0.01, 45)) c.search.step = *number(value, 0.01, 45);
        else if (name == "--fine" && number(value, 0.01, 45)) c.search.fineStep = *number(value, 0.01, 45);
        else if (name == "--out") c.out = value;
        else if (name == "--sweep") c.search.sweepOut = value;
        else if (name == "--push" && number(value, 0, 1000)) c.search.pushWeight = *number(value, 0, 1000);
        else if (name == "--prefix" || name == "--after") {
            // The way to the level from the main menu (--prefix), or shots of a --level run
            // to go on from (--after, the help pop-up's click included): press, move, release
            // and click lines.
            std::ifstream in(value);
            if (!in) return std::nullopt;
            c.search.fromMenu = name == "--prefix";
            c.search.closeHelp = false;
            auto parsed = app::InputScript::parse(in);
            if (!std::holds_alternative<app::InputScript>(parsed)) return std::nullopt;
            using Kind = app::InputEvent::Kind;
            for (const auto& [frame, events] : std::get<app::InputScript>(parsed).frames()) {
                for (const app::InputEvent& event : events) {
                    if (event.kind != Kind::Press && event.kind != Kind::Move && event.kind != Kind::Release &&
                        event.kind != Kind::Click)
                        return std::nullopt;
                    c.search.prefix.push_back({frame, event});
                }
            }
        }
        else if (name == "--kills-plan") {
            const auto kills = numberList(value, 0, 100);
            if (!kills) return std::nullopt;
            c.search.killsPlan.insert(c.search.killsPlan.end(), kills->begin(), kills->end());
        } else if (name == "--plan") {
            // "2;2,3;0,1,2,3": the monsters dead after each shot, by set-up order from 0.
            std::stringstream shots(value);
            std::string shot;
            while (std::getline(shots, shot, ';')) {
                const auto dead = numberList(shot, 0, 31);
                if (!dead) return std::nullopt;
                unsigned mask = 0;
                for (int k : *dead) mask |= 1u << k;
                c.search.deadPlan.push_back(mask);
            }
        } else if (name == "--deaths") {
            // "2:Lava,1:Barrel": monster 2 (set-up order) must die in the lava, monster 1 by a blast.
            std::stringstream list(value);
            std::string item;
            while (std::getline(list, item, ',')) {
                const auto colon = item.find(':');
                if (colon == std::string::npos || colon + 1 == item.size()) return std::nullopt;
                const auto k = number(item.substr(0, colon), 0, 31);
                if (!k) return std::nullopt;
                c.search.deaths.emplace_back(static_cast<int>(*k), item.substr(colon + 1));
            }
        } else if (name == "--first-aims") {
            const auto colon = value.find(':');
            const auto from = number(value.substr(0, colon), -90, 90);
            const auto to = colon == std::string::npos ? std::nullopt : number(value.substr(colon + 1), -90, 90);
            if (!from || !to || *from > *to) return std::nullopt;
            c.search.firstFrom = *from;
            c.search.firstTo = *to;
        } else if (name == "--waits") {
            const auto waits = numberList(value, 0, 10000);
            if (!waits || waits->empty()) return std::nullopt;
            c.search.waits = *waits;
        } else return std::nullopt;
    }
    if (argc % 2 == 0 || c.out.empty()) return std::nullopt;
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--game-facts") {
        std::printf("%s\n", solve::gameFactsJson().c_str());
        return 0;
    }
    const auto command = parse(argc, argv);
    if (!command) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    const auto& o = command->search;
    const solve::Solution s = solve::solveLevel(o);
    std::ofstream out(command->out);
    char title[160];
    std::snprintf(title, sizeof title, "# Level %d: %s, %d shots, %d of %d monsters killed%s\n", o.level,
                  s.won ? "won" : "not won", s.shots, s.kills, s.target,
                  s.won ? (", the win in frame " + std::to_string(s.winFrame) + " (seed " + std::to_string(o.seed) + ")").c_str()
                        : " at best");
    out << title << "# From the start of a --level run with an empty progress record: the help pop-up closes first.\n";
    for (const auto& e : s.events) out << app::scriptLine(e.frame, e.event) << "\n";
    if (!out) {
        std::fprintf(stderr, "solve_level: cannot write %s\n", command->out.c_str());
        return 2;
    }
    std::printf("level %d won %d shots %d kills %d target %d win %d\n", o.level, s.won ? 1 : 0, s.shots, s.kills,
                s.target, s.winFrame);
    return s.won ? 0 : 1;
}
