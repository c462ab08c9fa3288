/*
 * Wraps the picture library so that a barrel or effect clip already carries its frame scripts when
 * it is created. ScriptedArt::create() builds the object through art_ and then picks the scripts
 * by symbol name; other names pass through unchanged.
 */
#include "clips/GameArt.h"

#include "clips/BarrelScripts.h"
#include "clips/EffectScripts.h"
#include "levels/Levels.h"
#include "library/Library.h"
#include "library/SymbolNames.h"
#include "platform/display/MovieClip.h"

namespace clips {

using platform::display::MovieClip;

std::shared_ptr<platform::display::DisplayObject> ScriptedArt::create(std::string_view name) const {
    auto made = art_.create(name);
    auto* clip = dynamic_cast<MovieClip*>(made.get());
    if (!clip) return made;
    namespace symbols = library::symbols;
    if (name == "BarrelSprite" || name == "BarrelSprite_2") {
        attachBarrelScripts(*clip);
    } else if (name == symbols::SPARKS || name == symbols::WOODS || name == symbols::STONES_INNER) {
        attachEffectScript(*clip);
    } else if (name == symbols::STONES) {
        // The stone effect has no script of its own: its chips, the inner clip, leave on their
        // own frame 11.
        if (auto* chips = dynamic_cast<MovieClip*>(clip->getChildByName(symbols::STONES_INNER).get())) {
            attachEffectScript(*chips);
        }
    }
    return made;
}

void installArt() {
    // This makes the bare library the program's lookup, so setProgramLibrary() has to come after
    // it, or clips would be created without scripts.
    library::install(&levels::Levels::level);
    // Static, so that the pointer handed over below stays valid after the return.
    static const ScriptedArt art(library::pictures());
    platform::display::setProgramLibrary(&art);
}

}  // namespace clips
