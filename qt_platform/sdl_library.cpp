// SDL2 opened at run time: the functions the gamepad calls, found once by name.
#include "qt_platform/sdl_library.h"

#ifdef KOLPIN_HAVE_GAMEPAD
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/library_loader.h"

#ifndef KOLPIN_SDL_LIBRARY
// Builds a table of typed pointers to SDL's functions from a library opened at run time. The list
// in sdl_functions.inc is expanded twice: into the strings to look up, then into assignments to
// the table's members. The opening happens once under a once_flag, and its outcome, table or
// failure text, answers later calls.
#define KOLPIN_SDL_LIBRARY "libSDL2-2.0.so.0"
#endif

namespace kolpin {

namespace {

const std::vector<const char*> function_names = {
#define KOLPIN_SDL_FUNCTION(name) #name,
#include "qt_platform/sdl_functions.inc"
#undef KOLPIN_SDL_FUNCTION
};

}  // namespace

bool sdl_joysticks_started() {
    if (!library_loaded(KOLPIN_SDL_LIBRARY))
        return false;
    const LibraryOpening opening = open_library(KOLPIN_SDL_LIBRARY, {}, nullptr);
    const auto was_init = reinterpret_cast<decltype(&::SDL_WasInit)>(
        opening.handle != nullptr ? library_function(opening.handle, "SDL_WasInit") : nullptr);
    const bool started = was_init != nullptr && was_init(SDL_INIT_JOYSTICK) != 0;
    // Closed only after the call, because was_init points into the library.
    close_library(opening.handle);
    return started;
}

namespace {

std::once_flag sdl_once;
SdlLibrary sdl;
bool usable = false;
std::string missing;

}  // namespace

const SdlLibrary* sdl_library() {
    std::call_once(sdl_once, [] {
        // Kept open for the rest of the run: SDL's own threads may outlive its last use.
        std::vector<std::atomic<void*>> functions(function_names.size());
        const LibraryOpening opening =
            open_library(KOLPIN_SDL_LIBRARY, function_names, functions.data());
        usable = opening.handle != nullptr;
        if (!usable) {
            missing = library_missing_text(KOLPIN_SDL_LIBRARY, opening);
            return;
        }
        size_t next = 0;
// Pairs pointers with members by position: slot 0 holds the first name of the list, slot 1 the
// second. Both expansions must therefore keep the same order.
#define KOLPIN_SDL_FUNCTION(name) \
    sdl.name = reinterpret_cast<decltype(sdl.name)>(functions[next++].load());
#include "qt_platform/sdl_functions.inc"
#undef KOLPIN_SDL_FUNCTION
    });
    return usable ? &sdl : nullptr;
}

std::string sdl_library_missing() {
    // Runs the opening first, so that missing is settled before it is read.
    sdl_library();
    return missing;
}

}  // namespace kolpin
#endif
