/*
 * Sets glibc's malloc up around blocks of 3 MiB; with another C library both functions do nothing.
 */
#include "host/video/heap.hpp"

#ifdef __GLIBC__
#include <malloc.h>

namespace host {

constexpr int kPictureBytes = 3 << 20;

void keepRoomForOnePicture() {
    // A threshold set by hand also stops glibc from adjusting it.
    mallopt(M_MMAP_THRESHOLD, kPictureBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kPictureBytes);
}

void makeRoomFor(std::size_t bytes) {
    if (bytes >= kPictureBytes) malloc_trim(0);
}

}  // namespace host
#else
void host::keepRoomForOnePicture() {}
void host::makeRoomFor(std::size_t /*bytes*/) {}
#endif
