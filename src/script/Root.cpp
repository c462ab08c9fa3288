/*
 * Defines the destructor where ScoreSystem is complete, as its unique_ptr needs, and ties delayed
 * calls to the root's owner.
 */
#include "script/Root.h"

#include "script/gameplay/Game.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/media/Music.h"

namespace script {

Root::Root() = default;

Root::~Root() = default;

void Root::later(int frames, platform::tween::Callback call) {
    platform::tween::Engine::main().addTimeout(timeouts_, frames, std::move(call));
}

}  // namespace script
