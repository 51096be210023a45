// The four music tracks' titles and credits, as the Hall of Fame window shows them.
#pragma once

namespace kolpin {

// Title followed by the composer's credit in angle brackets, for tracks 1 to 4.
inline constexpr const char* track_credits[4] = {
    "Track one <Kolpin>",
    "Track two <Kolpin>",
    "Track three <Kolpin>",
    "Track four <Kolpin>",
};

}  // namespace kolpin
