// Where the game's files are: a copy in a folder of its own, or an installed game's data folder.
#pragma once

#include <string>

namespace kolpin {

struct ProgramPlace {
    std::string folder;  // Images/, the logo and the tracks, links resolved
    bool installed = false;
    // The folder held open (a search-only descriptor), or -1: what is opened through it is in
    // the folder found at the start, whatever its path leads to later.
    int descriptor = -1;
};

// A copy in a folder of its own (the build tree, any folder with Images/ beside the program)
// uses the executable's folder. An installed game finds its data folder from the executable's
// folder through the install layout, so the game works under any install prefix.
// Found once, at the first call, from /proc/self/exe, and kept for the whole run: a folder
// swapped or renamed on the way afterwards changes nothing.
const ProgramPlace& find_program_place();

// A folder held open as ProgramPlace::descriptor holds it; -1 when it cannot be opened.
int hold_folder(const std::string& folder);

}  // namespace kolpin
