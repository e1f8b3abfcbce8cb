/*
 * Reads, opens and writes one file of the player's, and sorts each failure into missing, set aside
 * or left in the way. `read` and `admitInPlace` clear `unreadable_` first, and it is set again
 * when the file has to stay where it stands. `write` asks `inTheWay`, so a refusal holds until a
 * later read goes better or the file is gone. The flag starts unset, so read or open before the
 * first write.
 */
#include "engine/keptFile.hpp"

#include "engine/json.hpp"
#include "engine/runtime.hpp"

namespace engine {
namespace {

bool isMissing(const Status& found) {
    return found.cause == std::errc::no_such_file_or_directory;
}

/// What the file's own rule sets aside unread: it is the name, not the content, that is wrong.
bool setAsideUnread(const Status& found) {
    return found.cause == FileError::tooLarge || found.cause == FileError::link;
}

std::string reasonOf(const Status& status) {
    // A status that has no cause code still carries its text.
    return status.cause ? status.cause.message() : status.error;
}

}  // namespace

std::optional<std::string> KeptFile::read() {
    unreadable_ = false;
    Status why;
    auto content = runtime_.files.read(Folder::documents, name_, largest_, why);
    // A missing file is no fault: nothing is said, and the name is free to be written.
    if (content || isMissing(why)) return content;
    if (setAsideUnread(why)) {
        // Should the move fail, `setAside` marks the name as unreadable itself, so later writes
        // are refused here too.
        runtime_.console.print("{} is {}, and is not read", name_, reasonOf(why));
        (void)setAside();
        return std::nullopt;
    }
    unreadable_ = true;
    tell(fmt::format("{} cannot be read ({}): it is left as it is, and nothing is written over it", name_,
                     reasonOf(why)));
    return std::nullopt;
}

std::optional<Json> KeptFile::readTable() {
    const auto content = read();
    if (!content) return std::nullopt;
    auto table = parseJson(*content);
    // A lone number or text is valid JSON but no table, so it goes the same way as broken text.
    if (table && table->is_structured()) return table;
    (void)setAside();
    return std::nullopt;
}

std::optional<std::string> KeptFile::peek(Status& why) const {
    return runtime_.files.read(Folder::documents, name_, largest_, why);
}

bool KeptFile::admitInPlace(std::string_view without) {
    unreadable_ = false;
    const Status found = runtime_.files.probe(Folder::documents, name_);
    if (isMissing(found)) {
        for (const std::string& companion : companions_)
            (void)runtime_.files.remove(Folder::documents, name_ + companion);
        return true;
    }
    // `refusal` starts as the file's own result and takes on the first bad one beside it. Say the
    // file probes well and a companion is a link: `linked` turns true there, the next round ends
    // the loop, and the file is set aside with its companions, not the link alone.
    Status refusal = found;
    bool linked = found.cause == FileError::link;
    for (const std::string& companion : companions_) {
        if (!refusal) break;  // What cannot be read itself is left as it is, with all beside it.
        const Status beside = runtime_.files.probe(Folder::documents, name_ + companion);
        linked = linked || beside.cause == FileError::link;
        if (!beside && !isMissing(beside)) refusal = beside;
    }
    if (linked) {
        runtime_.console.print("{} or a file beside it is a link, which is not followed", name_);
        std::string keptAs;
        // On failure `setAside` has already told the player, so nothing more is said here.
        if (!setAside(keptAs)) return false;
        tell(fmt::format("{} was a link, which is not followed. It is kept as {}, and a new one is begun.", name_,
                         keptAs));
        return true;
    }
    // A `Status` is true on success: the file probed well, and each companion did too or is
    // missing.
    if (refusal) return true;
    unreadable_ = true;
    tell(fmt::format("{}: {}. It is left as it is.", without, refusal.error));
    return false;
}

bool KeptFile::openInPlace(const std::function<Opening(const std::filesystem::path&)>& open, std::string_view without) {
    const auto path = runtime_.files.path(Folder::documents, name_);
    if (!path) {
        tell(fmt::format("{}: {} is not a name that may be used in the folder.", without, name_));
        return false;
    }
    if (!admitInPlace(without)) return false;
    Opening opening = open(*path);
    if (opening.outcome == Opening::Outcome::doesNotRead) {
        runtime_.console.printLine(opening.why);
        std::string keptAs;
        if (!setAside(keptAs)) return false;
        tell(fmt::format("{} did not read. It is kept as {}, and a new one is begun.", name_, keptAs));
        // The name is free now. A second `doesNotRead` falls through to the failure below, so
        // nothing is set aside twice in one call.
        opening = open(*path);
    }
    if (opening.outcome == Opening::Outcome::opened) return true;
    tell(fmt::format("{}: {}", without, opening.why));
    return false;
}

Status KeptFile::setAside() {
    std::string keptAs;
    return setAside(keptAs);
}

Status KeptFile::setAside(std::string& keptAs) {
    const std::vector<std::string_view> companions(companions_.begin(), companions_.end());
    Status moved = runtime_.files.setAside(Folder::documents, name_, keptAs, companions);
    if (!moved) {
        unreadable_ = true;
        tell(
            fmt::format("{} does not read, and cannot be set aside ({}): it is left as it is, and nothing is "
                        "written over it",
                        name_, reasonOf(moved)));
        return moved;
    }
    runtime_.console.print("{} does not read; it is kept as {}", name_, keptAs);
    return moved;
}

Status KeptFile::write(std::string_view content) const {
    if (inTheWay()) return {name_ + ": a file that cannot be read is in the way"};
    return runtime_.files.write(Folder::documents, name_, content);
}

bool KeptFile::writeTable(const Json& table) const {
    const Status written = write(toText(table));
    if (!written) runtime_.console.print("Could not save {}", written.error);
    return static_cast<bool>(written);
}

bool KeptFile::inTheWay() const {
    // Probes afresh, so a file that was moved away since the failed read no longer blocks the
    // write.
    return unreadable_ && !isMissing(runtime_.files.probe(Folder::documents, name_));
}

void KeptFile::tell(std::string_view message) const {
    runtime_.console.printLine(message);
    runtime_.alerts.show({"File not read", std::string(message)});
}

}  // namespace engine
