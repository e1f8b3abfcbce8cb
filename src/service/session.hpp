#pragma once

#include <functional>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/local/stream_protocol.hpp>

#include "service/exchange.hpp"
#include "service/shares.hpp"

namespace service {

/// Hands a request on, to be answered through `Respond`; called on a network thread, maybe on two at once.
using Dispatch = std::function<void(Request, Respond)>;

/// Whom a connection comes from.
struct Peer {
    std::string client;    ///< What the connection counts against, unless its requests come through a proxy.
    bool isProxy = false;  ///< A trusted proxy, whose requests say which client they carry.
};

/// Takes a place among the shares for an accepted connection, carries one request on it and holds the place until
/// the connection ends, or a newcomer takes it. The peer has a fixed time for its whole request, however it spreads
/// its bytes, and a fixed number of bytes. A peer that hangs up stops the wait for its reply.
void startSession(boost::asio::ip::tcp::socket socket, Shares& shares, const Peer& peer, const Dispatch& dispatch);
void startSession(boost::asio::local::stream_protocol::socket socket, Shares& shares, const Peer& peer,
                  const Dispatch& dispatch);

}  // namespace service
