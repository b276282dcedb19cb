/*
 * Gives SDL's and SDL_ttf's resources an owner that releases them, each through the call that
 * matches its type.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>

namespace platform::sdl {

// `unique_ptr` does not call this for null, so a failed creation needs no special care.
struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class Resource> using Owned = std::unique_ptr<Resource, Release>;

// The build puts the pictures and the font beside the program.
inline std::filesystem::path programFolder() {
    // SDL allocates this string and leaves freeing it to the caller. It is null when the folder
    // cannot be found.
    const Owned<char> path(SDL_GetBasePath());
    return path ? path.get() : ".";
}

} // namespace platform::sdl
