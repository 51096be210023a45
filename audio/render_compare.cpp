// Level per second and third-octave spectrum of a rendering (Hann-windowed FFT, half overlap),
// and the comparison of two renderings against a tolerance.
#include "audio/render_compare.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

namespace kolpin {

namespace {

using Complex = std::complex<double>;

// In-place radix-2 transform without scaling. The size of x must be a power of two, which
// profile_of ensures by doubling n from 1.
void fft(std::vector<Complex>& x) {
    const size_t n = x.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        // Adds one to j with the carry running down from the top bit, so j stays the bit reversal
        // of i: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Swapping only when i is below j exchanges each pair once; a second swap would undo the
        // first.
        if (i < j)
            std::swap(x[i], x[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const Complex step = std::polar(1.0, -2.0 * M_PI / double(length));
        for (size_t start = 0; start < n; start += length) {
            Complex w = 1.0;
            for (size_t k = 0; k < length / 2; ++k) {
                const Complex even = x[start + k], odd = x[start + k + length / 2] * w;
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

// The floor keeps silence finite: a power of 0 reads -300 dB instead of minus infinity.
double db(double power) {
    return 10.0 * std::log10(std::max(power, 1e-30));
}

// The 25 Hz band is band 0.
constexpr int band_offset = 16;

}  // namespace

double band_centre(int band) {
    return 1000.0 * std::pow(2.0, double(band - band_offset) / 3.0);
}

// The right channel must hold at least as many frames as the left, whose size alone bounds the
// loops.
SoundProfile profile_of(const StereoSound& sound) {
    SoundProfile profile;
    profile.rate = sound.rate;
    const size_t frames = sound.left.size();
    profile.seconds = double(frames) / sound.rate;
    const size_t second = size_t(sound.rate);
    // Whole seconds only: 80000 frames at 32000 Hz give two entries, and the last half second is
    // left out.
    for (size_t start = 0; start + second <= frames; start += second) {
        double sum = 0;
        for (size_t i = start; i < start + second; ++i)
            sum += double(sound.left[i]) * sound.left[i] + double(sound.right[i]) * sound.right[i];
        profile.second_db.push_back(db(sum / double(2 * second)));
    }

    // A window of about half a second: bins of 1 to 2 Hz, fine enough for the 25 Hz band.
    size_t n = 1;
    while (double(n) < sound.rate / 2) n <<= 1;
    // The input is real, so bins 0 to n / 2 carry everything and the upper half mirrors them. At
    // 32000 Hz n is 16384, with bins about 1.95 Hz apart.
    std::vector<double> window(n), spectrum(n / 2 + 1, 0.0);
    double window_power = 0;
    for (size_t i = 0; i < n; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2.0 * M_PI * double(i) / double(n));
        window_power += window[i] * window[i];
    }
    int blocks = 0;
    std::vector<Complex> x(n);
    for (const std::vector<float>* channel : {&sound.left, &sound.right}) {
        // A sound shorter than one window yields no blocks; scale is then 0 and every band power
        // is 0.
        for (size_t start = 0; start + n <= frames; start += n / 2) {
            for (size_t i = 0; i < n; ++i) x[i] = double((*channel)[start + i]) * window[i];
            fft(x);
            // Powers are added, not amplitudes, so opposite phases in the two channels cannot
            // cancel.
            for (size_t k = 0; k <= n / 2; ++k) spectrum[k] += std::norm(x[k]);
            ++blocks;
        }
    }
    // By Parseval, the sum over the one-sided bins is the mean square of the signal.
    const double scale = blocks == 0 ? 0.0 : 2.0 / (double(n) * window_power * blocks);
    const double bin_hz = sound.rate / double(n);
    // Ends at the first band whose upper edge passes 0.45 of the rate. At 32000 Hz the limit is
    // 14400 Hz: band 27 reaches about 14254 Hz and is the last.
    for (int band = 0;; ++band) {
        const double low = band_centre(band) / std::pow(2.0, 1.0 / 6.0);
        const double high = band_centre(band) * std::pow(2.0, 1.0 / 6.0);
        if (high > 0.45 * sound.rate)
            break;
        double power = 0;
        // The lower edge is included and the upper one is not, so neighbouring bands share no bin.
        // Band 0 at 32000 Hz takes bins 12 to 14.
        for (size_t k = size_t(std::ceil(low / bin_hz)); double(k) * bin_hz < high; ++k)
            power += spectrum[k];
        profile.band_power.push_back(power * scale);
    }
    return profile;
}

namespace {

// The largest difference of b from a, in dB, over the entries of a within range_db of its
// strongest; quieter entries are left out, where a small change in level means little.
struct Difference {
    int compared = 0;
    // Keeps its sign: positive where b is louder than a.
    double worst = 0;
    size_t at = 0;
};

Difference largest_difference(const std::vector<double>& a, const std::vector<double>& b,
                              double range_db) {
    const size_t count = std::min(a.size(), b.size());
    // The same floor as db() gives, so even a silent a has entries in range.
    double strongest = -300;
    for (size_t i = 0; i < count; ++i) strongest = std::max(strongest, a[i]);
    Difference result;
    for (size_t i = 0; i < count; ++i) {
        // Only a sets the threshold: with its strongest entry at -20 dB and a range of 40, entries
        // below -60 dB are skipped.
        if (a[i] < strongest - range_db)
            continue;
        ++result.compared;
        const double difference = b[i] - a[i];
        if (std::fabs(difference) > std::fabs(result.worst)) {
            result.worst = difference;
            result.at = i;
        }
    }
    return result;
}

}  // namespace

// All three checks run even after one fails, so the report always carries every figure.
Comparison compare(const SoundProfile& a, const SoundProfile& b, const Tolerance& tolerance) {
    Comparison result;
    bool within = true;
    char text[320];

    const double length_difference = std::fabs(a.seconds - b.seconds);
    within &= length_difference <= tolerance.length_seconds;
    std::snprintf(text, sizeof text, "length: %.3f s against %.3f s (tolerance %.2f s)\n",
                  b.seconds, a.seconds, tolerance.length_seconds);
    result.report += text;

    const size_t seconds = std::min(a.second_db.size(), b.second_db.size());
    const Difference level =
        largest_difference(a.second_db, b.second_db, tolerance.second_range_db);
    // With nothing compared, worst stays 0 and would pass as a perfect match; pieces under a
    // second long therefore fail here. A level of -21.5 dB against -20 dB gives -1.5, outside a
    // tolerance of 1.
    within &= level.compared > 0 && std::fabs(level.worst) <= tolerance.second_db;
    std::snprintf(text, sizeof text,
                  "level of each second: %d of %zu seconds compared (within %.0f dB of the"
                  " loudest), largest difference %+.2f dB in second %zu (tolerance %.1f dB)\n",
                  level.compared, seconds, tolerance.second_range_db, level.worst, level.at,
                  tolerance.second_db);
    result.report += text;

    // Band k has the same centre at any sample rate, so the shorter list's bands line up with the
    // start of the longer one.
    const size_t bands = std::min(a.band_power.size(), b.band_power.size());
    std::vector<double> a_bands, b_bands;
    for (size_t k = 0; k < bands; ++k) {
        // Band powers are mean squares, whereas second_db is already in dB; largest_difference
        // needs dB for its range and its result.
        a_bands.push_back(db(a.band_power[k]));
        b_bands.push_back(db(b.band_power[k]));
    }
    const Difference band = largest_difference(a_bands, b_bands, tolerance.band_range_db);
    within &= band.compared > 0 && std::fabs(band.worst) <= tolerance.band_db;
    std::snprintf(text, sizeof text,
                  "third-octave bands: %d of %zu bands from %.0f to %.0f Hz compared (within %.0f"
                  " dB of the strongest), largest difference %+.2f dB at %.0f Hz (tolerance %.1f"
                  " dB)\n",
                  band.compared, bands, band_centre(0), band_centre(int(bands) - 1),
                  tolerance.band_range_db, band.worst, band_centre(int(band.at)),
                  tolerance.band_db);
    result.report += text;
    result.report += within ? "within tolerance\n" : "OUTSIDE tolerance\n";
    result.within = within;
    return result;
}

}  // namespace kolpin
