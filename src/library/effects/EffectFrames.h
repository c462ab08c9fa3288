#pragma once
// The frames of the hit effects ("Sparks", "Woods", the stone chips "Stones_3"): ten frames
// to be seen, and an eleventh on which the game takes the effect away.
namespace library::effects {

inline constexpr int EFFECT_FRAMES = 11;

}  // namespace library::effects
