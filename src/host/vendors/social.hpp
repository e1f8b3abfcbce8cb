#pragma once

#include <set>

#include "engine/socialVendors.hpp"
#include "host/vendors/standIn.hpp"

namespace host {

/// Signs `account` in whenever the machine is online.
class SignInStandIn : public engine::SignInService, public StandIn {
public:
    using StandIn::StandIn;

    void init() override { record("init"); }
    void signIn(std::string_view clientId, std::function<void(const engine::SignInResult&)> listener) override;

    engine::Account account;
};

/// Takes scores once the player is logged in, which needs a connection.
class PlayGamesStandIn : public engine::PlayGames, public StandIn {
public:
    using StandIn::StandIn;

    void enableDebug() override { record("enableDebug"); }
    void login(bool userInitiated, engine::GameServiceListener listener) override;
    void submit(std::string_view leaderboard, double score, engine::GameServiceListener listener) override;
    void show(std::string_view leaderboard) override { record("show {}", leaderboard); }

private:
    bool loggedIn_ = false;
};

/// Answers with an error until it has been initialised online.
class GameCenterStandIn : public engine::GameCenter, public StandIn {
public:
    using StandIn::StandIn;

    void init(std::string_view provider, engine::GameServiceListener listener) override;
    void setHighScore(std::string_view category, double value, engine::GameServiceListener listener) override;
    void showLeaderboards(std::string_view category, engine::GameServiceListener listener) override;

private:
    bool ready_ = false;
};

/// Opens nothing, so nothing is ever sent.
class ShareSheetStandIn : public engine::ShareSheet, public StandIn {
public:
    using StandIn::StandIn;

    bool canShareTo(std::string_view service) const override { return services.contains(service); }
    void showSocial(const engine::SocialPost& post, std::function<void(const engine::ShareEvent&)> listener) override;
    void showActivity(const std::vector<engine::ActivityItem>& items) override;

    std::set<std::string, std::less<>> services{"facebook", "twitter"};
};

}  // namespace host
