#pragma once

#include "service/broker.hpp"
#include "service/config.hpp"
#include "service/exchange.hpp"

namespace service {

/// Publish and the long poll of subscribe. Nothing when the path is another; throws `Refusal`.
std::optional<Reply> answerMessageRoute(const Request& request, const Config& config, Broker& broker);

}  // namespace service
