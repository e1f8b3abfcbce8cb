#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime.hpp"

namespace online {

/// Where the publish/subscribe service lives, and the game's keys for it.
struct MessagingService {
    std::string origin;  ///< Scheme and host, with no slash at the end.
    std::string publish_key;
    std::string subscribe_key;
};

/// Publishes texts on channels, and hears those of the channels that it has subscribed to, its own included.
class MessagingClient {
public:
    using TextHandler = std::function<void(const std::string&)>;

    struct Handlers {
        engine::Action connected;  ///< Whatever is published from now on will be heard.
        TextHandler message;
        engine::Action error;  ///< Once for each outage; the client keeps trying by itself.
    };

    /// Without a `uuid` it makes one up.
    MessagingClient(engine::Runtime& runtime, MessagingService service, std::string uuid = "");
    ~MessagingClient() { close(); }

    const std::string& uuid() const { return uuid_; }

    /// Subscribing again loses no message: the new handlers take over, and hear `connected` at once if it is so.
    void subscribe(const std::string& channel, Handlers handlers);
    void unsubscribe(const std::string& channel);
    /// Texts go out one at a time, so that they arrive in the order given. One that fails is not sent again.
    void publish(const std::string& channel, const std::string& text, engine::Action onSuccess, TextHandler onError);

    /// Leaves every channel and drops what is not yet sent, for good.
    void close();

private:
    struct Subscription {
        std::string channel;
        Handlers handlers;
        std::string timeToken = "0";
        bool connected = false;
        bool failing = false;
        bool left = false;
        engine::RequestId poll = 0;
        std::optional<engine::Frames> retryAt;
    };

    struct Outgoing {
        std::string url;
        engine::Action onSuccess;
        TextHandler onError;
    };

    void poll(const std::shared_ptr<Subscription>& subscription);
    void receive(const std::shared_ptr<Subscription>& subscription, const engine::HttpResponse& reply);
    void retryFailedPolls();
    void sendNext();
    std::string urlOf(std::initializer_list<std::string_view> pieces) const;

    engine::Runtime& runtime_;
    engine::Scope scope_{runtime_};
    MessagingService service_;
    std::string uuid_;
    std::map<std::string, std::shared_ptr<Subscription>> subscriptions_;
    std::deque<Outgoing> outbox_;  // The first is under way.
};

}  // namespace online
