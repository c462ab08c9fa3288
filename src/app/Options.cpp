/*
 * Turns the argument list into Options or the first error found. run() walks the arguments by
 * index, option() matches each name, and an option with a value moves the index on once more and
 * hands the value to its handler from a table. Handlers report through fail(), which makes the
 * loop end. Checks that involve more than one option wait until everything is read, so the order
 * of the options does not matter.
 */
#include "app/Options.h"

#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace app {
namespace {

// The digits must fill the whole text: "7" passes, while "7a", "+7", an empty text and a value too
// large for the type give nothing. An unsigned type refuses a minus sign as well.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool endsWith(const std::string& text, std::string_view suffix) {
    // Strictly longer, so a bare ".png" with no name before it is refused.
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Serves a single parse, since what was seen and what failed is kept from one argument to the
// next. It only refers to the argument list, which must outlive it.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    std::variant<Options, OptionError> run() {
        // Whichever comes first decides: an error before --help is reported, while one after it is
        // never reached.
        for (index_ = 0; index_ < arguments_.size() && !error_ && !options_.help; ++index_) {
            option(arguments_[index_]);
        }
        // Skipped for help, so "--headless --help" is accepted although --frames is missing.
        if (!error_ && !options_.help) checkTogether();
        if (error_) return OptionError{*error_};
        return options_;
    }

private:
    void option(const std::string& name) {
        // Each handler gets the argument after the name. A new option with a value needs a row
        // here, and may be given once unless it is added to the repeatable ones below.
        static const std::map<std::string, void (Parser::*)(const std::string&), std::less<>> valued{
            {"--frames", &Parser::frames},         {"--level", &Parser::level},
            {"--seed", &Parser::seed},             {"--script", &Parser::script},
            {"--trace", &Parser::trace},           {"--screenshot", &Parser::screenshot},
            {"--dump-world", &Parser::dumpWorld},  {"--save-dir", &Parser::saveDir},
            {"--native", &Parser::native},
        };
        if (name == "--help" || name == "-h") {
            options_.help = true;
            return;
        }
        if (name == "--headless") {
            options_.headless = true;
            return;
        }
        auto it = valued.find(name);
        if (it == valued.end()) return fail("unknown option " + quoted(name));
        // The next argument is taken as the value whatever it looks like: "--trace --seed" makes
        // "--seed" the trace file.
        if (index_ + 1 >= arguments_.size()) return fail(name + " needs a value");
        const bool repeatable = name == "--screenshot" || name == "--dump-world";
        // insert() reports false in `second` when the name is already in the set.
        if (!repeatable && !seen_.insert(name).second) return fail(name + " is given twice");
        (this->*(it->second))(arguments_[++index_]);
    }

    void frames(const std::string& value) {
        auto n = wholeNumber<int>(value);
        if (!n || *n < 0) return fail("--frames needs a whole number of frames, not " + quoted(value));
        options_.frames = n;
    }
    void level(const std::string& value) {
        auto n = wholeNumber<int>(value);
        if (!n || *n < kFirstLevel || *n > kLastLevel) {
            // The range is spelled out in the text, so it must change together with kFirstLevel
            // and kLastLevel.
            return fail("--level " + quoted(value) + " is out of range (1 to 25)");
        }
        options_.level = n;
    }
    void seed(const std::string& value) {
        auto n = wholeNumber<std::uint64_t>(value);
        if (!n) return fail("--seed needs a whole number from 0 to 18446744073709551615, not " + quoted(value));
        options_.seed = n;
    }
    void native(const std::string& value) {
        if (value != "record") return fail("--native takes \"record\", not " + quoted(value));
        options_.nativeRecord = true;
    }
    void script(const std::string& value) { options_.script = path("--script", value); }
    void trace(const std::string& value) { options_.trace = path("--trace", value); }
    void saveDir(const std::string& value) { options_.saveDir = path("--save-dir", value); }
    void screenshot(const std::string& value) { frameOutput("--screenshot", ".png", value, options_.screenshots); }
    void dumpWorld(const std::string& value) { frameOutput("--dump-world", ".json", value, options_.worldDumps); }

    std::filesystem::path path(const std::string& name, const std::string& value) {
        // The empty path is still returned and stored, but run() then gives back the error instead
        // of the options.
        if (value.empty()) fail(name + " needs a file name");
        return value;
    }

    void frameOutput(const std::string& name, std::string_view extension, const std::string& value,
                     std::vector<FrameOutput>& into) {
        // Only the first colon splits, so "12:out/a:b.png" gives frame 12 and the file
        // "out/a:b.png". Without a colon the frame stays empty and the value is refused below.
        const auto colon = value.find(':');
        const auto frame = colon == std::string::npos ? std::nullopt : wholeNumber<int>(std::string_view(value).substr(0, colon));
        const std::string file = colon == std::string::npos ? "" : value.substr(colon + 1);
        if (!frame || *frame < 1 || !endsWith(file, extension)) {
            return fail(name + " needs FRAME:FILE" + std::string(extension) + " with a frame from 1, not " + quoted(value));
        }
        into.push_back({*frame, file});
    }

    void checkTogether() {
        if (options_.headless && !options_.frames) return fail("--headless needs --frames N");
        // Without a last frame there is nothing to compare the outputs with.
        if (!options_.frames) return;
        for (const auto* outputs : {&options_.screenshots, &options_.worldDumps}) {
            for (const FrameOutput& output : *outputs) {
                // An output on a frame past the end would never be written. With --frames 100,
                // frame 100 is accepted and 101 is refused.
                if (output.frame > *options_.frames) {
                    return fail("frame " + std::to_string(output.frame) + " of " + output.file.string() +
                                " comes after the last frame (" + std::to_string(*options_.frames) + ")");
                }
            }
        }
    }

    static std::string quoted(const std::string& text) { return "\"" + text + "\""; }
    void fail(std::string message) {
        // The first message stands and later ones are dropped.
        if (!error_) error_ = std::move(message);
    }

    const std::vector<std::string>& arguments_;
    std::size_t index_ = 0;
    Options options_;
    std::set<std::string, std::less<>> seen_;
    std::optional<std::string> error_;
};

}  // namespace

std::variant<Options, OptionError> parseOptions(const std::vector<std::string>& arguments) {
    return Parser(arguments).run();
}

}  // namespace app
