#pragma once
// A level played by the real Game on a stage of its own, its frames ticked by hand, its
// sounds recorded. The level is built from a document text or taken from the registry; it is
// on the stage, ticked once, and its frame hook runs from then on (no fade).
#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/Stage.h"
#include "script/gameplay/Game.h"
#include "script/gameplay/support/TestStage.h"

namespace script::gameplay::testing {

class PlayField {
public:
    // Level `number` of the document text (or of the registry, when the text is empty).
    explicit PlayField(const std::string& document, int number = 1);
    explicit PlayField(int level);
    ~PlayField();
    PlayField(const PlayField&) = delete;
    PlayField& operator=(const PlayField&) = delete;

    Game& game() { return *game_; }
    const std::shared_ptr<Game>& shared() const { return game_; }
    platform::display::Stage& stage() { return ticks_.stage(); }
    parser::utils::PhysicWorld& world() { return *game_->world; }

    // n frame ticks of the stage.
    void frames(int n = 1);
    void press(double x, double y) { stage().pointerDown(x, y); }
    void move(double x, double y) { stage().pointerMove(x, y); }
    void release(double x, double y) { stage().pointerUp(x, y); }

    // Turns the gun to `degrees` from its rest direction and fires, as a release does.
    void fire(double degrees);
    // A bolt of the level at `at` sent along `direction` (pixels), as a shot from there would.
    std::shared_ptr<gear::Laser> launch(platform::display::Point at, platform::display::Point direction);
    // The newest bolt, or null.
    std::shared_ptr<gear::Laser> bolt() const;
    // The bolts in the level's list, newest first.
    std::vector<std::shared_ptr<gear::Laser>> bolts() const;
    // The body of a document alias, or null.
    b2Body* body(const std::string& alias) const;
    // The names of the sounds started since the last call.
    std::vector<std::string> sounds();
    // How many of the given sound were started since the last call to sounds().
    int played(const std::string& name);
    // How many effect clips of that symbol ("Sparks", "Stones", "Woods") the bolt container holds.
    int effects(const std::string& symbol) const;

    // Tears the level down now (the destructor does it otherwise).
    void destroy();

private:
    void build(const pugi::xml_document& document, int number);

    TestStage ticks_;
    pugi::xml_document text_;
    std::shared_ptr<Game> game_;
    std::vector<std::string> heard_;
};

}  // namespace script::gameplay::testing
