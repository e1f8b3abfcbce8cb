#include "online/moduleDownloadFromInternet.hpp"

#include <utility>

namespace online {
namespace {

using Phase = DownloadEvent::Phase;

// A file takes longer than a service's reply, and is held in memory until it is whole.
constexpr engine::Millis kTimeout = std::chrono::minutes(10);
constexpr std::size_t kMostBytes = std::size_t{256} << 20;

}  // namespace

void DownloadListener(engine::Console& console, const DownloadEvent& event) {
    if (!event.error.empty()) {
        console.print("Network error - download failed: \t{}", event.error);
    } else if (event.phase == Phase::began) {
        console.printLine("Phase: began");
    } else if (event.phase == Phase::ended) {
        console.printLine("File downloaded");
    }
}

void Download::GetFile(std::string url, std::string fileName) const {
    engine::Console& console = runtime_.console;
    if (!runtime_.files.path(engine::Folder::temporary, fileName)) {
        return DownloadListener(console, {Phase::ended, fileName + " is no name within the temporary folder"});
    }
    auto onProgress = [&console, begun = std::make_shared<bool>(false)](std::size_t, std::size_t) {
        DownloadListener(console, {std::exchange(*begun, true) ? Phase::progress : Phase::began});
    };
    runtime_.stage().scope().download(
        {.url = std::move(url), .timeout = kTimeout, .maxReplyBytes = kMostBytes, .onProgress = std::move(onProgress)},
        std::move(fileName), [&console](const engine::HttpResponse& reply) {
            DownloadListener(console, {Phase::ended, reply.error});
        });
}

}  // namespace online
