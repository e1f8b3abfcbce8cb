#pragma once

#include <string>

namespace host {

enum class UrlKind {
    refused,   ///< Not a URL, or one whose traffic others could read.
    loopback,  ///< http or https, to this machine.
    remote,    ///< https.
};

UrlKind classifyUrl(const std::string& url);

/// Whether the machine has a working interface other than loopback.
bool hasNetworkInterface();

}  // namespace host
