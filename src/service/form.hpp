#pragma once

#include <map>
#include <string>
#include <string_view>

namespace service {

/// `text` with its percent escapes decoded. A "%" that starts no escape stays as it is.
std::string percentDecoded(std::string_view text, bool plusIsSpace);

/// The fields of a URL-encoded form. Of a name that comes twice, the first value counts.
std::map<std::string, std::string> formFields(std::string_view body);

}  // namespace service
