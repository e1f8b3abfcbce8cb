#pragma once

// Each connection that a service holds is an open file, and the usual soft limit is far below what the system allows.
namespace common {

/// Lets the process hold as many open files as the system allows it. False when it cannot.
bool raiseOpenFileLimit();
int openFileLimit();

/// How many connections a service inside the game may hold, each an open file, and leave the game those that its
/// saves, sounds, pictures and fonts need.
int serviceConnections(int openFileLimit);

}  // namespace common
