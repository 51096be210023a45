// The player-facing texts against the rules and tables they tell of: the scoring examples are
// what a wave scores, and every key of the tables is on the help page with its line, in the
// man page and in --help.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <string>

#include "app/command_line.h"
#include "app/controls.h"
#include "app/help_window.h"
#include "app/program_keys.h"
#include "tests/support/board_pictures.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

// The keys of the program's own actions as the texts name them: "Ctrl+N, F2".
QStringList program_key_texts() {
    QStringList texts;
    for (const ProgramActionHelp& line : program_action_help) {
        QString keys;
        if (line.keys != nullptr) {
            keys = QString::fromLatin1(line.keys).replace(QStringLiteral("</b>, <b>"),
                                                          QStringLiteral(", "));
        } else {
            for (const QKeySequence& key : program_shortcuts(line.action)) {
                keys += (keys.isEmpty() ? QString() : QStringLiteral(", ")) +
                        key.toString(QKeySequence::NativeText);
            }
        }
        texts << keys;
    }
    return texts;
}

// The man page's lines that name keys (".B Left, Right").
QStringList man_page_key_lines() {
    QFile file(QStringLiteral(KOLPIN_SOURCE_DIR "/packaging/kolpin.6.in"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype keys = page.indexOf(QStringLiteral(".SH KEYS"));
    const qsizetype end = page.indexOf(QStringLiteral(".SH "), keys + 1);
    QStringList lines;
    for (const QString& line : page.mid(keys, end - keys).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral(".B "))) {
            lines << line.mid(3);
        }
    }
    return lines;
}

// The factor of the scoring as the English texts say it; a single tile's wave scores it.
QString factor_in_words(float factor) {
    const struct {
        float factor;
        const char* words;
    } factors[] = {{5.0f, "five times the square"},
                   {10.0f, "ten times the square"},
                   {20.0f, "twenty times the square"}};
    const auto said = std::find_if(std::begin(factors), std::end(factors),
                                   [&](const auto& f) { return f.factor == factor; });
    return said == std::end(factors) ? QString() : QString::fromLatin1(said->words);
}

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
    const QString words = factor_in_words(scored_by_a_wave(1));
    ASSERT_FALSE(words.isEmpty()) << "no words for a factor of " << scored_by_a_wave(1);
    EXPECT_TRUE(page.contains(words));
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

// The man page and --help name every default key of the tables, and the man page tells the
// scoring with the rule's factor.
TEST_F(HelpFactsTest, TheManPageAndTheCommandLineHelpNameEveryKeyOfTheTables) {
    const QStringList man_keys = man_page_key_lines();
    const char* argv[] = {"kolpin", "--help"};
    const QString help = QString::fromStdString(read_command_line(2, argv).output);
    for (const KeyActionRow& row : key_actions) {
        const QString name = ControlTexts::key_name(row.default_key);
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(std::any_of(man_keys.begin(), man_keys.end(), [&](const QString& line) {
            return line.split(QStringLiteral(", ")).contains(name);
        }));
        EXPECT_TRUE(help.contains(name));
    }
    for (const QString& keys : program_key_texts()) {
        SCOPED_TRACE(keys.toStdString());
        EXPECT_TRUE(man_keys.contains(keys));
        for (const QString& key : keys.split(QStringLiteral(", "))) {
            EXPECT_TRUE(
                help.contains(key == QStringLiteral("Menu") ? QStringLiteral("Menu key") : key));
        }
    }
    QFile file(QStringLiteral(KOLPIN_SOURCE_DIR "/packaging/kolpin.6.in"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    const QString words = factor_in_words(scored_by_a_wave(1));
    ASSERT_FALSE(words.isEmpty());
    EXPECT_TRUE(page.contains(words));
}

}  // namespace
}  // namespace kolpin::test
