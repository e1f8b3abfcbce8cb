#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>

namespace host {

template <auto Free>
struct FreedBy {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns something that a C library made and `Free` gives back.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// What failed, followed by SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(std::string_view what) : std::runtime_error(std::string(what) + ": " + SDL_GetError()) {}
};

}  // namespace host
