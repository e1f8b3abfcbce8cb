#include "engine/keptFile.hpp"

#include "engine/json.hpp"
#include "engine/runtime.hpp"

namespace engine {

std::optional<std::string> KeptFile::read() {
    unreadable_ = false;
    Status why;
    auto content = runtime_.files.read(Folder::documents, name_, largest_, why);
    if (content || why.cause == std::errc::no_such_file_or_directory) return content;
    if (why.cause == FileError::tooLarge) {
        runtime_.console.print("{} is larger than such a file can be, and is not read", name_);
        (void)setAside();
        return std::nullopt;
    }
    unreadable_ = true;
    tell(fmt::format("{} cannot be read ({}): it is left as it is, and nothing is written over it", name_,
                     why.cause ? why.cause.message() : why.error));
    return std::nullopt;
}

std::optional<Json> KeptFile::readTable() {
    const auto content = read();
    if (!content) return std::nullopt;
    auto table = parseJson(*content);
    if (table && table->is_structured()) return table;
    (void)setAside();
    return std::nullopt;
}

Status KeptFile::setAside() {
    std::string newName;
    Status moved = runtime_.files.setAside(Folder::documents, name_, newName);
    if (!moved) {
        unreadable_ = true;
        tell(
            fmt::format("{} does not read, and cannot be set aside ({}): it is left as it is, and nothing is "
                        "written over it",
                        name_, moved.cause ? moved.cause.message() : moved.error));
        return moved;
    }
    runtime_.console.print("{} does not read; it is kept as {}", name_, newName);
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
    return unreadable_ && runtime_.files.probe(Folder::documents, name_).cause != std::errc::no_such_file_or_directory;
}

void KeptFile::tell(std::string_view message) const {
    runtime_.console.printLine(message);
    runtime_.alerts.show({"File not read", std::string(message)});
}

}  // namespace engine
