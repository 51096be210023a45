// score_text: the score as the counters and the Hall of Fame show it.
#pragma once

#include <string>

namespace kolpin {

// Whole scores below 10,000,000 in plain digits ("0", "90", "9999999"); from
// 10,000,000 on, seven significant digits in exponent form ("1.234568E+07", "1E+07").
// Values below 10,000,000 that are not whole are rounded to the nearest whole number,
// halves to the even one ("2" for 2.5, "0" for -0.4); negative ones keep every digit
// (-3.4e38 shows all 39 of its). "NAN", "INF" and "-INF" stand for the values that are no number.
std::string score_text(float score);

}  // namespace kolpin
