#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace drive {

class Driver;

/// Carries out one JSON request, and gives the JSON answer as one line. A bad request changes nothing.
std::string respond(Driver& driver, std::string_view line);

/// Answers every line of `requests`, until they end or nobody reads the answers.
void serve(Driver& driver, std::istream& requests, std::ostream& answers);

}  // namespace drive
