#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

// Every JSON that comes in, whether a file of the player's, a shipped file or a peer's reply, is read through here:
// the reading stops as soon as the value would nest or weigh more than any that the game makes.
namespace common {

/// Containers within containers; copying, comparing and writing a value all recurse once for each.
inline constexpr int kMaxJsonDepth = 100;
/// What the value read may cost in memory, in bytes. The largest that the game reads, a circuit, costs under one
/// megabyte.
inline constexpr std::size_t kMaxJsonBytes = std::size_t{16} << 20;

/// Nothing for a text that is not JSON, that nests deeper than `kMaxJsonDepth` or that would cost more than
/// `kMaxJsonBytes`. The text is read no further than the point where that is known.
std::optional<nlohmann::json> readJson(std::string_view text);
std::optional<nlohmann::json> readJson(std::istream& text);

}  // namespace common
