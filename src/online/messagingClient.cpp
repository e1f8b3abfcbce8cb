/*
 * Keeps one poll going for each subscribed channel and sends published texts one by one from a
 * queue, with everything the service needs written into the request's address. poll and receive
 * form a loop: each good reply brings messages and the token from which the next poll goes on,
 * while a failed one sets a frame at which retryFailedPolls starts again. Handlers may call back
 * into the client, so its state is brought up to date before they run.
 */
#include "online/messagingClient.hpp"

#include "engine/json.hpp"

namespace online {
namespace {

using engine::Json;

// The hosted service holds a poll for up to five minutes.
constexpr engine::Millis kPollTimeout = 310'000ms;
constexpr engine::Frames kRetryFrames = engine::framesFor(1000ms);
constexpr std::size_t kMostWaitingTexts = 256;

struct Delivery {
    std::vector<std::string> texts;
    std::string nextToken;
};

// Percent-encoding leaves dots alone, and these would fold the address up instead of being a piece of it.
bool fitsInPath(std::string_view piece) {
    return !piece.empty() && piece != "." && piece != "..";
}

// [[messages], "next token"]. A message that is no text comes from some other kind of client.
std::optional<Delivery> readDelivery(const engine::HttpResponse& reply) {
    // A body that does not parse becomes a null value, which is no array and so fails the check
    // below like any other wrong shape.
    const Json body = engine::parseJson(reply.body).value_or(Json());
    if (!reply.succeeded() || !body.is_array() || body.size() < 2 || !body[0].is_array()) return std::nullopt;
    Delivery delivery{.nextToken = engine::valueAs<std::string>(body[1]).value_or("")};
    // The token becomes a piece of the next poll's path, so a reply without a usable one counts as
    // failed.
    if (!fitsInPath(delivery.nextToken)) return std::nullopt;
    for (const Json& message : body[0]) {
        if (message.is_string()) delivery.texts.push_back(message.get<std::string>());
    }
    return delivery;
}

// Empty for [1, "Sent", "token"].
std::string publishError(const engine::HttpResponse& reply) {
    if (reply.isError()) return reply.error;
    const Json body = engine::parseJson(reply.body).value_or(Json());
    const bool sent = reply.succeeded() && body.is_array() && !body.empty() && body[0] == 1;
    return sent ? "" : fmt::format("the service refused the message, with status {}", reply.status);
}

}  // namespace

MessagingClient::MessagingClient(engine::Runtime& runtime, MessagingService service, std::string uuid)
    : runtime_(runtime),
      service_(std::move(service)),
      uuid_(uuid.empty() ? runtime.device.newUuid() : std::move(uuid)) {
    // Not a timer, because a change of scene cancels every one of those.
    scope_.onFrame([this] { retryFailedPolls(); });
}

void MessagingClient::subscribe(const std::string& channel, Handlers handlers) {
    if (scope_.ended()) return;
    if (!fitsInPath(channel)) return handlers.error();
    if (const auto known = subscriptions_.find(channel); known != subscriptions_.end()) {
        // Copied and not moved, because the parameter is still needed for the call to connected.
        // The running poll and its token stay as they are, which is why no message is lost.
        known->second->handlers = handlers;
        if (known->second->connected) handlers.connected();
        return;
    }
    poll(subscriptions_[channel] = std::make_shared<Subscription>(Subscription{channel, std::move(handlers)}));
}

void MessagingClient::unsubscribe(const std::string& channel) {
    // Out of the map first, so that retryFailedPolls no longer finds it. The callback of a poll
    // may still hold the subscription, and left tells it to deliver nothing more.
    const auto entry = subscriptions_.extract(channel);
    if (!entry) return;
    entry.mapped()->left = true;
    runtime_.network.cancel(entry.mapped()->poll);
}

void MessagingClient::poll(const std::shared_ptr<Subscription>& subscription) {
    // Without this, every later frame would find the retry due and start one more poll.
    subscription->retryAt.reset();
    subscription->poll = scope_.request(
        {.url = urlOf({"subscribe", service_.subscribe_key, subscription->channel, "0", subscription->timeToken}),
         .timeout = kPollTimeout,
         .longPoll = subscription->connected},
        [this, subscription](const engine::HttpResponse& reply) { receive(subscription, reply); });
}

void MessagingClient::receive(const std::shared_ptr<Subscription>& subscription, const engine::HttpResponse& reply) {
    // A copy, since a handler may subscribe anew, leave the channel or end this client.
    const Handlers handlers = subscription->handlers;
    const auto delivery = readDelivery(reply);
    if (!delivery) {
        subscription->retryAt = runtime_.clock.frame() + kRetryFrames;
        // exchange gives the old value, so three failures in a row call error once, and a good
        // reply arms it again.
        if (!std::exchange(subscription->failing, true)) handlers.error();
        return;
    }
    subscription->failing = false;
    subscription->timeToken = delivery->nextToken;
    const bool wasConnected = std::exchange(subscription->connected, true);
    // Before the handlers, so that one which unsubscribes finds the new poll's id and cancels it.
    // Polling after them would revive a channel that was just left.
    poll(subscription);
    if (!wasConnected) handlers.connected();
    for (const std::string& text : delivery->texts) {
        // Asked before each text, as the handler of the one before may have left the channel.
        if (!subscription->left) handlers.message(text);
    }
}

void MessagingClient::retryFailedPolls() {
    for (const auto& [channel, subscription] : subscriptions_) {
        if (subscription->retryAt && *subscription->retryAt <= runtime_.clock.frame()) poll(subscription);
    }
}

void MessagingClient::publish(const std::string& channel, const std::string& text, engine::Action onSuccess,
                              TextHandler onError) {
    if (scope_.ended()) return;
    if (!fitsInPath(channel)) return onError("no channel can have that name");
    // The text under way counts too, since it stays in the queue until its reply comes.
    if (outbox_.size() >= kMostWaitingTexts) return onError("too many messages are waiting to be sent");
    outbox_.push_back(
        {urlOf({"publish", service_.publish_key, service_.subscribe_key, "0", channel, "0", engine::toText(text)}),
         std::move(onSuccess), std::move(onError)});
    // A size of 1 means that nothing was under way. Otherwise the reply to the text ahead starts
    // the next one.
    if (outbox_.size() == 1) sendNext();
}

void MessagingClient::sendNext() {
    scope_.request({.url = outbox_.front().url}, [this](const engine::HttpResponse& reply) {
        const Outgoing sent = std::move(outbox_.front());
        outbox_.pop_front();
        // Before the callbacks: one that publishes into an empty queue starts the sending itself,
        // and a call to sendNext after it would send that text twice.
        if (!outbox_.empty()) sendNext();
        if (const std::string error = publishError(reply); !error.empty()) {
            sent.onError(error);
        } else if (sent.onSuccess) {
            sent.onSuccess();
        }
    });
}

void MessagingClient::close() {
    while (!subscriptions_.empty()) unsubscribe(std::string(subscriptions_.begin()->first));
    // The dropped texts get neither of their callbacks.
    outbox_.clear();
    scope_.end();
}

std::string MessagingClient::urlOf(std::initializer_list<std::string_view> pieces) const {
    std::string url = service_.origin;
    // Each piece is encoded by itself, so that a slash in a channel's name does not split it in
    // two.
    for (const std::string_view piece : pieces) url += "/" + engine::percentEncode(piece);
    return url + "?uuid=" + engine::percentEncode(uuid_);
}

}  // namespace online
