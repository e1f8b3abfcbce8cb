#pragma once

#include "core/gameData.hpp"
#include "core/moduleNotification.hpp"

namespace game {

/// While reminders are on, replaces the pending ones by two new ones, one day and five days ahead.
void MakeNotification(core::Notifications& notifications, const core::GameData& data);

}  // namespace game
