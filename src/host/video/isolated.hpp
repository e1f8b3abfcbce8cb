#pragma once

#include <functional>
#include <optional>
#include <string>

namespace host {

/// Runs `work` in a copy of this process, with a second of processor time, and gives what it returned.
/// Nothing when it crashed, threw or ran out of time. It must use no open file and no other thread.
std::optional<std::string> runIsolated(const std::function<std::string()>& work);

}  // namespace host
