#pragma once

namespace support {

/// A stream socket connected from `from`, an address of the loopback range, to 127.0.0.1:`port`; -1 when it cannot
/// be. Another loopback address, such as 127.0.0.2, makes it another client of a service.
int connectFrom(const char* from, int port);

/// Lets the process hold as many descriptors as the system allows it. False when it cannot.
bool raiseOpenFileLimit();

}  // namespace support
