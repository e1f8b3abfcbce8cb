#include "support/testGame.hpp"

namespace support {
namespace {

app::Options furnish(const TempFolder& documents, const GameSetup& setup) {
    if (setup.save) documents.write("GameData.json", *setup.save);
    return {
        .profile = setup.profile,
        .documents = documents.path(),
        .settings = setup.settings ? std::optional(documents.write("settings.json", *setup.settings)) : std::nullopt,
        .scene = setup.scene,
        .notification = setup.notification,
        .seed = setup.seed};
}

}  // namespace

TestGame::TestGame(const GameSetup& setup) : Driver(furnish(documents, setup), setup.prepare) {}

}  // namespace support
