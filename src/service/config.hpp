#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace service {

/// The one account that the user service accepts, since it cannot check a real identity token.
struct TestIdentity {
    std::string accountId;
    std::string displayName;
    std::string idToken;
    std::string accessToken;
};

/// A key or token that is left empty matches nothing, so its routes refuse every request.
struct Config {
    std::string host = "127.0.0.1";
    int port = 0;                    ///< 0 takes a free one.
    std::filesystem::path database;  ///< Made if missing; ":memory:" keeps nothing.
    std::string apiKey;
    std::string publishKey;
    std::string subscribeKey;
    TestIdentity testIdentity;
    /// Each connection is an open file: a service inside another program leaves that one the files it needs.
    int maxConnections = 4096;
    int networkThreads = 1;            ///< What the connections wait on.
    std::filesystem::path socketFile;  ///< Also listens on this socket file, when given, which no web page reaches.
    /// Peers whose requests name the client that they carry, in X-Forwarded-For or Forwarded.
    std::vector<std::string> trustedProxies;
    /// The leaderboards of the game's circuits, which may always be made: only the others are bounded.
    std::set<std::string, std::less<>> circuitBoards;
};

/// The keys and the test identity from settings files, each laid over the one before.
/// Throws std::runtime_error, naming the file or the setting but never a value.
Config readSettings(const std::vector<std::filesystem::path>& files);

/// The leaderboard of each circuit in the game's list of circuits. Throws std::runtime_error, naming the file, when it
/// cannot be read or is not a list of circuits that each name one.
std::set<std::string, std::less<>> readCircuitBoards(const std::filesystem::path& circuits);

}  // namespace service
