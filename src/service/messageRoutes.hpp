#pragma once

#include "service/broker.hpp"
#include "service/config.hpp"
#include "service/exchange.hpp"

namespace service {

/// Publish and the long poll of subscribe, which `respond` may hear of later. False when the path is another;
/// throws `Refusal` before it responds.
bool answerMessageRoute(const Request& request, const Config& config, Broker& broker, const Respond& respond);

}  // namespace service
