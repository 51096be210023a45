// score_text: the score as the counters and the Hall of Fame show it.
#pragma once

#include <string>

namespace kolpin {

// Whole scores below 10,000,000 in plain digits ("0", "90", "9999999"); from
// 10,000,000 on, seven significant digits in exponent form ("1.234568E+07", "1E+07").
std::string score_text(float score);

}  // namespace kolpin
