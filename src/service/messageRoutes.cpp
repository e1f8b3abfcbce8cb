/*
 * Answers the messaging addresses, whose arguments are all segments of the path. Publish checks
 * its segments, hands the message to the broker and replies at once with the token it gets.
 * Subscribe leaves a callback with the broker, which may answer after the function has returned.
 * Both check the shape of the address first, since the later checks index into the segments.
 */
#include "service/messageRoutes.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace service {
namespace {

using Segments = std::vector<std::string>;

// The refusal below spells this number out, so the two change together.
constexpr std::size_t kMaxChannelBytes = 256;

// Returns its own argument, so the result lives only as long as the string passed in.
const std::string& checkedChannel(const std::string& name) {
    require(!name.empty() && name.size() <= kMaxChannelBytes, Status::malformed, "a channel name is 1 to 256 bytes");
    return name;
}

/// Messages are passed on as they came, inside an array. The parser also lets a byte-order mark and anything after
/// a zero byte pass, and either would spoil that array for every subscriber.
bool isOneJsonValue(const std::string& text) {
    return !text.starts_with("\xEF\xBB\xBF") && text.find('\0') == std::string::npos && nlohmann::json::accept(text);
}

// /publish/{publish key}/{subscribe key}/0/{channel}/0/{message}
Reply publish(const Request& request, const Config& config, Broker& broker) {
    const Segments& path = request.segments;
    require(path.size() == 7 && path[3] == "0" && path[5] == "0", Status::malformed, "this is not a publish address");
    require(matchesSecret(path[1], config.publishKey) && matchesSecret(path[2], config.subscribeKey),
            Status::unauthorized, "a messaging key is wrong");
    require(isOneJsonValue(path[6]), Status::malformed, "the message is not a JSON value");
    const auto token = broker.publish(request.client, checkedChannel(path[4]), path[6]);
    // No token means that the broker did not take the message.
    require(token.has_value(), Status::busy, "too many channels are in use");
    // With the token 17 the body is [1,"Sent","17"]: the token travels as a text, not as a number.
    return {.body = fmt::format(R"([1,"Sent","{}"])", *token)};
}

// /subscribe/{subscribe key}/{channel}/0/{time token}
void subscribe(const Request& request, const Config& config, Broker& broker, const Respond& respond) {
    const Segments& path = request.segments;
    require(path.size() == 5 && path[3] == "0", Status::malformed, "this is not a subscribe address");
    require(matchesSecret(path[1], config.subscribeKey), Status::unauthorized, "a messaging key is wrong");
    const auto after = wholeNumber(path[4]);
    require(after.has_value(), Status::malformed, "the time token is not a number");
    // The callback holds its own copy of respond, because it can run when this call is long over.
    const auto wait =
        broker.subscribe(request.client, checkedChannel(path[2]), *after, [respond](std::optional<Delivery> delivery) {
            if (!delivery) return respond(errorReply(Status::busy, "too many subscribers are waiting"));
            // The messages are JSON already and are joined unquoted: {"a":1} and 2, with 18 as the
            // next token, give [[{"a":1},2],"18"].
            respond({.body = fmt::format(R"([[{}],"{}"])", fmt::join(delivery->messages, ","), delivery->next)});
        });
    // The broker outlives every connection.
    if (wait) respond.stopAfter(Broker::kLongPoll, [&broker, wait = *wait] { broker.end(wait); });
}

}  // namespace

bool answerMessageRoute(const Request& request, const Config& config, Broker& broker, const Respond& respond) {
    const bool isPublish = request.path.starts_with("/publish/");
    // Another path is left alone before its method is looked at, so that a POST meant for another
    // route is not refused here.
    if (!isPublish && !request.path.starts_with("/subscribe/")) return false;
    require(request.method == "GET", Status::wrongMethod, "this address takes GET");
    if (isPublish) {
        // publish runs to its end before respond is called, so a refusal thrown in it leaves the
        // request unanswered for the caller to handle.
        respond(publish(request, config, broker));
    } else {
        subscribe(request, config, broker, respond);
    }
    return true;
}

}  // namespace service
