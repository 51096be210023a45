// SDL2's joystick and controller functions, taken from the library opened at run time.
#pragma once

#ifdef KOLPIN_HAVE_GAMEPAD
#include <SDL2/SDL.h>

#include <string>

namespace kolpin {

// Linked, SDL would bring some thirty libraries into every run (its sound, video and their
// codecs), costing memory and start-up time in a game played from the keyboard; opened when a
// pad may be attached, it costs nothing until then. Each member has the type of the function of
// that name in <SDL2/SDL.h>, so the compiler checks every call against the header.
struct SdlLibrary {
#define KOLPIN_SDL_FUNCTION(name) decltype(&::name) name = nullptr;
#include "qt_platform/sdl_functions.inc"
#undef KOLPIN_SDL_FUNCTION
};

// SDL, opened once (later calls give the first answer); null when it is not installed or lacks
// one of the functions. A program that holds SDL already (linked into it) is given that one.
const SdlLibrary* sdl_library();
// What sdl_library() found missing ("libSDL2-2.0.so.0 not found"); empty when it is usable.
std::string sdl_library_missing();
// Whether SDL is in the process already with its joystick part started (by a program that
// links it, as the gamepad tests do), without opening it.
bool sdl_joysticks_started();

}  // namespace kolpin
#endif
