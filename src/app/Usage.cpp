/*
 * Holds the help text as one raw string literal, whose line breaks, indents and quotes are kept
 * exactly as typed.
 */
#include "app/Usage.h"

namespace app {

// The view points into a string literal, which lives as long as the program, so a caller may keep
// it without copying.
std::string_view usage() {
    // The text starts right after the opening parenthesis, so no blank line comes first, and it
    // ends with a line break of its own. Its facts are typed by hand: 640 x 480 repeats
    // kStageWidth and kStageHeight, the trace fields follow the order of kFields, and exit
    // statuses 1 and 2 match RunError and UsageError. A change to one of those needs the same
    // change here. A closing parenthesis directly followed by a double quote would end the literal
    // early.
    return R"(Usage:
  boltworks [OPTION]...                        the game in its window
  boltworks --headless --frames N [OPTION]...  no window and no sound device: frames as fast
                                               as they run, the same run for the same options
                                               and seed
  boltworks --help | -h                        this text

Options:
  --headless                    no window and no sound device (needs --frames)
  --frames N                    stop after frame N (in the window: else when it is closed)
  --level N                     start with level N (1 to 25) instead of the main menu
  --seed S                      the random generator's seed (in the window: else the clock)
  --script FILE                 input, one event a line: FRAME press|move|release|click X Y,
                                FRAME key CODE, FRAME deactivate, FRAME activate, in stage
                                pixels (640 x 480); # starts a comment
  --trace FILE                  one JSON object a frame: frame, screen, panel, level, shoots,
                                kills, monsters, bolts, sounds, bridge calls, saves, ...
  --screenshot FRAME:FILE.png   the stage at the end of that frame, 640 x 480 (repeatable)
  --dump-world FRAME:FILE.json  the physics world at the end of that frame (repeatable)
  --save-dir DIR                where the progress record is kept (else
                                $XDG_DATA_HOME/boltworks, else ~/.local/share/boltworks)
  --native record               a recording native ad and analytics module, whose calls the
                                trace lists (without it the module is absent)
  -h, --help                    print this text and exit

Environment:
  BW_DIAGNOSTICS=1              our diagnostics on standard error: bodies that left the
                                world, values mended in a level document, errors in timed
                                calls (quiet otherwise)

Exit status: 0 when the run is over; 1 when the window cannot open (no display: --headless
needs none) or an output cannot be written; 2 for a bad option, a missing file or a level
out of range.
)";
}

}  // namespace app
