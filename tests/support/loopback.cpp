#include "support/loopback.hpp"

#include <cstdint>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/openFiles.hpp"

namespace support {

int connectFrom(const char* from, int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in source{.sin_family = AF_INET};
    ::inet_pton(AF_INET, from, &source.sin_addr);
    // The port is picked on connecting, as for an unbound socket. One picked on binding comes from the same range as
    // a service's free port, and could be that of one just killed: the connection would then reach itself.
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    const sockaddr_in target{.sin_family = AF_INET,
                             .sin_port = htons(static_cast<std::uint16_t>(port)),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
        ::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
        return fd;
    }
    ::close(fd);
    return -1;
}

bool raiseOpenFileLimit() {
    return common::raiseOpenFileLimit();
}

}  // namespace support
