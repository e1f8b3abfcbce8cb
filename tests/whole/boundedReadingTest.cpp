#include <csignal>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/driver.hpp"
#include "support/tempFolder.hpp"
#include "whole/fixtures.hpp"

// A file or a reply that nests without end costs the game no more than an ordinary start and the text itself, which
// is held whole while it is read: the value read from it stops growing at the first level too deep.
namespace whole {
namespace {

constexpr std::size_t kSaveBytes = std::size_t{8} << 20;
constexpr std::size_t kReplyBytes = std::size_t{4} << 20;
// Past the first registration, and past the client's configuration that follows it.
constexpr engine::Millis kWhileTheServiceAnswers = 6000ms;
// Peaks differ from one run to the next by a little; the faults that this is for cost many times a start.
constexpr double kNoise = 1.1;
constexpr double kKilobyte = 1024;
#ifdef __SANITIZE_ADDRESS__
// The address sanitizer holds freed blocks back for a while, so what the start makes after the text cannot take its
// room, and it pads every block.
constexpr double kTextCopies = 3;
#else
constexpr double kTextCopies = 1;
#endif

long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return -1;
}

/// The peak of resident memory while the game starts and runs a while, in kilobytes, measured in a process of its
/// own so that what the test held before does not count; -1 when it fails or `played` says it did not go as it should.
long peakOf(const app::Options& options, const std::function<bool(drive::Driver&)>& played) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::ofstream("/proc/self/clear_refs") << "5";  // The peak starts from what is held now.
        long peak = -1;
        try {
            drive::Driver game(options);
            game.wait(kWhileTheServiceAnswers);
            if (played(game)) peak = peakKilobytes();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        (void)!::write(channel[1], &peak, sizeof peak);
        ::_exit(0);
    }
    ::close(channel[1]);
    long peak = -1;
    if (child < 0 || ::read(channel[0], &peak, sizeof peak) != sizeof peak) peak = -1;
    ::close(channel[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return peak;
}

app::Options furnished(const support::TempFolder& documents, std::string_view save,
                       const std::optional<std::string>& settings = {}) {
    documents.write("GameData.json", save);
    return {.documents = documents.path(),
            .settings = settings ? std::optional(documents.write("settings.json", *settings)) : std::nullopt,
            .scene = "hostBlank",
            .seed = 1};
}

/// A service elsewhere, in a process of its own, that answers every request with nothing but opening brackets. The
/// test's process keeps to one thread, so that each game's process starts from a fork that holds no lock.
class NestingService {
public:
    NestingService() {
        int channel[2];
        if (::pipe(channel) != 0) return;
        server_ = ::fork();
        if (server_ == 0) {
            httplib::Server server;
            server.Post(".*", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(std::string(kReplyBytes, '['), "application/json");
            });
            const int port = server.bind_to_any_port("127.0.0.1");
            (void)!::write(channel[1], &port, sizeof port);
            server.listen_after_bind();
            ::_exit(0);
        }
        if (server_ < 0 || ::read(channel[0], &port_, sizeof port_) != sizeof port_) port_ = 0;
        ::close(channel[0]);
        ::close(channel[1]);
    }
    ~NestingService() {
        if (server_ <= 0) return;
        ::kill(server_, SIGKILL);
        ::waitpid(server_, nullptr, 0);
    }
    NestingService(const NestingService&) = delete;
    NestingService& operator=(const NestingService&) = delete;

    std::string settings() const { return fmt::format(R"({{"serviceUrl": "http://127.0.0.1:{}"}})", port_); }

private:
    pid_t server_ = -1;
    int port_ = 0;
};

TEST(NestedJson, CostsNoMoreThanAnOrdinaryStartAndTheText) {
    const support::TempFolder ordinaryFolder;
    const long ordinary = peakOf(furnished(ordinaryFolder, kVeteran),
                                 [](drive::Driver& game) { return !game.game().data.scoreUserID.empty(); });

    // The test's own copy of the text is gone before the game starts.
    const support::TempFolder saveFolder;
    const app::Options nestedSave = furnished(saveFolder, std::string(kSaveBytes, '['));
    const long save = peakOf(nestedSave, [&](drive::Driver& game) {
        return saveFolder.has("GameData.json.bad.1") && game.scene() == "hostBlank";
    });

    const NestingService elsewhere;
    const support::TempFolder replyFolder;
    const long reply = peakOf(furnished(replyFolder, kVeteran, elsewhere.settings()), [](drive::Driver& game) {
        return game.game().data.scoreUserID.empty() && game.scene() == "hostBlank";
    });

    ASSERT_GT(ordinary, 0);
    EXPECT_GT(save, 0) << "the save is set aside, and a new career begun";
    EXPECT_GT(reply, 0) << "the game goes on with no player registered";
    EXPECT_LE(save, ordinary * kNoise + kTextCopies * kSaveBytes / kKilobyte)
        << "kB, where an ordinary start takes " << ordinary;
    EXPECT_LE(reply, ordinary * kNoise + kTextCopies * kReplyBytes / kKilobyte)
        << "kB, where an ordinary start takes " << ordinary;
    fmt::print("peak: ordinary start {} kB, 8 MB save {} kB, 4 MB reply {} kB\n", ordinary, save, reply);
}

}  // namespace
}  // namespace whole
