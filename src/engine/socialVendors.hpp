#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The vendors that know who the player is: sign-in, the platforms' leaderboards and sharing.
// Their events arrive at the start of a frame, never from inside a call.
namespace engine {

/// A signed-in account. Its two tokens are secrets: they go to no console and no file.
struct Account {
    std::string userId;
    std::string givenName;
    std::string displayName;
    std::string email;
    std::string idToken;
    std::string accessToken;
};

struct SignInResult : Account {
    bool isError = false;
    std::string error;
};

class SignInService {
public:
    virtual ~SignInService() = default;

    virtual void init() = 0;
    virtual void signIn(std::string_view clientId, std::function<void(const SignInResult&)> listener) = 0;
};

struct GameServiceEvent {
    std::string name;  ///< What it answers, such as "login".
    bool isError = false;
    std::string data;  ///< Empty when it carries none.
};

using GameServiceListener = std::function<void(const GameServiceEvent&)>;

/// Android's leaderboards.
class PlayGames {
public:
    virtual ~PlayGames() = default;

    virtual void enableDebug() = 0;
    virtual void login(bool userInitiated, GameServiceListener listener) = 0;
    virtual void submit(std::string_view leaderboard, double score, GameServiceListener listener) = 0;
    virtual void show(std::string_view leaderboard) = 0;
};

/// The leaderboards of iOS, where one is called a category.
class GameCenter {
public:
    virtual ~GameCenter() = default;

    virtual void init(std::string_view provider, GameServiceListener listener) = 0;
    virtual void setHighScore(std::string_view category, double value, GameServiceListener listener) = 0;
    virtual void showLeaderboards(std::string_view category, GameServiceListener listener) = 0;
};

struct SocialPost {
    std::string service;  ///< Empty lets the player choose.
    std::string message;
    std::vector<std::string> images;  ///< Resource paths.
    std::vector<std::string> urls;
};

struct ShareEvent {
    std::string name;
    std::string type;
    std::string action;  ///< "sent" or "cancelled".
    bool limitReached = false;
};

struct ActivityItem {
    std::string type;  ///< "string" or "url".
    std::string value;
};

/// The platform's share pop-ups.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual bool canShareTo(std::string_view service) const = 0;
    /// The listener may be empty.
    virtual void showSocial(const SocialPost& post, std::function<void(const ShareEvent&)> listener) = 0;
    virtual void showActivity(const std::vector<ActivityItem>& items) = 0;
};

}  // namespace engine
