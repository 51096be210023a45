// The four music tracks' titles and credits, as the Hall of Fame window shows them.
#pragma once

namespace kolpin {

// Title followed by the composer's credit in angle brackets, for tracks 1 to 4. Each line,
// after its "Music #n: " prefix, stays under 40 characters to fit the credits box.
inline constexpr const char* track_credits[4] = {
    "Still Water <Kolpin team>",
    "Paper Lanterns <Kolpin team>",
    "Falling Petals <Kolpin team>",
    "Rising Tide <Kolpin team>",
};

}  // namespace kolpin
