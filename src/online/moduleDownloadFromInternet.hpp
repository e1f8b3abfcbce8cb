#pragma once

#include <string>

#include "engine/runtime.hpp"

namespace online {

struct DownloadEvent {
    enum class Phase { began, progress, ended };

    Phase phase = Phase::began;
    std::string error;  ///< Empty unless the download failed.
};

void DownloadListener(engine::Console& console, const DownloadEvent& event);

/// Fetches files into the temporary folder. How that goes shows on the console alone.
class Download {
public:
    explicit Download(engine::Runtime& runtime) : runtime_(runtime) {}

    /// The file appears whole or not at all, and the download outlives this object.
    void GetFile(std::string url, std::string fileName) const;

private:
    engine::Runtime& runtime_;
};

}  // namespace online
