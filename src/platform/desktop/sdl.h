// Ownership for SDL's objects.
#pragma once

#include <memory>

#include <SDL.h>

namespace tarnwick {

// Makes a C function that frees an object into a deleter type, so the pointers below need no
// deleter passed in. unique_ptr skips it for null.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

using SdlRenderer = std::unique_ptr<SDL_Renderer, FreeWith<SDL_DestroyRenderer>>;
using SdlSurface = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using SdlTexture = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;
using SdlWindow = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;

}  // namespace tarnwick
