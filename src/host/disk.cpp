#include "host/disk.hpp"

#include <atomic>
#include <cerrno>
#include <regex>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;
using engine::FileError;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// A draft is named after its file, this process and a count, so that no other write can be using it.
constexpr const char* kDraftMark = ".tmp-";
const std::regex kDraftName(R"(.+\.tmp-[0-9]+-[0-9]+)");
// Read in pieces, so that a file that grows while it is read is still caught at its limit.
constexpr std::size_t kReadPiece = 1 << 16;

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

/// Opens a file for reading without waiting on it, as a pipe would make it: a descriptor, or -1 and why.
int openRegular(const fs::path& file, engine::Links links, struct stat& status, std::error_code& why) {
    const int noFollow = links == engine::Links::refuse ? O_NOFOLLOW : 0;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow);
    if (fd < 0) {
        why = errno == ELOOP && noFollow != 0 ? make_error_code(FileError::link) : lastError();
        return -1;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                      : make_error_code(FileError::notRegular);
        ::close(fd);
        return -1;
    }
    return fd;
}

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

std::error_code replaceWith(const fs::path& target, std::string_view content) {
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

std::optional<std::string> Disk::read(const fs::path& file, std::uintmax_t largest, engine::Links links,
                                      std::error_code& why) const {
    struct stat status {};
    const Descriptor fd(openRegular(file, links, status, why));
    if (fd.get() < 0) return std::nullopt;
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > largest) {
        why = make_error_code(FileError::tooLarge);
        return std::nullopt;
    }
    std::string content;
    content.reserve(size);
    char piece[kReadPiece];
    for (;;) {
        const ssize_t got = ::read(fd.get(), piece, sizeof piece);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = lastError();
            return std::nullopt;
        }
        if (got == 0) return content;
        if (content.size() + static_cast<std::size_t>(got) > largest) {
            why = make_error_code(FileError::tooLarge);
            return std::nullopt;
        }
        content.append(piece, static_cast<std::size_t>(got));
    }
}

std::error_code Disk::probe(const fs::path& file, engine::Links links) const {
    struct stat status {};
    std::error_code why;
    const Descriptor fd(openRegular(file, links, status, why));
    return why;
}

std::error_code Disk::replace(const fs::path& file, std::string_view content) const {
    if (const std::error_code moved = checkHeld(file)) return moved;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    return error ? error : replaceWith(file, content);
}

std::error_code Disk::remove(const fs::path& file) const {
    if (const std::error_code moved = checkHeld(file)) return moved;
    return ::unlink(file.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code Disk::rename(const fs::path& from, const fs::path& to) const {
    if (const std::error_code moved = checkHeld(to)) return moved;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL) return lastError();
    // A file system that cannot rename without replacing can still link a second name, which is never taken.
    if (::link(from.c_str(), to.c_str()) != 0) return lastError();
    return ::unlink(from.c_str()) == 0 ? std::error_code() : lastError();
}

std::vector<std::string> Disk::list(const fs::path& folder) const {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries) return names;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    return names;
}

void Disk::removeDrafts(const fs::path& folder) const {
    for (const std::string& name : list(folder)) {
        if (std::regex_match(name, kDraftName)) (void)remove(folder / name);
    }
}

void Disk::keepWithin(const fs::path& folder, const FolderLock& lock) {
    held_ = Held{folder, &lock};
}

std::error_code Disk::checkHeld(const fs::path& file) const {
    if (!held_) return {};
    const auto [inside, rest] = std::mismatch(held_->folder.begin(), held_->folder.end(), file.begin(), file.end());
    if (inside != held_->folder.end()) return {};
    return held_->lock->isAt(held_->folder) ? std::error_code() : make_error_code(FileError::folderMoved);
}

const Disk& plainDisk() {
    static const Disk disk;
    return disk;
}

}  // namespace host
