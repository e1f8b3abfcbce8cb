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
    if (record_.gameExibitionBannerShow != 0) return;
    startCycle();
    save_();
}

bool InterstitialCadence::countRequest() {
    if (++record_.gameExibitionBannerCounter > record_.gameExibitionBannerShow) startCycle();
    save_();
    return record_.gameExibitionBannerCounter == record_.gameExibitionBannerShow;
}

std::string InterstitialCadence::progress() const {
    return fmt::format("{}|{}", record_.gameExibitionBannerCounter, record_.gameExibitionBannerShow);
}

void InterstitialCadence::startCycle() {
    record_.gameExibitionBannerCounter = 0;
    record_.gameExibitionBannerShow = random_.between(gameBannerMinTimes_, gameBannerMaxTimes_);
}

}  // namespace online
