// Libraries opened at run time (FluidSynth, libpulse, SDL2): one way to open them, find their
// functions and say once why a part of the game is off without them.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/notices.h"

namespace kolpin {

// What opening a library found.
struct LibraryOpening {
    void* handle = nullptr;  // null when the library or one of its functions is missing
    // The function the library lacks; empty when the library itself is missing (or opened).
    std::string missing_function;
};

// Opens the library of that file name (as the dynamic loader finds it) privately, and looks
// up every name in `names`, in order, writing each address into `functions`, which has room
// for all of them. A library lacking one is closed again: a broken install is the same as none.
LibraryOpening open_library(const char* file, const std::vector<const char*>& names,
                            std::atomic<void*>* functions);

// Closes what open_library opened.
void close_library(void* handle);

// Whether the library is in the process now, without loading it.
bool library_loaded(const char* file);

// Keeps a library that is in the process now loaded for the rest of the run; nothing when it
// is not loaded.
void keep_library_loaded(const char* file);

// The address of a function of a loaded library; null when it has none by that name.
void* library_function(void* handle, const char* name);

// What open_library found missing: "<file> not found" or "<file> has no <function>".
std::string library_missing_text(const char* file, const LibraryOpening& opening);

// Says once that a part of the game is off without the library (notices.h), in one line:
// "<part>: <file> not found" or "<part>: <file> has no <function>".
void say_library_missing(NoticeKind kind, const std::string& part, const char* file,
                         const LibraryOpening& opening);

// The functions a part forwards to its library, listed by name before main() (each forwarder
// adds its own name), and their addresses in the library loaded now.
class FunctionTable {
  public:
    static constexpr size_t most_functions = 64;

    // Adds a name; gives its place in the table.
    size_t add(const char* name);
    const std::vector<const char*>& names() const { return names_; }
    // Opens the library and fills the table from it (see open_library). A table with more
    // names than most_functions opens nothing.
    LibraryOpening open(const char* file);
    void* at(size_t index) const { return functions_[index].load(std::memory_order_relaxed); }

  private:
    std::vector<const char*> names_;
    // Written while nothing calls through the table (before the first call, or while no hold
    // on the library exists), read by any thread that may call.
    std::atomic<void*> functions_[most_functions]{};
};

}  // namespace kolpin
