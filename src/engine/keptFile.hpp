#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/files.hpp"

namespace engine {

class Runtime;

/// A file of the player's in the documents folder, kept by the rule of all such files: only a regular file no larger
/// than its kind can be is read; one whose content does not read is set aside under a name of its own, never over
/// another, and a new one is begun; one that cannot be read at all is left where it stands, the player is told, and
/// nothing is written over it.
class KeptFile {
public:
    KeptFile(Runtime& runtime, std::string name, std::uintmax_t largest)
        : runtime_(runtime), name_(std::move(name)), largest_(largest) {}

    /// The content, or nothing when there is no file, when it was too large and has been set aside, or when it cannot
    /// be read; `inTheWay` tells the last from the others.
    std::optional<std::string> read();
    /// The table that the file holds, or nothing; a file that holds no table is set aside.
    std::optional<nlohmann::json> readTable();
    /// For content that `read` gave and that makes no sense. A failure leaves it in the way.
    Status setAside();
    /// Refused while a file that could not be read stands at the name.
    Status write(std::string_view content) const;
    /// A failure is said on the console.
    bool writeTable(const nlohmann::json& table) const;

    /// A file that could not be read stands at the name, and is not written over.
    bool inTheWay() const;
    const std::string& name() const { return name_; }
    std::uintmax_t largest() const { return largest_; }

private:
    void tell(std::string_view message) const;

    Runtime& runtime_;
    std::string name_;
    std::uintmax_t largest_;
    bool unreadable_ = false;
};

}  // namespace engine
