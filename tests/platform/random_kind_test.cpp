// Tests of the random kind draw: range, variety at one clock reading, uniformity.
#include "platform/random_kind.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

#include "platform/fake_platform.h"

namespace kolpin::test {
namespace {

// Pearson's statistic of observed counts against equal expected counts.
template <size_t N>
double chi_square(const std::array<int64_t, N>& counts) {
    int64_t total = 0;
    for (const int64_t c : counts) total += c;
    const double expected = double(total) / double(N);
    double statistic = 0.0;
    for (const int64_t c : counts)
        statistic += (double(c) - expected) * (double(c) - expected) / expected;
    return statistic;
}

// Upper 0.1% points of the chi-square distribution.
constexpr double chi_square_5_dof = 20.515;
constexpr double chi_square_35_dof = 66.619;

struct Tally {
    std::array<int64_t, 6> kinds{};
    std::array<int64_t, 36> pairs{};  // a kind followed by the next one
    bool in_range = true;
};

Tally tally(int draws, const std::function<int16_t()>& draw) {
    Tally t;
    int16_t previous = -1;
    for (int i = 0; i < draws; ++i) {
        const int16_t kind = draw();
        if (kind < 0 || kind > 5) {
            t.in_range = false;
            continue;
        }
        ++t.kinds[kind];
        if (previous >= 0)
            ++t.pairs[previous * 6 + kind];
        previous = kind;
    }
    return t;
}

TEST(RandomKind, TheBoundsRejectConstantTwoValuedAndCyclingSources) {
    // The statistics below can fail: these are the sources they must catch.
    int16_t next = 0;
    const Tally constant = tally(60000, [] { return int16_t(3); });
    const Tally two_valued = tally(60000, [&] { return next = int16_t(next ? 0 : 1); });
    const Tally cycling = tally(60000, [&] { return next = int16_t((next + 1) % 6); });
    EXPECT_GT(chi_square(constant.kinds), chi_square_5_dof);
    EXPECT_GT(chi_square(two_valued.kinds), chi_square_5_dof);
    EXPECT_LT(chi_square(cycling.kinds), chi_square_5_dof);   // even counts...
    EXPECT_GT(chi_square(cycling.pairs), chi_square_35_dof);  // ...but fixed successors
}

TEST(RandomKind, SixtyDrawsAtOneClockReadingVary) {
    // A level 6 start draws sixty kinds well within one reading of the clock.
    FakePlatform platform;
    std::set<int16_t> kinds;
    for (int i = 0; i < 60; ++i) kinds.insert(platform.random_kind());
    EXPECT_GT(kinds.size(), 1u);
    EXPECT_EQ(platform.kinds_drawn, 60);
}

TEST(RandomKind, DrawsAtOneClockReadingAreUniformAndIndependent) {
    FakePlatform platform;
    const Tally t = tally(60000, [&] { return platform.random_kind(); });
    EXPECT_TRUE(t.in_range);
    EXPECT_LT(chi_square(t.kinds), chi_square_5_dof);
    EXPECT_LT(chi_square(t.pairs), chi_square_35_dof);
}

TEST(RandomKind, DrawsAsTheClockRunsAreUniformAndIndependent) {
    // A reading every clock step, one draw each, as the pieces of a running game draw them.
    RandomKind random{2026};
    float seconds = 3600.0f;
    const Tally t = tally(60000, [&] {
        seconds += float(tick_step_ns) / 1e9f;
        return random.draw(seconds);
    });
    EXPECT_TRUE(t.in_range);
    EXPECT_LT(chi_square(t.kinds), chi_square_5_dof);
    EXPECT_LT(chi_square(t.pairs), chi_square_35_dof);
}

TEST(RandomKind, AReseedDoesNotRestartTheSequence) {
    // Two generators at the same position give the same draws at the same clock; a
    // reseed between draws must not bring one back to where it started.
    RandomKind a{7};
    RandomKind b{7};
    EXPECT_EQ(a.draw(100.0f), b.draw(100.0f));
    std::set<double> values;
    for (int i = 0; i < 20; ++i) {
        a.reseed(100.0f);
        values.insert(a.next_unit());
    }
    EXPECT_EQ(values.size(), 20u);
}

}  // namespace
}  // namespace kolpin::test
