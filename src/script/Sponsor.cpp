#include "script/Sponsor.h"

namespace script {

// Every link is empty: there is nothing to open, and the game opens no browser window.
void Sponsor::gotoURL() {}
void Sponsor::gotoHiScores() {}
void Sponsor::gotoSolution() {}

}  // namespace script
