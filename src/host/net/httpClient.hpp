#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/network.hpp"
#include "host/journal.hpp"

namespace host {

class Transfer;

/// Runs requests side by side on the game's own thread, a little every frame.
class HttpClient : public engine::Network {
public:
    /// With `remoteService`, being connected takes a network interface; a service on this machine needs none.
    HttpClient(Journal& journal, bool remoteService) : journal_(journal), remoteService_(remoteService) {}

    bool connected() const override;
    engine::RequestId send(engine::HttpRequest request, engine::HttpCompletion completion) override;
    void cancel(engine::RequestId request) override { transfers_.erase(request); }

    /// Requests to `url` go by way of that socket file from now on, and not to its port, whatever other processes
    /// hold there. "" as the file ends that.
    void reachThrough(std::string url, std::string socketFile);
    /// Offline, every request fails, also those under way.
    void setOnline(bool online);
    /// Calls the completions of the requests that have finished, oldest first.
    void deliver();
    /// Blocks until all but the long polls have finished. What outlasts `patience` is not waited for again.
    void settle(engine::Millis patience);
    std::size_t pending() const { return transfers_.size(); }

private:
    struct MultiCloser {
        void operator()(void* multi) const;
    };

    void pump();

    Journal& journal_;
    bool remoteService_;
    bool online_ = true;
    std::string socketFileUrl_;  ///< With the slash that ends its host and port.
    std::string socketFile_;
    engine::RequestId lastId_ = 0;
    std::unique_ptr<void, MultiCloser> multi_;  // Made for the first request.
    std::map<engine::RequestId, std::shared_ptr<Transfer>> transfers_;
};

}  // namespace host
