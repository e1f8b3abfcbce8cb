#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/testRuntime.hpp"

namespace engine {

using testing::ElementsAre;
using testing::IsEmpty;

/// A run time, a scope on it, and a log for callbacks to write into.
class EngineTest : public testing::Test, public support::TestRuntime {
protected:
    Action logs(const std::string& entry) {
        return [this, entry] { log_.push_back(entry); };
    }
    /// Logs the entry with the frame, as "fired@60".
    Action stamps(const std::string& entry) {
        return [this, entry] { log(fmt::format("{}@{}", entry, frame())); };
    }
    void log(std::string entry) { log_.push_back(std::move(entry)); }
    std::vector<std::string> takeLog() { return std::exchange(log_, {}); }

    Scope scope{runtime()};

private:
    std::vector<std::string> log_;
};

}  // namespace engine
