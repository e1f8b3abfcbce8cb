/*
 * Drives the requests through one curl multi handle, without a thread of its own. send starts a
 * Transfer, pump moves bytes and marks what has ended, and deliver reports progress and calls
 * completions. A request that fails at once is stored as a finished one, so its completion comes
 * from deliver too and not from inside send. Ids only grow and transfers_ is sorted by them, which
 * is what makes its order the order of sending.
 */
#include "host/net/httpClient.hpp"

#include <algorithm>

#include "host/net/transfer.hpp"
#include "host/net/url.hpp"

namespace host {
namespace {

constexpr const char* kOffline = "there is no connection";

}  // namespace

void HttpClient::MultiCloser::operator()(void* multi) const {
    curl_multi_cleanup(multi);
}

bool HttpClient::connected() const {
    return online_ && (!remoteService_ || hasNetworkInterface());
}

engine::RequestId HttpClient::send(engine::HttpRequest request, engine::HttpCompletion completion) {
    journal_.note("http", {{"method", request.method}, {"url", request.url}});
    // Made before the first entry joins transfers_; pump and settle use it only while there are
    // entries.
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
    }
    auto transfer = std::make_shared<Transfer>(std::move(request), std::move(completion));
    if (online_) {
        const bool byFile = !socketFile_.empty() && transfer->url().starts_with(socketFileUrl_);
        transfer->start(multi_.get(), byFile ? socketFile_ : "");
    } else {
        transfer->fail(kOffline);
    }
    transfers_.emplace(++lastId_, std::move(transfer));
    return lastId_;
}

void HttpClient::reachThrough(std::string url, std::string socketFile) {
    // The slash ends the port, so that a prefix for port 80 does not match a URL on port 8080.
    socketFileUrl_ = std::move(url) + "/";
    socketFile_ = std::move(socketFile);
}

void HttpClient::setOnline(bool online) {
    online_ = online;
    // Requests that had already finished keep their reply, and the failed ones are completed by
    // the next deliver.
    for (const auto& [id, transfer] : transfers_) {
        if (!online && !transfer->finished()) transfer->fail(kOffline);
    }
}

void HttpClient::deliver() {
    if (transfers_.empty()) return;
    pump();
    // A callback may send and cancel requests, so each step looks its place up afresh; new ones wait a frame.
    const engine::RequestId newest = lastId_;
    for (auto next = transfers_.begin(); next != transfers_.end() && next->first <= newest;) {
        // This copy keeps the transfer alive if its own callback cancels it. If onProgress does
        // so, erase finds nothing and the completion is not called.
        const auto [id, transfer] = *next;
        transfer->reportProgress();
        if (transfer->finished() && transfers_.erase(id) > 0) transfer->complete();
        // Looks for the next higher id: if the callback of 3 cancels 4, the walk goes on with 5.
        next = transfers_.upper_bound(id);
    }
}

void HttpClient::settle(engine::Millis patience) {
    using Wall = std::chrono::steady_clock;
    const auto busy = [this] {
        return std::ranges::any_of(
            transfers_, [](const auto& entry) { return entry.second->awaited && !entry.second->finished(); });
    };
    const auto deadline = Wall::now() + patience;
    while (busy() && Wall::now() < deadline) {
        // Rounded up, because 0.4 ms cut to 0 would make the poll return at once and the loop
        // spin.
        const auto left = std::chrono::ceil<engine::Millis>(deadline - Wall::now());
        curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
        pump();
    }
    for (const auto& [id, transfer] : transfers_) transfer->awaited = false;
}

void HttpClient::pump() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is read before finish runs, which takes the handle out of the multi handle
        // and so ends the life of the message.
        static_cast<Transfer*>(transfer)->finish(done->data.result);
    }
}

}  // namespace host
