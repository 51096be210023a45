// MediaError: the results of a media command, for every platform that answers one.
#pragma once

#include <cstdint>

namespace kolpin {

// 0 for success, one of the others for a failure.
enum MediaError : int32_t {
    media_ok = 0,
    media_unrecognized_command = 261,  // no such command word, or a malformed command
    media_no_device = 262,             // no media service, soundfont, synthesizer or audio output
    media_unknown_alias = 263,         // no open piece by that name
    media_file_not_found = 275,        // not in the current folder nor in the program's
    media_read_error = 276,            // the file is there but could not be read
    media_out_of_range = 282,          // a start position the service does not serve
    media_bad_file = 284,              // the file is there but holds no MIDI piece
    media_duplicate_alias = 289,       // the alias names a piece that is already open
};

}  // namespace kolpin
