// score_text: plain digits, or seven significant digits in exponent form for large scores.
#include "core/score_text.h"

#include <cmath>
#include <cstdio>

namespace kolpin {

std::string score_text(float score) {
    if (std::isnan(score)) {
        return "NAN";
    }
    if (std::isinf(score)) {
        return score > 0 ? "INF" : "-INF";
    }
    // The longest text is the lowest float in plain digits: a sign and 39 digits.
    char text[64];
    if (score < 10000000.0f) {
        // A game's scores are whole numbers, so no digits after the point are lost; any
        // other value is rounded to a whole one, and a value that rounds to 0 shows no sign.
        const double whole = std::nearbyint(double(score));
        std::snprintf(text, sizeof text, "%.0f", whole == 0.0 ? 0.0 : whole);
        return text;
    }
    const int length = std::snprintf(text, sizeof text, "%.6E", double(score));
    const std::string result(text, std::size_t(length));
    // A finite value of ten million or more always gives "d.ddddddE+dd"; trailing zeros of
    // the mantissa go, and the point with them when nothing is left after it.
    const auto exponent = result.find('E');
    auto mantissa_end = exponent;
    while (result[mantissa_end - 1] == '0') {
        --mantissa_end;
    }
    if (result[mantissa_end - 1] == '.') {
        --mantissa_end;
    }
    return result.substr(0, mantissa_end) + result.substr(exponent);
}

}  // namespace kolpin
