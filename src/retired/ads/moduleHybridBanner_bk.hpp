#pragma once

#include "online/videoAdManager.hpp"

namespace retired::videoOnly {

/// Shows interstitials and videos. It has no banner network, and reports nothing to analytics.
class BannerManager : public online::VideoAdManager {
public:
    /// `adUnitId` has no use without a banner.
    BannerManager(engine::Runtime& owner, online::InterstitialCadence& interstitials, std::string gameId,
                  std::string_view adUnitId, bool inTestMode);

    /// A device has no banner network to start.
    void InitializeADMOD() const;

private:
    void unityAdsListener(const engine::AdEvent& event) override;
    bool showOnDevice(online::AdKind kind, std::string_view position) override;
};

}  // namespace retired::videoOnly
