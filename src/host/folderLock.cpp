/*
 * Takes a lock on the folder's own descriptor, which stays open as long as the object lives. The
 * lock follows the folder when it is renamed, so isAt is needed to tell whether a path still leads
 * to it.
 */
#include "host/folderLock.hpp"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open the folder " + folder.string());
    // Does not wait: a folder that is taken fails at once.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // Closing may change errno, so it is saved first.
    const int error = errno;
    ::close(fd_);
    if (error == EWOULDBLOCK) throw std::runtime_error("the game is already running on the folder " + folder.string());
    throw std::system_error(error, std::generic_category(), "cannot hold the folder " + folder.string());
}

bool FolderLock::isAt(const std::filesystem::path& folder) const {
    struct stat held {};
    struct stat named {};
    // Device and inode together identify a folder. If either cannot be read, the answer is no.
    return ::fstat(fd_, &held) == 0 && ::stat(folder.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

FolderLock::~FolderLock() {
    ::close(fd_);
}

}  // namespace host
