#include "engine/files.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <regex>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

Status outcome(std::string_view name, std::error_code error) {
    return {error ? std::string(name) + ": " + error.message() : "", error};
}

Status refused(std::string_view name) {
    return {std::string(name) + ": not a file that may be used in this folder"};
}

// A draft is named after its file, this process and a count, so that no other write can be using it.
constexpr const char* kDraftMark = ".tmp-";
const std::regex kDraftName(R"(.+\.tmp-[0-9]+-[0-9]+)");

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    /// Closing is where some file systems first say that the disk is full.
    std::error_code close() { return ::close(std::exchange(fd_, -1)) == 0 ? std::error_code() : lastError(); }

private:
    int fd_;
};

/// A new, empty draft beside `target`: its descriptor, or -1 with the reason in errno.
int openDraft(const fs::path& target, fs::path& draft) {
    static std::atomic<unsigned> count;
    for (int attempt = 0; attempt < 100; ++attempt) {
        draft = fmt::format("{}{}{}-{}", target.string(), kDraftMark, ::getpid(), count++);
        const int fd = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // EEXIST: a killed process of the same number left this one behind.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::error_code writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? lastError() : std::make_error_code(std::errc::io_error);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Until the folder is synced, a power cut may still undo the rename.
std::error_code syncFolder(const fs::path& folder) {
    const Descriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (file.get() < 0) return lastError();
    // Some file systems cannot sync a folder, and say so; there is nothing more to do on them.
    return ::fsync(file.get()) == 0 || errno == EINVAL ? std::error_code() : lastError();
}

std::error_code replace(const fs::path& target, std::string_view content) {
    fs::path draft;
    Descriptor file(openDraft(target, draft));
    if (file.get() < 0) return lastError();
    std::error_code error = writeAll(file.get(), content);
    if (!error && ::fsync(file.get()) != 0) error = lastError();
    if (const std::error_code closed = file.close(); !error) error = closed;
    if (!error && std::rename(draft.c_str(), target.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    return syncFolder(target.parent_path());
}

}  // namespace

std::optional<fs::path> Files::path(Folder folder, std::string_view name) const {
    const fs::path relative(name);
    const bool escapes =
        relative.has_root_path() || std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (escapes || !relative.has_filename() || relative.filename() == "." || name.find('\0') != name.npos) {
        return std::nullopt;
    }
    switch (folder) {
        case Folder::resources: return folders_.resources / relative;
        case Folder::documents: return folders_.documents / relative;
        case Folder::temporary: return folders_.temporary / relative;
    }
    return std::nullopt;
}

std::optional<fs::path> Files::writablePath(Folder folder, std::string_view name) const {
    return folder == Folder::resources ? std::nullopt : path(folder, name);
}

Status Files::probe(Folder folder, std::string_view name) const {
    const auto source = path(folder, name);
    if (!source) return refused(name);
    std::error_code error;
    if (fs::is_directory(*source, error)) return outcome(name, std::make_error_code(std::errc::is_a_directory));
    const File file(std::fopen(source->c_str(), "rb"));
    return file ? Status{} : outcome(name, lastError());
}

std::optional<std::string> Files::read(Folder folder, std::string_view name) const {
    const auto source = path(folder, name);
    if (!source) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*source, error);
    const File file(error ? nullptr : std::fopen(source->c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string content(size, '\0');
    if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

Status Files::write(Folder folder, std::string_view name, std::string_view content) const {
    const auto target = writablePath(folder, name);
    if (!target) return refused(name);
    std::error_code error;
    fs::create_directories(target->parent_path(), error);
    if (!error) error = replace(*target, content);
    return outcome(name, error);
}

Status Files::remove(Folder folder, std::string_view name) const {
    const auto target = writablePath(folder, name);
    if (!target) return refused(name);
    return unlink(target->c_str()) == 0 ? Status{} : outcome(name, lastError());
}

Status Files::rename(Folder folder, std::string_view name, std::string_view newName) const {
    const auto from = writablePath(folder, name);
    const auto to = writablePath(folder, newName);
    if (!from || !to) return refused(from ? newName : name);
    if (::renameat2(AT_FDCWD, from->c_str(), AT_FDCWD, to->c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL) return outcome(name, lastError());
    // A file system that cannot rename without replacing can still link a second name, which is never taken.
    if (::link(from->c_str(), to->c_str()) != 0) return outcome(name, lastError());
    return outcome(name, ::unlink(from->c_str()) == 0 ? std::error_code() : lastError());
}

Status Files::keepAsBad(Folder folder, std::string_view name) const {
    const auto target = writablePath(folder, name);
    if (!target) return refused(name);
    std::error_code error;
    fs::rename(*target, target->string() + ".bad", error);
    return outcome(name, error);
}

void Files::removeDrafts(Folder folder) const {
    const auto anyName = writablePath(folder, "x");
    if (!anyName) return;
    std::error_code error;
    for (fs::directory_iterator entry(anyName->parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (std::regex_match(entry->path().filename().string(), kDraftName)) fs::remove(entry->path(), ignored);
    }
}

}  // namespace engine
