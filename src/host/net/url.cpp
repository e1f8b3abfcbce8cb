/*
 * Sorts a URL into refused, loopback or remote with libcurl's URL parser, and tells whether the
 * machine has a running network interface other than loopback. Plain http passes for a loopback
 * host alone; for other hosts https is required. What the C libraries allocate goes into an owner
 * that frees it on each return path.
 */
#include "host/net/url.hpp"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace host {
namespace {

std::string partOf(CURLU* url, CURLUPart part) {
    // Stays null when the URL lacks the part, which then reads as an empty string.
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

bool isLoopback(const std::string& hostName) {
    in_addr address{};
    if (inet_pton(AF_INET, hostName.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return hostName == "localhost" || hostName == "[::1]";
}

}  // namespace

// The parser is the one that will make the request, so the two cannot disagree about the host.
UrlKind classifyUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // `c_str()` ends at the first NUL, so the parser would judge just the part before it; such a
    // URL is refused first.
    if (url.find('\0') != url.npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return UrlKind::refused;
    }
    const std::string scheme = partOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "https" && scheme != "http") return UrlKind::refused;
    if (isLoopback(partOf(parsed.get(), CURLUPART_HOST))) return UrlKind::loopback;
    return scheme == "https" ? UrlKind::remote : UrlKind::refused;
}

bool hasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // With no way to tell, let the request find out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace host
