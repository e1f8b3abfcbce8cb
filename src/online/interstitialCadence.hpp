#pragma once

#include "core/gameData.hpp"
#include "engine/random.hpp"
#include "engine/signal.hpp"

namespace online {

/// Decides which requests for an interstitial get one. The count is saved, so it carries over to the next run.
class InterstitialCadence {
public:
    /// Draws and saves the first target, from `minTimes` to `maxTimes`, if the record has none.
    InterstitialCadence(core::AdCadence& record, engine::Action save, engine::Random& random, int minTimes,
                        int maxTimes);

    /// Counts one request, and says whether an interstitial is due.
    bool countRequest();
    /// The same, with no idle request between cycles: it stays due until `restart`.
    bool countUntilRestart();
    /// Starts the next cycle now, with a new target.
    void restart();

    int counter() const { return record_.gameExibitionBannerCounter; }
    int target() const { return record_.gameExibitionBannerShow; }
    /// "counter|target", for the console.
    std::string progress() const;

private:
    void startCycle();

    core::AdCadence& record_;
    engine::Action save_;
    engine::Random& random_;
    int gameBannerMinTimes_;
    int gameBannerMaxTimes_;
};

}  // namespace online
