// Tests of the score text: plain digits below ten million, exponent form from there on.
#include "core/score_text.h"

#include <gtest/gtest.h>

namespace kolpin {
namespace {

struct ScoreCase {
    float score;
    const char* text;
};

const ScoreCase score_cases[] = {
    {0.0f, "0"},
    {90.0f, "90"},
    {1234567.0f, "1234567"},
    {9999999.0f, "9999999"},
    {10000000.0f, "1E+07"},
    {12000000.0f, "1.2E+07"},
    {12345678.0f, "1.234568E+07"},
    {16777216.0f, "1.677722E+07"},
    {99999992.0f, "9.999999E+07"},
    {123456792.0f, "1.234568E+08"},
    {100000000.0f, "1E+08"},
    {10000000000.0f, "1E+10"},
};

TEST(ScoreText, PlainDigitsBelowTenMillionThenSevenSignificantDigits) {
    for (const ScoreCase& c : score_cases) {
        EXPECT_EQ(score_text(c.score), c.text) << "score " << double(c.score);
    }
}

}  // namespace
}  // namespace kolpin
