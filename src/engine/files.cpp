/*
 * Turns a folder and a name into a path, hands the work on whole files to the `FileSystem`, and
 * words the error code that comes back as a `Status`. `path` serves reading and probing, while
 * whatever changes a file goes through `writablePath`, which yields nothing for the resources.
 * `setAside` is built from `rename` and `remove` and takes its next number from the folder's
 * listing, so nothing is remembered between calls.
 */
#include "engine/files.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FileErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }
    std::string message(int error) const override {
        switch (static_cast<FileError>(error)) {
            case FileError::notRegular: return "not a regular file";
            case FileError::tooLarge: return "larger than such a file can be";
            case FileError::folderMoved: return "the folder was moved or replaced while the game ran";
            case FileError::link: return "a link, which is not followed";
        }
        return "unknown";
    }
};

// The text must stay empty when `error` is zero, because `Status` tests true on an empty text
// alone.
Status outcome(std::string_view name, std::error_code error) {
    return {error ? std::string(name) + ": " + error.message() : "", error};
}

// `cause` stays zero, as the system was never asked; only the text marks the failure.
Status refused(std::string_view name) {
    return {std::string(name) + ": not a file that may be used in this folder"};
}

// Nine digits: a number of its own is always one more than the highest, so this leaves room for a stray name.
constexpr int kHighestSetAsideNumber = 999'999'999;
// Only another process setting aside the same file at once could take a number in between.
constexpr int kSetAsideAttempts = 100;

struct SetAsideName {
    int number;
    std::string name;  ///< Within the folder, as the caller names files.
};

/// The files set aside so far, the oldest first. Only the names that this rule gives count: a stray one, such as
/// one with a leading zero, is left alone.
std::vector<SetAsideName> setAsideSoFar(const FileSystem& system, const fs::path& folder,
                                        const fs::path& relativeFolder, const std::string& prefix) {
    std::vector<SetAsideName> found;
    for (const std::string& entry : system.list(folder)) {
        if (!entry.starts_with(prefix)) continue;
        int number = 0;
        const char* const last = entry.data() + entry.size();
        // `from_chars` stops at the first character that is no digit and reports overflow, so
        // "7x", an empty rest and a number too long for an int all drop out below.
        const auto [stop, problem] = std::from_chars(entry.data() + prefix.size(), last, number);
        if (problem != std::errc() || stop != last || number < 1 || number > kHighestSetAsideNumber) continue;
        // "007" also reads as 7; writing the number back exposes it, so each number stands for
        // exactly one name.
        if (entry != prefix + std::to_string(number)) continue;
        found.push_back({number, (relativeFolder / entry).string()});
    }
    // `list` promises no order, and callers take the last entry as the highest number and the
    // first as the oldest.
    std::ranges::sort(found, {}, &SetAsideName::number);
    return found;
}

}  // namespace

std::error_code make_error_code(FileError error) {
    // An `error_code` keeps a pointer to its category, and categories compare by address, so there
    // must be one object that outlives every code.
    static const FileErrors category;
    return {static_cast<int>(error), category};
}

// Judges by spelling alone, without asking the disk: "a/../b" is refused although it would end up
// inside the folder.
std::optional<fs::path> within(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    // Joining a rooted path with `/` could discard `folder` altogether, so it has to be caught
    // before the join.
    const bool escapes =
        relative.has_root_path() || std::find(relative.begin(), relative.end(), "..") != relative.end();
    // An empty name and one ending in a slash have no file name. A zero byte would end the name
    // early in system calls that take C strings.
    if (escapes || !relative.has_filename() || relative.filename() == "." || name.find('\0') != name.npos) {
        return std::nullopt;
    }
    return folder / relative;
}

std::optional<fs::path> Files::path(Folder folder, std::string_view name) const {
    switch (folder) {
        case Folder::resources: return within(folders_.resources, name);
        case Folder::documents: return within(folders_.documents, name);
        case Folder::temporary: return within(folders_.temporary, name);
    }
    return std::nullopt;
}

std::optional<fs::path> Files::writablePath(Folder folder, std::string_view name) const {
    return folder == Folder::resources ? std::nullopt : path(folder, name);
}

Status Files::probe(Folder folder, std::string_view name) const {
    const auto source = path(folder, name);
    if (!source) return refused(name);
    return outcome(name, system_->probe(*source, linksIn(folder)));
}

std::optional<std::string> Files::read(Folder folder, std::string_view name, std::uintmax_t largest) const {
    Status ignored;
    return read(folder, name, largest, ignored);
}

