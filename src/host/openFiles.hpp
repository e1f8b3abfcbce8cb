#pragma once

namespace host {

/// Lets the game hold as many open files as the system allows it.
void raiseOpenFileLimit();
int openFileLimit();

/// How many connections the built-in service may hold, each an open file, and leave the game those that its saves,
/// sounds, pictures and fonts need.
int serviceConnections(int openFileLimit);

}  // namespace host
