#include "support/smallDisk.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace support {
namespace {

constexpr const char* kFiller = "filler";

void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// Whether "/" is a mount point, as a changed root need not be.
bool rootIsAMount() {
    std::ifstream mounts("/proc/self/mountinfo");
    for (std::string line; std::getline(mounts, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        if (fields >> id >> parent >> device >> root >> mountPoint && mountPoint == "/") return true;
    }
    return false;
}

/// Once for the process: its own view of the mounts, so that no disk of a test shows, or stays, outside it.
std::string privateMounts() {
    static const std::string reason = [] {
        // In a changed root that is no mount, "/" cannot be made private, and a mount view of its own would show every
        // path from outside that root: the program's own among them, from which the game finds its data.
        if (!rootIsAMount()) return std::string("runs in a changed root, where it cannot have mounts of its own");
        if (::unshare(CLONE_NEWNS) != 0) return std::string("cannot have mounts of its own: ") + std::strerror(errno);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("cannot keep its mounts to itself: ") + std::strerror(errno);
        }
        return std::string();
    }();
    return reason;
}

}  // namespace

std::string SmallDisk::whyNot() {
    return privateMounts();
}

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t bytes) : folder_(std::move(folder)) {
    if (const std::string reason = privateMounts(); !reason.empty()) throw std::runtime_error(reason);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("velgrin-test", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) fail("cannot mount a small disk");
}

SmallDisk::~SmallDisk() {
    ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill(std::size_t spare) const {
    const int fd = ::open((folder_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("cannot make the filler");
    const std::string block(4096, 'f');
    off_t size = 0;
    for (ssize_t written = 0; (written = ::write(fd, block.data(), block.size())) > 0;) size += written;
    const bool full = errno == ENOSPC;
    const bool cut = ::ftruncate(fd, size - std::min<off_t>(size, static_cast<off_t>(spare))) == 0;
    ::close(fd);
    if (!full || !cut) fail("cannot fill the small disk");
}

void SmallDisk::makeRoom() const {
    std::filesystem::remove(folder_ / kFiller);
}

void SmallDisk::setReadOnly(bool readOnly) const {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    if (::mount(nullptr, folder_.c_str(), nullptr, flags, nullptr) != 0) fail("cannot remount the small disk");
}

}  // namespace support
