#pragma once
// The trace fields of the application:
//   screen  the screen the player sees: "main", "levels" or "level" (the last one put up; a
//           screen that fades out is still the screen until the next one comes)
//   panel   the view open on top: "win" (the level's win panel on the stage), "help" (a help
//           pop-up from its opening until its close button is clicked), "promo" (the same for
//           the promotion view), or null
//   music   the track playing, 1 or 2, or null
namespace app {

void registerScreenTrace();

}  // namespace app
