#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/gameData.hpp"
#include "engine/runtime.hpp"
#include "online/webService.hpp"

namespace online {

/// The client of the score service. No request is awaited: a reply only changes the player's identity or this
/// client's status, which the screens look at later.
class LeaderboardNB {
public:
    /// Gives a new player an anonymous identity, and asks the service for a user while the player has none.
    LeaderboardNB(engine::Runtime& runtime, WebService service, core::Identity& identity, engine::Action save,
                  bool debugFlag);

    void hasUserScoreID();
    void Configure(std::string gsiID, std::string userID);
    bool UserWasCreated() const { return !identity_.scoreUserID.empty(); }
    void RetryUserCreaetion() { CreateScoreUser(); }
    void CreateScoreUser();

    void UpdateScoreNickName(const std::string& nickName);
    bool NickNameWasUpdated() const { return status_.nickNameUpdated; }
    bool ErrorWhenUpdateNickName() const { return status_.errorUpdateNickName; }
    void ResetServerStatus() { status_ = {}; }

    void SaveScore(const std::string& leaderboard, core::Ticks scoreValue, core::CarRef car);
    void GetScoreValue(const std::string& leaderboard);
    /// What the last reply gave as the player's time; 0 when it gave none.
    double valorScoreAtualizado() const { return status_.valorScoreAtualizado; }

    void GetScorePage(const std::string& leaderboard);
    bool ScorePageLoaded() const;
    void ClearShowScore() { status_.scorePageContent.clear(); }
    /// The text of a JSON array, straight from the network.
    const std::string& GetScorePageContent() const { return status_.scorePageContent; }

    /// Takes the reply to any request, and tells by its text what it answers.
    void scoreListener(const engine::HttpResponse& reply);
    void ShowLeaderBoardData() const;

    const bool debug;

private:
    struct Status {
        double valorScoreAtualizado = 0;
        std::string scorePageContent;
        bool nickNameUpdated = false;
        bool errorUpdateNickName = false;
        std::optional<std::string> nickNameUpdateGameData;  // Sent, and not yet confirmed.
    };

    void ensureIdentity();
    void send(std::string_view endpoint, const engine::NamedValues& fields);
    engine::NamedValues aboutBoard(const std::string& leaderboard) const;
    void adoptUser(const std::string& userID);
    void confirmNickName();

    engine::Scope scope_;
    WebService service_;
    core::Identity& identity_;
    engine::Action save_;
    std::string gsiID_;
    std::string userID_;
    Status status_;
};

}  // namespace online
