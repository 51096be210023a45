// Tests of the score text: plain digits below ten million, exponent form from there on.
#include "core/score_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace kolpin::test {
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

// Values a score never takes in a game but a damaged file or a long sum can give: below
// ten million the value rounded to a whole number (halves to the even one), with a sign only
// when that whole number is negative; every digit is there.
const ScoreCase unusual_cases[] = {
    {0.4f, "0"},
    {0.5f, "0"},
    {1.5f, "2"},
    {2.5f, "2"},
    {99.75f, "100"},
    {-0.0f, "0"},
    {-0.4f, "0"},
    {-1.0f, "-1"},
    {-2.5f, "-2"},
    {-1234567.0f, "-1234567"},
    {-10000000.0f, "-10000000"},
    {-3.4e38f, "-339999995214436424907732413799364296704"},
    {-std::numeric_limits<float>::max(), "-340282346638528859811704183484516925440"},
    {std::numeric_limits<float>::denorm_min(), "0"},
    {8388607.5f, "8388608"},
    {std::numeric_limits<float>::max(), "3.402823E+38"},
};

TEST(ScoreText, FractionalNegativeAndHugeValuesComeOutWhole) {
    for (const ScoreCase& c : unusual_cases) {
        EXPECT_EQ(score_text(c.score), c.text) << "score " << double(c.score);
    }
}

// Every 4099th bit pattern, both signs: the text reads back as the value it stands for.
TEST(ScoreText, EveryFiniteFloatReadsBackAsItsValue) {
    int checked = 0;
    for (uint64_t pattern = 0; pattern <= 0xFFFFFFFFull; pattern += 4099) {
        const auto bits = uint32_t(pattern);
        float score = 0.0f;
        std::memcpy(&score, &bits, sizeof score);
        if (!std::isfinite(score)) {
            continue;
        }
        const std::string text = score_text(score);
        char* end = nullptr;
        const double back = std::strtod(text.c_str(), &end);
        ASSERT_EQ(*end, '\0') << text;
        if (score < 10000000.0f) {
            const double whole = std::nearbyint(double(score));
            ASSERT_EQ(back, whole == 0.0 ? 0.0 : whole) << double(score) << " gave " << text;
            ASSERT_NE(text, "-0");
        } else {
            ASSERT_NE(text.find('E'), std::string::npos) << text;
            ASSERT_LE(std::fabs(back - double(score)), 5e-7 * double(score)) << text;
        }
        ++checked;
    }
    EXPECT_GT(checked, 1000000);
}

TEST(ScoreText, NotANumberAndInfinitiesGiveAShortTextOfTheirOwn) {
    EXPECT_EQ(score_text(std::numeric_limits<float>::quiet_NaN()), "NAN");
    EXPECT_EQ(score_text(-std::numeric_limits<float>::quiet_NaN()), "NAN");
    EXPECT_EQ(score_text(std::numeric_limits<float>::infinity()), "INF");
    EXPECT_EQ(score_text(-std::numeric_limits<float>::infinity()), "-INF");
}

}  // namespace
}  // namespace kolpin::test
