// The level's kills and its win: the record takes the shot count (and is saved), the win
// panel slides in with its stars, and the 25th solved level hands the leaderboard its score.
#include <cstdio>

#include "platform/tween/Engine.h"
#include "script/Root.h"
#include "script/gameplay/Game.h"
#include "script/gameplay/ScoreSystem.h"
#include "script/gameplay/WinPanel.h"

namespace script::gameplay {

namespace {

constexpr int kScoreDelay = 5;

int parOf(int level) {
    if (level < 1 || level > ScoreSystem::LEVELS) return 0;
    return ScoreSystem::bestResults[static_cast<std::size_t>(level - 1)];
}

}  // namespace

void Game::kill() {
    ++kills;
    if (kills == target() && !finished) {
        showMessage();
        finished = true;
    }
}

bool Game::winPanelOpen() const { return winView_ && winView_->isOpen(); }

int Game::winStars() const { return winPanelOpen() ? winView_->stars : -1; }

void Game::showMessage() {
    Root* root = Root::running() == main_ ? main_ : nullptr;
    int shownLevel = levelNumber;
    if (root) {
        shownLevel = root->levelNumber;
        if (auto* record = root->score.get()) {
            const int solvedBefore = record->getSolved();
            std::printf("%d\n", solvedBefore);
            record->solveLevel(levelNumber, shoots);
            // Saved at every win, so that no win is lost however the player leaves.
            record->saveGame();
            if (solvedBefore == ScoreSystem::LEVELS - 1 && record->getSolved() == ScoreSystem::LEVELS) {
                const double total = record->total;
                // The root's own call: a player who leaves the level at once keeps it.
                platform::tween::Engine::main().addTimeout(root->timeouts(), kScoreDelay, [total] {
                    if (Root* now = Root::running()) now->sendScore(total);
                });
            }
        }
    }
    winView_ = std::make_unique<WinPanel>(*this, shoots, parOf(levelNumber), shownLevel, root);
    winPanel_ = winView_->view;
    if (root) root->hideCursor();
}

}  // namespace script::gameplay
