/*
 * Counts requests against a target drawn at random and saves the record after each count, so that
 * the gaps between interstitials vary.
 */
#include "online/interstitialCadence.hpp"

#include <fmt/core.h>

namespace online {

InterstitialCadence::InterstitialCadence(core::AdCadence& record, engine::Action save, engine::Random& random,
                                         int minTimes, int maxTimes)
    : record_(record),
      save_(std::move(save)),
      random_(random),
      gameBannerMinTimes_(minTimes),
      gameBannerMaxTimes_(maxTimes) {
    if (target() == 0) restart();
}

bool InterstitialCadence::countRequest() {
    // With a target of 3, requests 1 and 2 are not due and the third is. The fourth passes the
    // target, so it only sets the count back to 0 and draws the next target.
    if (++record_.gameExibitionBannerCounter > target()) startCycle();
    save_();
    return counter() == target();
}

bool InterstitialCadence::countUntilRestart() {
    ++record_.gameExibitionBannerCounter;
    save_();
    return counter() >= target();
}

void InterstitialCadence::restart() {
    startCycle();
    save_();
}

std::string InterstitialCadence::progress() const {
    return fmt::format("{}|{}", counter(), target());
}

void InterstitialCadence::startCycle() {
    record_.gameExibitionBannerCounter = 0;
    record_.gameExibitionBannerShow = random_.between(gameBannerMinTimes_, gameBannerMaxTimes_);
}

}  // namespace online
