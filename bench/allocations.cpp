#include "bench/allocations.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// For each thread, so that the web service's work is not counted against the game.
std::size_t& counter() {
    thread_local std::size_t count = 0;
    return count;
}

}  // namespace

std::size_t bench::allocations() {
    return counter();
}

// The array forms and those that do not throw all end up in these.

void* operator new(std::size_t size) {
    ++counter();
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
