#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files.hpp"

namespace engine {

class Runtime;

/// What became of a kept file that another part opens where it stands, in its own way, such as a database.
struct Opening {
    enum class Outcome {
        opened,
        doesNotRead,  ///< What it holds is not what it should be: it is set aside, and a new one begun.
        failed,       ///< It is left as it is, for another start; `why` is said to the player.
    };
    Outcome outcome = Outcome::opened;
    std::string why;
};

/// A file of the player's in the documents folder, kept by the rule of all such files: only a regular file no larger
/// than its kind can be is read, and a link is never followed; one whose content does not read, or a link, is set aside
/// under a name of its own, never over another, and a new one is begun; one that cannot be read at all is left where
/// it stands, the player is told, and nothing is written over it.
///
/// The save and the tables are read whole; the editor's circuits are also looked at, with no side effect, to list
/// them; the service's database is opened in place, with the companions that it keeps beside itself.
class KeptFile {
public:
    /// A companion is a suffix of the name, such as "-wal": a file that belongs to this one and goes where it goes.
    KeptFile(Runtime& runtime, std::string name, std::uintmax_t largest, std::vector<std::string> companions = {})
        : runtime_(runtime), name_(std::move(name)), largest_(largest), companions_(std::move(companions)) {}

    /// The content, or nothing when there is no file, when it was too large or a link and has been set aside, or when
    /// it cannot be read; `inTheWay` tells the last from the others.
    std::optional<std::string> read();
    /// The table that the file holds, or nothing; a file that holds no table is set aside.
    std::optional<nlohmann::json> readTable();
    /// The content, or nothing and why, with no side effect: nothing is set aside, and nobody is told.
    std::optional<std::string> peek(Status& why) const;
    /// For a file that `open` opens where it stands. It is only called on a regular file in the folder, with its
    /// companions, or on none: a link there is set aside, and what cannot be read is left as it is and told, with
    /// `without` saying what the player goes without. Companions that no file stands beside are removed first, as
    /// they would be taken into a new one. When `open` finds that the content does not read, the file is set aside
    /// and `open` tries once more on none. True when it is open.
    bool openInPlace(const std::function<Opening(const std::filesystem::path&)>& open, std::string_view without);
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
    /// Whether the file and its companions may be opened in place, after a link among them has been set aside.
    bool admitInPlace(std::string_view without);
    Status setAside(std::string& keptAs);
    void tell(std::string_view message) const;

    Runtime& runtime_;
    std::string name_;
    std::uintmax_t largest_;
    std::vector<std::string> companions_;
    bool unreadable_ = false;
};

}  // namespace engine
