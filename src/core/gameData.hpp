#pragma once

#include <string>

#include "core/catalogue.hpp"
#include "core/raceTime.hpp"
#include "engine/clock.hpp"
#include "engine/random.hpp"

namespace core {

inline constexpr int kMaxLevel = 7;
inline constexpr int kMaxControl = 5;
inline constexpr int kRaceMusicCount = 7;

/// Who the player is to the web services.
struct Identity {
    std::string gsiUserID;
    std::string gsiUserEmail;
    std::string gsiUserFirstName;
    std::string gsiUserDisplayName;  ///< The last nickname that the score service accepted.
    std::string scoreUserID;         ///< Empty until the service has created the user.
};

/// Where the player stands in the cycle of interstitial ads.
struct AdCadence {
    int gameExibitionBannerShow = 0;  ///< The count at which one is due; 0 until it is first drawn.
    int gameExibitionBannerCounter = 0;
};

/// The save record. Scenes and services change it directly, and then call `SaveGameData`.
/// The members' names, odd spellings included, are the keys of the save file; saveFile.cpp says which of them
/// outlive a restart.
struct GameData : Identity, AdCadence {
    /// A new player's record.
    GameData(const Catalogue& catalogue, engine::Random& random);

    // Settings and start-up flags.
    std::string version;
    int music = 1;  ///< A volume: 0 or 1.
    int sound = 1;
    engine::Millis transiton = 500ms;  ///< How long a scene takes to fade in.
    bool languageSelected = true;
    bool privacyPolicy = false;
    bool notificationIsActive = true;
    bool hasNotification = false;  ///< This run was started from a reminder.
    bool instalation = false;      ///< The title has been shown once.
    int countWinInterstitial = 0;
    bool ratedGame = false;
    int countRating = 0;
    int maxCountRating = 0;
    std::string linkToRating;
    Numbered<std::string> sigla{"BR", "ES", "IT", "FR", "US"};
    std::string language = "US";
    std::string scoreUserName;  ///< The nickname as the player typed it.
    bool signIn = false;
    int control = kMaxControl;  ///< The size of the steering pad, from 1.
    int modeEffect = 1;
    int musicPlayGameId = 1;

    struct Instruction {
        bool active = true;  ///< The hub's tutorial is still running.
        int loop = 1;
    } instruction;

    /// Where each carousel was left, in points.
    struct Pos {
        int garage = 0;
        int map = 0;
        int shop = 0;
    } pos;

    // Cars.
    int money = 50'000;

    /// The cars bought, in order: two lists of one length.
    struct Garage {
        Numbered<int> car;
        Numbered<int> version;
        CarRef init;  ///< What the shop's tutorial suggests.

        int size() const { return car.size(); }
        CarRef operator[](int number) const { return {car[number], version[number]}; }
        bool owns(CarRef ref) const;
        void add(CarRef ref);
    } garage;

    struct Car {
        int selected = 0;                                ///< 0 until one is chosen in the garage.
        Numbered<int> version = Numbered(kCarCount, 1);  ///< For each model, the one last chosen.
        // What the last race left for the finish screen.
        int nearby = 0;
        int passed = 0;
        double fuel = 0;

        CarRef asChosen(int model) const { return {model, version[model]}; }
        /// The player's car; the first model while none is selected.
        CarRef driven() const { return asChosen(std::max(1, selected)); }
    } car;

    struct Shop {
        Numbered<int> version = Numbered(kCarCount, 1);  ///< The one on show, for each model.
    } shop;

    // Circuits.
    int mapSelected = 0;  ///< 0 until the hub has been shown.
    int maxLocked = 0;    ///< The highest open circuit.
    int lastMapLevel = 1;
    int maxMapLevel = kMaxLevel;
    Numbered<int> mapDificult{30, 24, 16, 12, 10, 8, 2};  ///< Per cent of the circuits at each level.
    Numbered<int> mapLevel;
    Numbered<int> laps = Numbered(kMaxCircuits, 1);
    Numbered<bool> lock = Numbered(kMaxCircuits, true);
    Numbered<Ticks> hiScore;
    Numbered<int> carScore = Numbered(kMaxCircuits, 1);
    Numbered<int> carScoreVersion = Numbered(kMaxCircuits, 1);
    Numbered<int> mapColor;
    Numbered<int> heart = Numbered(kMaxCircuits, 0);

    // The last race.
    Ticks score = 0;
    struct Collet {
        int heart = 0;
    } collet;
    struct Finish {
        bool win = false;
    } finish;

    /// `mapSelected`, or the first circuit while there is none.
    int circuit() const { return std::max(1, mapSelected); }
};

/// The level of each of `circuits` circuits, given each level's share in per cent. The last is always the top level.
Numbered<int> levelTable(int circuits, const Numbered<int>& shares);

}  // namespace core
