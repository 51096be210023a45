// score_text: plain digits, or seven significant digits in exponent form for large scores.
#include "core/score_text.h"

#include <cstdio>

namespace kolpin {

std::string score_text(float score) {
    char text[32];
    if (score < 10000000.0f) {
        // Scores are whole numbers, so no digits after the point are lost.
        std::snprintf(text, sizeof text, "%.0f", double(score));
        return text;
    }
    std::snprintf(text, sizeof text, "%.6E", double(score));
    std::string result = text;
    // Trailing zeros of the mantissa go, and the point with them when nothing is left after it.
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
