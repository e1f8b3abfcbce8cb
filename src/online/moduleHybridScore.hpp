#pragma once

#include <string_view>

#include "engine/runtime.hpp"
#include "engine/socialVendors.hpp"

namespace online {

/// One interface over the leaderboards of Android and of iOS. A game registers each board under its id with the
/// first, and under the id followed by "_iOS" with the second. Results only reach the console, and off the device
/// so does everything.
class ScoreManager {
public:
    ScoreManager(engine::Runtime& runtime, bool debug);

    /// Logs in: at once on Android, half a minute later on iOS.
    void Initialize();
    void SendScore(std::string_view leaderboard, double score);
    void ShowScore(std::string_view leaderboard);

private:
    void startPlayGames();
    void startGameCenter();

    void gpgsInitListener(const engine::GameServiceEvent& event) const;
    void gcInitListener(const engine::GameServiceEvent& event) const;
    void submitScoreListener(const engine::GameServiceEvent& event) const { dump(event); }
    void receiveScoreListener(const engine::GameServiceEvent& event) const { dump(event); }
    void dump(const engine::GameServiceEvent& event) const;

    engine::GameServiceListener heardBy(void (ScoreManager::*listener)(const engine::GameServiceEvent&) const);

    engine::Runtime& runtime_;
    engine::Scope scope_{runtime_};
    bool debug_;
    engine::PlayGames* gpgs_ = nullptr;
    engine::GameCenter* gameCenter_ = nullptr;
};

}  // namespace online
