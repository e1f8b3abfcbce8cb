#pragma once

#include "service/allowance.hpp"
#include "service/config.hpp"
#include "service/exchange.hpp"
#include "service/scoreStore.hpp"

namespace service {

/// The five score endpoints and the user service's one. Nothing when the path is another; throws `Refusal`, also
/// when the client would make the database grow faster than `growth` allows.
std::optional<Reply> answerScoreRoute(const Request& request, const Config& config, ScoreStore& store, Growth& growth);

}  // namespace service
