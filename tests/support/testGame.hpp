#pragma once

#include "drive/driver.hpp"
#include "support/tempFolder.hpp"

namespace support {

struct GameSetup {
    host::Profile profile = host::Profile::android;
    std::uint64_t seed = 1;
    /// In place of the splash; "hostBlank" is an empty stage.
    std::optional<std::string> scene;
    /// The text of the save file that the game finds.
    std::optional<std::string> save;
    /// JSON laid over the settings.
    std::optional<std::string> settings;
    bool notification = false;
    drive::Driver::Preparation prepare;
};

/// A base of its own, so that the folder is there before the game starts and after it ends.
struct GameFolder {
    const TempFolder documents;
};

/// The whole game on a documents folder of its own.
class TestGame : public GameFolder, public drive::Driver {
public:
    explicit TestGame(const GameSetup& setup = {});
};

}  // namespace support
