#pragma once

#include "retired/ads/moduleBannerAppodeal.hpp"

namespace retired::quietMediation {

/// On a device it writes its framed messages and nothing else.
class BannerManager : public mediation::BannerManager {
public:
    BannerManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, std::string androidKey,
                  std::string iosKey, bool testMode)
        : mediation::BannerManager(owner, interstitials, {std::move(androidKey), std::move(iosKey), testMode},
                                   Trace::none) {}
};

}  // namespace retired::quietMediation
