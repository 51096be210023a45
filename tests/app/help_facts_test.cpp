// The player-facing texts against the rules and tables they tell of: the scoring examples are
// what a wave scores, and every key of the tables is on the help page with its line.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <iterator>
#include <string>

#include "app/controls.h"
#include "app/help_window.h"
#include "app/program_keys.h"
#include "tests/support/board_pictures.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

class HelpFactsTest : public GameTest {
  protected:
    // What the rules score for one wave of this many marked tiles on the floor.
    float scored_by_a_wave(int tiles) {
        const std::string marks = "abcdefabcd";
        const std::string floor_row =
            marks.substr(0, size_t(tiles)) + std::string(size_t(board_columns - tiles), '.');
        set_board(state, on_floor({floor_row}));
        state.score = 0.0f;
        game.delete_pair();
        return state.score;
    }
};

TEST_F(HelpFactsTest, ScoringExamplesAreWhatAWaveScores) {
    const QString page = HelpWindow::page(QString(), QString(), {});
    const struct {
        int tiles;
        const char* says;  // %1: the points
    } examples[] = {{3, "3 tiles %1 points"}, {4, "4 tiles %1,"}, {6, "in one wave %1."}};
    for (const auto& example : examples) {
        const QString said = QString::fromLatin1(example.says).arg(scored_by_a_wave(example.tiles));
        EXPECT_TRUE(page.contains(said)) << said.toStdString();
    }
    // The factor is said in words: a single tile's wave scores it.
    const struct {
        float factor;
        const char* words;
    } factors[] = {{5.0f, "five times the square"},
                   {10.0f, "ten times the square"},
                   {20.0f, "twenty times the square"}};
    const float factor = scored_by_a_wave(1);
    const auto said = std::find_if(std::begin(factors), std::end(factors),
                                   [&](const auto& f) { return f.factor == factor; });
    ASSERT_NE(said, std::end(factors)) << "no words for a factor of " << factor;
    EXPECT_TRUE(page.contains(QString::fromLatin1(said->words)));
}

TEST_F(HelpFactsTest, EveryKeyOfTheTablesIsOnTheHelpPageWithItsLine) {
    const QString page = HelpWindow::page(QString(), QString(), {});
    for (const KeyActionRow& row : key_actions) {
        SCOPED_TRACE(row.entry);
        EXPECT_TRUE(page.contains(QStringLiteral("<b>") + ControlTexts::key_name(row.default_key) +
                                  QStringLiteral("</b>")));
        if (row.help != nullptr) {
            EXPECT_TRUE(page.contains(QString::fromLatin1(row.help)));
        }
    }
    for (const ProgramActionHelp& line : program_action_help) {
        EXPECT_TRUE(page.contains(QString::fromLatin1(line.help))) << line.help;
    }
    // Each of the program's keys is refused for the game with its own reason.
    const KeyChoices keys = default_controls().keys;
    for (const ProgramKey& key : program_keys) {
        EXPECT_EQ(ControlTexts::key_refusal(keys, KeyAction::cycle, key.key,
                                            Qt::KeyboardModifiers(key.modifiers)),
                  QString::fromLatin1(key.refusal));
        if (key.shortcut) {
            EXPECT_TRUE(program_shortcuts(key.action)
                            .contains(QKeySequence(QKeyCombination(
                                Qt::KeyboardModifiers(key.modifiers), Qt::Key(key.key)))));
        }
    }
}

}  // namespace
}  // namespace kolpin::test
