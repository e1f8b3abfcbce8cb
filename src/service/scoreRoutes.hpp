#pragma once

#include "service/config.hpp"
#include "service/exchange.hpp"
#include "service/scoreStore.hpp"

namespace service {

/// The five score endpoints and the user service's one. Nothing when the path is another; throws `Refusal`.
std::optional<Reply> answerScoreRoute(const Request& request, const Config& config, ScoreStore& store);

}  // namespace service
