// Where the game's files are: a copy in a folder of its own, or an installed game's data folder.
#pragma once

#include <string>

namespace kolpin {

struct ProgramPlace {
    std::string folder;  // Images/, the logo and the tracks, links resolved
    bool installed = false;
};

// A copy in a folder of its own (the build tree, any folder with Images/ beside the program)
// uses the executable's folder. An installed game finds its data folder from the executable's
// folder through the install layout, so the game works under any install prefix.
ProgramPlace find_program_place();

}  // namespace kolpin
