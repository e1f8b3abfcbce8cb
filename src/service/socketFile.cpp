#include "service/socketFile.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace service {
namespace {

namespace local = boost::asio::local;

/// A socket's address holds its path and the zero that ends it.
constexpr std::size_t kLongestAddress = sizeof(sockaddr_un::sun_path) - 1;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

std::runtime_error failure(const std::filesystem::path& file, std::string_view why) {
    return std::runtime_error(fmt::format("cannot listen on {}: {}", file.string(), why));
}

/// One game holds its folder at a time, so a socket under the name is one that a crash left. A link is taken away
/// rather than followed; any other file is not the service's to remove.
void clear(const std::string& address, const std::filesystem::path& file) {
    struct stat found {};
    if (::lstat(address.c_str(), &found) != 0) return;
    if (!S_ISSOCK(found.st_mode) && !S_ISLNK(found.st_mode)) throw failure(file, "another kind of file has its name");
    if (::unlink(address.c_str()) != 0) throw failure(file, "the socket left there cannot be removed");
}

}  // namespace

SocketFile::SocketFile(const boost::asio::any_io_executor& executor, const std::filesystem::path& file)
    : acceptor_(executor) {
    address_ = file.string();
    if (address_.size() > kLongestAddress) {
        folder_ = ::open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_ < 0) throw failure(file, "its folder cannot be opened");
        address_ = fmt::format("/proc/self/fd/{}/{}", folder_, file.filename().string());
        if (address_.size() > kLongestAddress) {
            ::close(folder_);
            throw failure(file, "its name is too long");
        }
    }
    try {
        clear(address_, file);
        boost::system::error_code error;
        if (acceptor_.open(local::stream_protocol(), error) || acceptor_.bind({address_}, error) ||
            acceptor_.listen(boost::asio::socket_base::max_listen_connections, error)) {
            throw failure(file, error.message());
        }
        ::chmod(address_.c_str(), kOwnerOnly);
    } catch (...) {
        if (folder_ >= 0) ::close(folder_);
        throw;
    }
}

SocketFile::~SocketFile() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    ::unlink(address_.c_str());
    if (folder_ >= 0) ::close(folder_);
}

}  // namespace service
