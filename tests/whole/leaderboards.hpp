#pragma once

#include <string>
#include <vector>

#include "core/gameData.hpp"
#include "drive/driver.hpp"

namespace whole {

/// Every alert that stands, answered one by one.
inline std::vector<std::string> alertsOf(drive::Driver& game) {
    std::vector<std::string> messages;
    while (game.alert()) {
        messages.push_back(game.alert()->message);
        game.answer(1);
    }
    return messages;
}

/// Wins the last circuit, which opens no other, and gives whether its leaderboard page lists the time.
inline bool winIsListed(drive::Driver& game, core::Ticks ticks, const char* listed) {
    using namespace std::chrono_literals;
    game.wait(4000ms);  // The client sends with the user that the service gave it.
    core::GameData& data = game.game().data;
    data.hiScore[core::kMaxCircuits] = data.score = ticks;
    data.finish.win = true;
    game.goTo("gameFinish", core::kMaxCircuits);
    game.finishEffect();
    game.step(1);
    game.goTo("gameShowScore");
    game.wait(5000ms);
    return game.shows(listed);
}

}  // namespace whole
