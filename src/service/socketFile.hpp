#pragma once

#include <filesystem>
#include <string>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/local/stream_protocol.hpp>

namespace service {

/// An acceptor bound to a socket file, which only this machine's processes reach, and only those that may open the
/// folder. A socket left under its name by a crash is replaced; the file goes when the object does.
class SocketFile {
public:
    /// Throws std::runtime_error when the name is held by another kind of file, or the socket cannot be made.
    SocketFile(const boost::asio::any_io_executor& executor, const std::filesystem::path& file);
    ~SocketFile();
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

    boost::asio::local::stream_protocol::acceptor& acceptor() { return acceptor_; }
    /// Where this process connects to it: the file's path, or, when that is longer than a socket's address may be,
    /// the same file by way of the folder that this object holds open.
    const std::string& address() const { return address_; }

private:
    int folder_ = -1;  ///< Open only for a path that is too long.
    std::string address_;
    boost::asio::local::stream_protocol::acceptor acceptor_;
};

}  // namespace service
