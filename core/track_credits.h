// The four music tracks' titles and credits, as the Hall of Fame window shows them.
#pragma once

#include "core/game_text.h"

namespace kolpin {

// Title followed by the composer's credit in angle brackets, for tracks 1 to 4. Each line,
// after its "Music #n: " prefix, stays under 40 characters to fit the credits box; the
// windows show them translated, in the context of the game's texts.
inline constexpr const char* track_credits[4] = {
    KOLPIN_TEXT("Game", "Still Water <Kolpin team>"),
    KOLPIN_TEXT("Game", "Paper Lanterns <Kolpin team>"),
    KOLPIN_TEXT("Game", "Falling Petals <Kolpin team>"),
    KOLPIN_TEXT("Game", "Rising Tide <Kolpin team>"),
};

}  // namespace kolpin
