#pragma once
// The sponsor's links: the site, its high scores and the solutions. No screen uses them, and
// every link is empty, so there is nothing to open.
namespace script {

class Sponsor {
public:
    Sponsor() = delete;

    static void gotoURL();
    static void gotoHiScores();
    static void gotoSolution();
};

}  // namespace script
