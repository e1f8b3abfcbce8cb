#include "app/app.hpp"

#include <algorithm>
#include <random>

#include "common/openFiles.hpp"
#include "core/catalogue.hpp"
#include "engine/keptFile.hpp"
#include "host/net/url.hpp"
#include "race/view/setClimate.hpp"
#include "service/database.hpp"
#include "service/server.hpp"

namespace app {
namespace {

constexpr const char* kServiceDatabase = "service.db";
constexpr const char* kServiceSocket = "service.socket";
// The database is opened in place, not read whole, so it has no limit of its own beside the disk's.
constexpr std::uintmax_t kLargestDatabase = engine::Files::kNoLimit;

Options checked(Options options, const game::SceneTable& scenes) {
    if (options.scene && !scenes.knows(*options.scene)) {
        throw std::runtime_error(fmt::format("there is no scene named \"{}\"", *options.scene));
    }
    return options;
}

game::Settings loadSettings(const Options& options) {
    game::Settings settings =
        game::Settings::load(engine::Files({host::resourceFolder()}, host::plainDisk()), options.settings);
    if (!settings.serviceUrl.empty() && host::classifyUrl(settings.serviceUrl) == host::UrlKind::refused) {
        throw std::runtime_error("the setting serviceUrl must start with https://, or http:// for this machine");
    }
    return settings;
}

host::DesktopConfig desktopConfig(const Options& options, const game::Settings& settings, App::Mode mode) {
    return {.profile = options.profile,
            .resources = options.resources.value_or(host::resourceFolder()),
            .documents = options.documents ? *options.documents : host::defaultDocumentsFolder(options.profile),
            .appVersion = settings.appVersion,
            .headless = mode == App::Mode::headless,
            .remoteService = host::classifyUrl(settings.serviceUrl) == host::UrlKind::remote};
}

/// What the built-in service takes from the settings, which the game has read already.
service::Config serviceConfig(const game::Settings& settings) {
    const engine::Account& identity = settings.signIn.testIdentity;
    return {.apiKey = settings.serviceKey,
            .publishKey = settings.publishKey,
            .subscribeKey = settings.subscribeKey,
            .testIdentity = {.accountId = identity.userId,
                             .displayName = identity.displayName,
                             .idToken = identity.idToken,
                             .accessToken = identity.accessToken}};
}

/// A player gets another game every time; a script gets the same one.
std::uint64_t defaultSeed(App::Mode mode) {
    return mode == App::Mode::headless ? 1 : std::random_device()();
}

game::LaunchArgs launchArgs(const Options& options) {
    game::LaunchArgs args;
    if (options.notification) args.notification = engine::NotificationEvent{"local", engine::NotificationData{}};
    if (options.scene) args.firstScene = *options.scene;
    return args;
}

}  // namespace

App::App(Options options, game::SceneTable scenes, Mode mode)
    : scenes_(std::move(scenes)),
      options_(checked(std::move(options), scenes_)),
      settings_(loadSettings(options_)),
      platform_(desktopConfig(options_, settings_, mode)),
      runtime_(platform_, options_.seed.value_or(defaultSeed(mode))) {}

App::~App() {
    runtime_.shutDown();
}

void App::launch() {
    (void)common::raiseOpenFileLimit();  // For the built-in service's connections.
    folderLock_.emplace(platform_.folders().documents);
    platform_.disk().keepWithin(platform_.folders().documents, *folderLock_);
    runtime_.files.removeDrafts(engine::Folder::documents);
    if (settings_.serviceUrl.empty()) startService();
    platform_.standIns().signIn.account = settings_.signIn.testIdentity;
    game_.emplace(runtime_, settings_, launchArgs(options_));
    scenes_.addTo(*game_);
    race::keepOverlaysReady(runtime_.graphics);
    game_->start();
}

void App::startService() {
    const engine::Folders folders = platform_.folders();
    service::Config config = serviceConfig(settings_);
    config.socketFile = folders.documents / kServiceSocket;  // The game's own way in: see `SocketFile`.
    config.circuitBoards = service::readCircuitBoards(folders.resources / core::kCircuitList);
    config.maxConnections = std::min(config.maxConnections, common::serviceConnections(common::openFileLimit()));
    // What SQLite keeps beside the file: its log and index while it is open, and the journal of a change cut short.
    engine::KeptFile database(runtime_, kServiceDatabase, kLargestDatabase, {"-wal", "-shm", "-journal"});
    const auto open = [&](const std::filesystem::path& file) -> engine::Opening {
        config.database = file;
        try {
            service_ = std::make_unique<service::Server>(config);
            return {};
        } catch (const service::DamagedDatabase& damage) {
            return {engine::Opening::Outcome::doesNotRead, damage.what()};
        } catch (const service::NewerDatabase& newer) {
            return {engine::Opening::Outcome::failed, fmt::format("{}. It is left as it is.", newer.what())};
        } catch (const std::runtime_error& error) {
            return {engine::Opening::Outcome::failed,
                    fmt::format("the built-in service did not start: {}", error.what())};
        }
    };
    // The career does not depend on the leaderboards: with no address, their requests just fail.
    if (!database.openInPlace(open, "The leaderboards are off")) return;
    settings_.serviceUrl = service_->url();
    platform_.network().reachThrough(service_->url(), service_->socketFile());
    // Whatever became of the file, the score client asks whether it knows the stored player before sending as them.
    settings_.serviceKnowsUser = [&service = *service_](const std::string& identity, const std::string& userId) {
        return service.knowsUser(identity, userId);
    };
}

}  // namespace app
