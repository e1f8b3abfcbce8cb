#pragma once

#include <functional>

#include <boost/asio/ip/tcp.hpp>

#include "service/exchange.hpp"
#include "service/shares.hpp"

namespace service {

/// Hands a request on, to be answered through `Respond`; called on the network's thread.
using Dispatch = std::function<void(Request, Respond)>;

/// Carries one request on an accepted connection, and holds its share until the connection ends. The peer has a
/// fixed time for its whole request, however it spreads its bytes, and a fixed number of bytes.
void startSession(boost::asio::ip::tcp::socket socket, Share share, const Dispatch& dispatch);

}  // namespace service
