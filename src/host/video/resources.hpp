#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace host {

using OnMissing = std::function<void(std::string_view path)>;

/// The file behind a resource path. Fonts and flags come from the system's packages, and the rest from `root`.
/// Nothing for a path that would leave `root`.
std::optional<std::filesystem::path> locateResource(const std::filesystem::path& root, std::string_view path);

}  // namespace host
