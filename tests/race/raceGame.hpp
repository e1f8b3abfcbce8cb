#pragma once

#include "pilot/pilot.hpp"
#include "support/testGame.hpp"

namespace race {

/// A new player's game, started straight into a race. The screens around it are blank, so that the record stays as the
/// race left it.
class RaceGame : public support::TestGame {
public:
    explicit RaceGame(const char* race = "gamePlay") : TestGame({.scene = race}) {
        for (const char* name : {"gameFinish", "gameSelectMap", "gameSetup"}) game().addScene<Blank>(name);
    }

    core::GameData& data = game().data;
    pilot::Pilot pilot{*this};

private:
    class Blank : public engine::Scene {
    public:
        explicit Blank(game::Game& game) : Scene(game.runtime) {}

    private:
        void create() override {}
    };
};

}  // namespace race
