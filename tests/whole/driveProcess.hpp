#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/types.h>

namespace whole {

/// The real program with no window, in a process of its own, spoken to a line at a time as a script would.
class DriveProcess {
public:
    /// `command` is the whole command line: the driver itself, or a program that ends by running it.
    explicit DriveProcess(const std::vector<std::string>& command);
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess() { end(); }

    void kill() const;
    /// Kills it, if it still runs, and tells how it ended, as `waitpid` does.
    int end();
    /// Nothing once the program is gone.
    std::optional<nlohmann::json> ask(const nlohmann::json& request) const;
    pid_t pid() const { return process_; }

private:
    pid_t process_ = 0;
    std::FILE* line_ = nullptr;
    std::optional<int> status_;
};

}  // namespace whole
