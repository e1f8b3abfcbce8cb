#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/ip/address.hpp>

namespace service {

/// An IPv4 peer of a socket that listens on IPv6 too comes as a v4-mapped IPv6 address: this gives it as the IPv4 one.
boost::asio::ip::address unmapped(boost::asio::ip::address address);

/// Whom a connection counts against: an IPv4 address, or the /48 network of an IPv6 one. A site is given a /48, and
/// a host of it may take any of its 2^80 addresses; a /64 would give one site 65536 clients.
std::string clientOf(boost::asio::ip::address address);

/// The address that a proxy reports for its peer: the last entry of X-Forwarded-For, or else the `for=` of the last
/// element of Forwarded, given the last line of each header ("" for none). Only the last entry is the proxy's own;
/// those before it come from the peer, which may write anything there.
std::optional<boost::asio::ip::address> forwardedAddress(std::string_view xForwardedFor, std::string_view forwarded);

}  // namespace service
