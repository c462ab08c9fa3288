#pragma once
// The art of one level alone: its walls ("Walls_NN") and the hall behind it ("Back_NN").
#include <string_view>

namespace library::stage {

// Whether `symbol` names a level's walls or hall. Their painters hold copies of all they paint
// (the level's shapes, sizes and numbers) and draw from their own seeded sources, never from
// the game's generator: any thread may run them.
bool paintsOnAnyThread(std::string_view symbol);

}  // namespace library::stage
