#include <filesystem>
#include <fstream>
#include <list>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/loopback.hpp"
#include "support/tempFolder.hpp"
#include "whole/driveProcess.hpp"
#include "whole/fixtures.hpp"

namespace whole {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr int kOpenFiles = 1024;  ///< A desktop's usual limit, soft and hard.

/// The real program, maybe under a limit of open files that it cannot raise.
class GameProcess {
public:
    GameProcess(const support::TempFolder& documents, std::optional<int> openFiles,
                const std::vector<std::string>& options = {})
        : drive_(command(documents, openFiles, options)) {}

    Json ask(const Json& request) const {
        std::optional<Json> answer = drive_.ask(request);
        if (!answer) throw std::runtime_error("the game is gone");
        return *answer;
    }

    void tapText(const std::string& text) const {
        const Json tree = ask({{"do", "tree"}});
        for (const Json& object : tree.at("objects")) {
            if (object.value("text", "") != text) continue;
            const Json& bounds = object["bounds"];
            const double x = (bounds[0].get<double>() + bounds[2].get<double>()) / 2;
            const double y = (bounds[1].get<double>() + bounds[3].get<double>()) / 2;
            for (const char* phase : {"began", "ended"}) ask({{"do", "touch"}, {"phase", phase}, {"x", x}, {"y", y}});
            return;
        }
        throw std::runtime_error("no " + text);
    }

    /// The port that the game's own service listens on: that of its one listening socket.
    int servicePort() const {
        std::set<std::string> sockets;
        for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", drive_.pid()))) {
            std::error_code error;
            const std::string target = std::filesystem::read_symlink(entry.path(), error);
            if (target.starts_with("socket:[")) sockets.insert(target.substr(8, target.size() - 9));
        }
        std::ifstream table(fmt::format("/proc/{}/net/tcp", drive_.pid()));
        std::string line;
        std::getline(table, line);
        while (std::getline(table, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, user, timeouts, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeouts >> inode;
            if (state == "0A" && sockets.contains(inode))
                return std::stoi(local.substr(local.find(':') + 1), nullptr, 16);
        }
        throw std::runtime_error("the game's service listens nowhere");
    }

private:
    static std::vector<std::string> command(const support::TempFolder& documents, std::optional<int> openFiles,
                                            const std::vector<std::string>& options) {
        std::vector<std::string> words{DRIVE_PROGRAM, "--documents", documents.path().string()};
        words.insert(words.end(), options.begin(), options.end());
        if (!openFiles) return words;
        words.insert(words.begin(), {"sh", "-c", fmt::format("ulimit -n {} && exec \"$0\" \"$@\"", *openFiles)});
        return words;
    }

    DriveProcess drive_;
};

/// Connections that have sent the start of a request and go no further, kept until the object ends.
class Crowd {
public:
    Crowd(int port, const char* from, int size) {
        for (int i = 0; i < size; ++i) {
            const int socket = support::connectFrom(from, port);
            if (socket < 0) throw std::runtime_error("cannot connect");
            ::send(socket, "GET /", 5, MSG_NOSIGNAL);
            sockets_.push_back(socket);
        }
    }
    ~Crowd() {
        for (const int socket : sockets_) ::close(socket);
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

private:
    std::vector<int> sockets_;
};

TEST(CrowdedService, LeavesTheGameTheFilesForAPurchase) {
    ASSERT_TRUE(support::raiseOpenFileLimit());  // This side of every connection.
    const support::TempFolder documents;
    documents.write("GameData.json", kVeteran);
    const GameProcess game(documents, kOpenFiles, {"--scene", "gameShopCars"});
    game.ask({{"do", "step"}, {"frames", 60}});

    // Idle connections of three clients, none of which holds more than its share.
    const int port = game.servicePort();
    std::list<int> crowd;
    for (int i = 0; i < 1100; ++i) {
        const std::string from = fmt::format("127.0.0.{}", 2 + i % 3);
        const int socket = support::connectFrom(from.c_str(), port);
        ASSERT_GE(socket, 0);
        ::send(socket, "GET /", 5, MSG_NOSIGNAL);
        crowd.push_back(socket);
    }
    std::this_thread::sleep_for(500ms);  // For the service to take in all that it takes.

    game.tapText("BUY");
    const Json answer = game.ask({{"do", "step"}, {"frames", 60}});
    EXPECT_EQ(answer["alert"], nullptr) << answer.dump();
    for (const int socket : crowd) ::close(socket);

    const Json saved = Json::parse(documents.read("GameData.json"));
    EXPECT_EQ(saved["garage"]["car"], Json({3, 3, 30, 1}));
    EXPECT_EQ(saved["garage"]["version"], Json({1, 2, 1, 1}));
}

TEST(CrowdedService, RegistersANewPlayerWhileAnotherProcessHoldsTheGamesAddress) {
    constexpr int kCrowd = 2000;
    constexpr int kShareOfOneAddress = 512;
    constexpr int kAddresses = 4;
    ASSERT_TRUE(support::raiseOpenFileLimit());
    const support::TempFolder documents;
    documents.write("GameData.json", kVeteran);  // Past the privacy policy, and not yet registered.
    const GameProcess game(documents, std::nullopt);
    // Start-up has asked for the player's registration, and no frame has yet let it go out.
    ASSERT_EQ(game.ask({{"do", "record"}}).at("record").value("scoreUserID", ""), "");

    // The whole share of the address that the game itself would come from, and the rest from others.
    const int port = game.servicePort();
    std::list<Crowd> crowd;
    crowd.emplace_back(port, "127.0.0.1", kShareOfOneAddress);
    for (int i = 2; i <= kAddresses; ++i) {
        const std::string from = fmt::format("127.0.0.{}", i);
        crowd.emplace_back(port, from.c_str(), (kCrowd - kShareOfOneAddress) / (kAddresses - 1));
    }
    std::this_thread::sleep_for(500ms);  // For the service to take them all in.
    const int probe = support::connectFrom("127.0.0.1", port);
    ::send(probe, "GET / HTTP/1.1\r\n\r\n", 18, MSG_NOSIGNAL);
    char byte = 0;
    EXPECT_LE(::recv(probe, &byte, 1, 0), 0) << "the crowd does not hold the address's whole share";
    ::close(probe);

    game.ask({{"do", "step"}, {"frames", 600}});
    const Json record = game.ask({{"do", "record"}}).at("record");
    EXPECT_NE(record.value("scoreUserID", ""), "") << record.dump();
}

}  // namespace
}  // namespace whole
