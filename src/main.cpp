#include "app/Run.h"

// The game plugs in here: before app::run(), its start-up registers itself with
// app::registerGame (app/Game.h), giving the function that builds the first screen on the stage
// and the level starter that --level uses. Until then the stage stays empty.
int main(int argc, char** argv) { return app::run(argc, argv); }
