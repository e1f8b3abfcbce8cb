#include <filesystem>
#include <fstream>
#include <list>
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

/// The real program in the shop, under a limit of open files that it cannot raise.
class ShopProcess {
public:
    explicit ShopProcess(const support::TempFolder& documents)
        : drive_({"sh", "-c", fmt::format("ulimit -n {} && exec \"$0\" \"$@\"", kOpenFiles), DRIVE_PROGRAM, "--scene",
                  "gameShopCars", "--documents", documents.path().string()}) {}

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
    DriveProcess drive_;
};

TEST(CrowdedService, LeavesTheGameTheFilesForAPurchase) {
    ASSERT_TRUE(support::raiseOpenFileLimit());  // This side of every connection.
    const support::TempFolder documents;
    documents.write("GameData.json", kVeteran);
    const ShopProcess game(documents);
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

}  // namespace
}  // namespace whole
