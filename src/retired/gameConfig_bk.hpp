#pragma once

#include "game/settings.hpp"
#include "online/moduleGA.hpp"
#include "retired/ads/moduleBannerAppodeal.hpp"
#include "retired/fonts.hpp"
#include "retired/gameData_bk.hpp"

namespace retired {

inline constexpr const char* appGameVersion = "9999";

/// The start-up of the maker's word game, and the services that it makes. Velgrin never makes one: it needs a run time
/// with a documents folder of its own (see `SaveFile`).
class Game {
public:
    Game(engine::Runtime& runtime, const game::RetiredSettings& settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Goes to the splash, once the scenes are added.
    void start();

    void SaveGameData() const { saveFile.SaveGameData(); }

    engine::Runtime& runtime;
    GameData data;
    SaveFile saveFile;
    const std::string appGameName;
    online::InterstitialCadence cadence;
    mediation::BannerManager bannerManager;
    online::GAnalytics GA;
    const Fonts fonts;

private:
    void applyVersionRule();
    void countLaunch();
};

}  // namespace retired
