// The loudness of each second and the third-octave spectrum of a rendering, and how closely two
// renderings of one piece agree.
#pragma once

#include <string>
#include <vector>

#include "audio/wav_file.h"

namespace kolpin {

struct SoundProfile {
    double rate = 0;
    double seconds = 0;
    std::vector<double> second_db;  // RMS of each whole second, both channels, dB full scale
    // Mean square of the sound within each third-octave band; band k is centred on
    // band_centre(k). Bands reach as far as 0.45 of the sample rate.
    std::vector<double> band_power;
};

double band_centre(int band);
SoundProfile profile_of(const StereoSound& sound);

struct Tolerance {
    double second_db = 1.0;  // largest difference of the level of a second
    double band_db = 2.0;    // largest difference of the level of a band
    // Seconds and bands this far below the reference's loudest are not compared: a reverb tail
    // at -70 dB changes by many dB and nobody hears it.
    double second_range_db = 40.0;
    double band_range_db = 50.0;
    double length_seconds = 0.1;
};

struct Comparison {
    bool within = false;
    std::string report;  // one line a figure, and the verdict
};

// b measured against the reference a; bands up to 0.45 of the lower sample rate.
Comparison compare(const SoundProfile& a, const SoundProfile& b, const Tolerance& tolerance);

}  // namespace kolpin
