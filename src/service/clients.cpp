#include "service/clients.hpp"

#include <algorithm>

#include <boost/asio/ip/network_v6.hpp>
#include <boost/beast/core/string.hpp>

namespace service {
namespace {

namespace ip = boost::asio::ip;

constexpr int kSiteBits = 48;

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view lastEntry(std::string_view list) {
    const std::size_t comma = list.rfind(',');
    return trimmed(comma == std::string_view::npos ? list : list.substr(comma + 1));
}

/// An address alone, in brackets, or with a port after it, as proxies write them.
std::optional<ip::address> nodeAddress(std::string_view node) {
    if (node.size() >= 2 && node.front() == '"' && node.back() == '"') node = node.substr(1, node.size() - 2);
    if (node.starts_with('[')) {
        node = node.substr(1, node.find(']') - 1);
    } else if (std::ranges::count(node, ':') == 1) {
        node = node.substr(0, node.find(':'));
    }
    boost::system::error_code error;
    const ip::address address = ip::make_address(std::string(node), error);
    if (error) return std::nullopt;
    return address;
}

std::string_view forValue(std::string_view element) {
    for (std::string_view rest = element; !rest.empty();) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view pair = trimmed(rest.substr(0, semicolon));
        rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && boost::beast::iequals(trimmed(pair.substr(0, equals)), "for")) {
            return trimmed(pair.substr(equals + 1));
        }
    }
    return {};
}

}  // namespace

ip::address unmapped(ip::address address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return ip::make_address_v4(ip::v4_mapped, address.to_v6());
    }
    return address;
}

std::string clientOf(ip::address address) {
    address = unmapped(address);
    if (address.is_v4()) return address.to_string();
    return ip::make_network_v6(address.to_v6(), kSiteBits).canonical().to_string();
}

std::optional<ip::address> forwardedAddress(std::string_view xForwardedFor, std::string_view forwarded) {
    if (!trimmed(xForwardedFor).empty()) return nodeAddress(lastEntry(xForwardedFor));
    if (!trimmed(forwarded).empty()) return nodeAddress(forValue(lastEntry(forwarded)));
    return std::nullopt;
}

}  // namespace service
