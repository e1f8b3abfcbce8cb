#pragma once

#include <cstddef>

namespace host {

/// Has the heap keep the room of one freed picture of the screen's size for the next, since fresh pages cost as much
/// as the decoding that fills them. Left to itself, glibc would keep far more after the first larger picture.
void keepRoomForOnePicture();
/// Gives that room back to the system when a picture of so many bytes cannot use it.
void makeRoomFor(std::size_t bytes);

}  // namespace host
