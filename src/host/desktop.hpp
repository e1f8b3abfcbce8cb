#pragma once

#include <memory>

#include "engine/platform.hpp"
#include "host/audio/mixer.hpp"
#include "host/device.hpp"
#include "host/disk.hpp"
#include "host/folders.hpp"
#include "host/net/httpClient.hpp"
#include "host/vendors/standIns.hpp"
#include "host/video/screen.hpp"

namespace host {

struct DesktopConfig {
    Profile profile = Profile::android;
    std::filesystem::path resources = resourceFolder();
    std::filesystem::path documents;
    std::string appVersion;
    /// Nobody is there: no browser opens, and the journal is kept for the asking.
    bool headless = true;
    /// The web service is on another machine.
    bool remoteService = false;
};

/// A desktop computer as the game's platform.
class Desktop : public engine::Platform {
public:
    explicit Desktop(const DesktopConfig& config);

    Screen& graphics() override { return screen_; }
    Mixer& audio() override { return mixer_; }
    HttpClient& network() override { return network_; }
    Device& device() override { return device_; }
    Journal& console() override { return journal_; }
    engine::Vendors& vendors() override { return standIns_.vendors; }
    engine::Folders folders() const override { return folders_; }
    const Disk& fileSystem() const override { return disk_; }
    Disk& disk() { return disk_; }
    void deliverCompletions() override;

    /// Until this is called, and on a machine that has none, the game runs silent.
    void openSoundCard();

    Journal& journal() { return journal_; }
    StandIns& standIns() { return standIns_; }

private:
    TempFolder temporary_;
    engine::Folders folders_;
    Disk disk_;
    engine::Files files_{folders_, disk_};
    Journal journal_;
    Device device_;
    Screen screen_;
    Mixer mixer_;
    HttpClient network_;
    StandIns standIns_{journal_, network_};
};

}  // namespace host
