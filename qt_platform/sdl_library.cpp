// SDL2 opened at run time: the functions the gamepad calls, found once by name.
#include "qt_platform/sdl_library.h"

#ifdef KOLPIN_HAVE_GAMEPAD
#include <dlfcn.h>

#include <mutex>

#ifndef KOLPIN_SDL_LIBRARY
#define KOLPIN_SDL_LIBRARY "libSDL2-2.0.so.0"
#endif

namespace kolpin {

namespace {

// Every function of the list, or false (the library is then not used at all).
bool resolve_all(void* handle, SdlLibrary& sdl) {
    bool all = true;
#define KOLPIN_SDL_FUNCTION(name)                                          \
    sdl.name = reinterpret_cast<decltype(sdl.name)>(dlsym(handle, #name)); \
    all = all && sdl.name != nullptr;
#include "qt_platform/sdl_functions.inc"
#undef KOLPIN_SDL_FUNCTION
    return all;
}

}  // namespace

bool sdl_joysticks_started() {
    void* handle = dlopen(KOLPIN_SDL_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return false;
    const auto was_init = reinterpret_cast<decltype(&::SDL_WasInit)>(dlsym(handle, "SDL_WasInit"));
    const bool started = was_init != nullptr && was_init(SDL_INIT_JOYSTICK) != 0;
    dlclose(handle);
    return started;
}

const SdlLibrary* sdl_library() {
    static std::once_flag once;
    static SdlLibrary sdl;
    static bool usable = false;
    std::call_once(once, [] {
        // Kept open for the rest of the run: SDL's own threads may outlive its last use.
        void* handle = dlopen(KOLPIN_SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        usable = handle != nullptr && resolve_all(handle, sdl);
    });
    return usable ? &sdl : nullptr;
}

}  // namespace kolpin
#endif
