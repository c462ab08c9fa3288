#pragma once
// SDL keys as the classic key codes the game reads: letters are their upper-case ASCII
// ('R' is 82), digits their ASCII, and the usual codes for the keys around them.
#include <SDL_keycode.h>

namespace platform::sdl {

// The classic code of an SDL key, or 0 for a key that has none.
int classicKeyCode(SDL_Keycode key);

}  // namespace platform::sdl
