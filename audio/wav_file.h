// Stereo WAV files of 32-bit float samples: the renderings kolpin_media_tool writes and compares.
#pragma once

#include <string>
#include <vector>

namespace kolpin {

struct StereoSound {
    double rate = 0;  // frames a second
    std::vector<float> left, right;
};

bool write_wav(const std::string& path, const StereoSound& sound);
// Reads what write_wav writes (two channels of 32-bit float); false for anything else.
bool read_wav(const std::string& path, StereoSound& sound);

}  // namespace kolpin
