#pragma once

#include "service/exchange.hpp"

namespace service {

/// The privacy page in each of the game's languages. Nothing when the path is another; throws `Refusal`.
std::optional<Reply> answerPrivacyPage(const Request& request);

}  // namespace service