std::optional<std::string> Files::read(Folder folder, std::string_view name, std::uintmax_t largest,
                                       Status& why) const {
    const auto source = path(folder, name);
    if (!source) {
        why = refused(name);
        return std::nullopt;
    }
    std::error_code error;
    auto content = system_->read(*source, largest, linksIn(folder), error);
    // `why` is set on success too, so a `Status` left over from an earlier call does not keep its
    // old failure.
    why = outcome(name, content ? std::error_code() : error);
    return content;
}

Status Files::write(Folder folder, std::string_view name, std::string_view content) const {
    const auto target = writablePath(folder, name);
    if (!target) return refused(name);
    return outcome(name, system_->replace(*target, content));
}

Status Files::remove(Folder folder, std::string_view name) const {
    const auto target = writablePath(folder, name);
    if (!target) return refused(name);
    return outcome(name, system_->remove(*target));
}

Status Files::rename(Folder folder, std::string_view name, std::string_view newName) const {
    const auto from = writablePath(folder, name);
    const auto to = writablePath(folder, newName);
    // Blames the name that was refused, and the first one when both were.
    if (!from || !to) return refused(from ? newName : name);
    return outcome(name, system_->rename(*from, *to));
}

// With "a.bad.3" as the highest so far, "a" becomes "a.bad.4". Only the move of the file itself
// decides the outcome; companions and the clearing of old ones are done as far as they can be.
Status Files::setAside(Folder folder, std::string_view name, std::string& newName,
                       std::span<const std::string_view> companions) const {
    const auto target = writablePath(folder, name);
    if (!target) return refused(name);
    const fs::path relativeFolder = fs::path(name).parent_path();
    const std::string prefix = target->filename().string() + ".bad.";
    const auto nameOf = [&](int number) { return (relativeFolder / (prefix + std::to_string(number))).string(); };
    // Companions follow only once the main file has moved, and may well not exist, so their
    // failures are dropped. The suffix lands after the number, as in "a.bad.4-x", which
    // `setAsideSoFar` does not count.
    const auto moveWithCompanions = [&](const std::string& from, const std::string& to) {
        Status moved = rename(folder, from, to);
        if (!moved) return moved;
        for (const std::string_view companion : companions) {
            (void)rename(folder, from + std::string(companion), to + std::string(companion));
        }
        return moved;
    };

    std::vector<SetAsideName> kept = setAsideSoFar(*system_, target->parent_path(), relativeFolder, prefix);
    // Only stray names come so high; those that stand are numbered again from 1, in the same order.
    if (!kept.empty() && kept.back().number == kHighestSetAsideNumber) {
        // Going upward, `place` never exceeds the number at hand, so 1, 5 and 999999999 become 1,
        // 2 and 3. An entry that cannot be moved keeps its number, and the count goes on from
        // there.
        for (int place = 1; SetAsideName & old : kept) {
            if (old.number != place && moveWithCompanions(old.name, nameOf(place))) old = {place, nameOf(place)};
            place = old.number + 1;
        }
    }

    int number = kept.empty() ? 1 : kept.back().number + 1;
    Status moved;
    for (int attempt = 0; attempt < kSetAsideAttempts; ++attempt, ++number) {
        moved = moveWithCompanions(std::string(name), nameOf(number));
        // Only a taken name is worth another try with the next number. Leaving here skips
        // `++number`, so it still holds the number that was used.
        if (moved || moved.cause != std::errc::file_exists) break;
    }
    if (!moved) return moved;
    newName = nameOf(number);
    kept.push_back({number, newName});

    // `std::ssize` is signed, so with fewer than five kept the bound is negative and the loop does
    // not run. With six, 6 - 5 = 1 and just the first goes. One that cannot be removed is listed
    // again at the next call.
    for (std::ptrdiff_t oldest = 0; oldest < std::ssize(kept) - kKeptSetAside; ++oldest) {
        (void)remove(folder, kept[oldest].name);
        for (const std::string_view companion : companions) {
            (void)remove(folder, kept[oldest].name + std::string(companion));
        }
    }
    return {};
}

void Files::removeDrafts(Folder folder) const {
    // "x" is never opened; it only gets the folder's path through the same check, which gives
    // nothing for the resources.
    const auto anyName = writablePath(folder, "x");
    if (anyName) system_->removeDrafts(anyName->parent_path());
}

}  // namespace engine
