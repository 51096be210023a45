// The player-facing texts against the rules and tables they tell of: the scoring examples are
// what a wave scores, every key of the tables is on the help page with its line, in the man
// page and in --help, and a changed row of a table changes the man page's list and --help.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/controls.h"
#include "app/help_window.h"
#include "app/language.h"
#include "app/man_page.h"
#include "app/program_keys.h"
#include "app/window_size.h"
#include "audio/effect_table.h"
#include "core/game_text.h"
#include "qt_platform/qt_platform.h"
#include "tests/support/board_pictures.h"
#include "tests/support/game_rig.h"

namespace kolpin::test {
namespace {

// The keys of the program's own actions as the help page's lines name them: "Ctrl+N, F2".
QStringList program_key_texts() {
    QStringList texts;
    for (const ProgramActionHelp& line : program_action_help) {
        QStringList keys;
        for (const ProgramKey& key : program_keys) {
            if (key.action == line.action) {
                keys << QKeySequence(
                            QKeyCombination(Qt::KeyboardModifiers(key.modifiers), Qt::Key(key.key)))
                            .toString(QKeySequence::PortableText);
            }
        }
        texts << keys.join(QStringLiteral(", "));
    }
    return texts;
}

// The man page as the build writes it, from its template.
QString built_man_page() {
    QFile file(QStringLiteral(KOLPIN_SOURCE_DIR "/packaging/kolpin.6.in"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return man_page(QString::fromUtf8(file.readAll()));
}

// The lines of a man page's KEYS section that name keys (".B Left, Right").
QStringList man_page_key_lines(const QString& page) {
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

// The action table with two trial rows at its end: one with lines of its own (at F5), one that
// shares them (at F6). They hold music's place among the keys as set.
std::vector<KeyActionRow> with_trial_actions() {
    std::vector<KeyActionRow> actions(std::begin(key_actions), std::end(key_actions));
    actions.push_back({KeyAction::music, "controls/trial", "Trial", Qt::Key_F5, "trial help",
                       "take a trial step."});
    actions.push_back(
        {KeyAction::music, "controls/trial_too", "Trial 2", Qt::Key_F6, nullptr, nullptr});
    return actions;
}

// The program's keys with Ctrl+N moved to Ctrl+G.
std::vector<ProgramKey> with_ctrl_g() {
    std::vector<ProgramKey> keys(std::begin(program_keys), std::end(program_keys));
    keys.front().key = Qt::Key_G;
    return keys;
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
    for (QString keys : program_key_texts()) {
        keys = QStringLiteral("<b>") +
               keys.replace(QStringLiteral(", "), QStringLiteral("</b>, <b>")) +
               QStringLiteral("</b>");
        EXPECT_TRUE(page.contains(keys)) << keys.toStdString();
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
    const QString page = built_man_page();
    const QStringList man_keys = man_page_key_lines(page);
    const char* argv[] = {"kolpin", "--help"};
    const QString help = QString::fromStdString(read_command_line(2, argv).output);
    for (const KeyActionRow& row : key_actions) {
        const QString name = ControlTexts::key_name(row.default_key);
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(std::any_of(man_keys.begin(), man_keys.end(), [&](const QString& line) {
            return line.split(QStringLiteral(", ")).contains(name);
        }));
        EXPECT_TRUE(help.contains(name));
        if (row.man != nullptr) {
            EXPECT_TRUE(page.contains(QString::fromUtf8(row.man)));
        }
    }
    for (const QString& keys : program_key_texts()) {
        SCOPED_TRACE(keys.toStdString());
        EXPECT_TRUE(man_keys.contains(keys));
        for (const QString& key : keys.split(QStringLiteral(", "))) {
            EXPECT_TRUE(
                help.contains(key == QStringLiteral("Menu") ? QStringLiteral("Menu key") : key));
        }
    }
    // Every mark of the template is filled, and the numbers are the rules'.
    EXPECT_FALSE(page.contains(QStringLiteral("{{")));
    const QString simplified = page.simplified();
    const QString words = factor_in_words(scored_by_a_wave(1));
    ASSERT_FALSE(words.isEmpty());
    EXPECT_TRUE(simplified.contains(words));
    EXPECT_TRUE(simplified.contains(QStringLiteral("a board ten cells wide and fifteen high")));
    EXPECT_TRUE(simplified.contains(QStringLiteral("Every hundred removed tiles raise the stage")));
    // The lines of the game's own keys (Left, Right / Up / Down / P / Enter / Q / M today).
    const auto own_lines =
        std::count_if(std::begin(key_actions), std::end(key_actions),
                      [](const KeyActionRow& row) { return row.man != nullptr; });
    EXPECT_TRUE(simplified.contains(
        QStringLiteral("(the first %1 above)").arg(number_in_words(int(own_lines)))));
}

// The man page's list is made from the tables: a new action, a key moved, a line shared are in
// it as the rows say, in their order.
TEST(ManPageKeys, TheListFollowsTheRowsOfTheTables) {
    const std::vector<KeyActionRow> actions = with_trial_actions();
    const std::vector<ProgramKey> keys = with_ctrl_g();
    const ManKeyList shown = man_key_list(actions, keys, program_action_man);
    const ManKeyList today = man_key_list(key_actions, program_keys, program_action_man);
    EXPECT_EQ(shown.game_lines, today.game_lines + 1);
    EXPECT_TRUE(shown.text.contains(QStringLiteral(".TP\n.B F5, F6\ntake a trial step.\n.TP\n")));
    EXPECT_TRUE(shown.text.contains(QStringLiteral(".B Ctrl+G, F2\n")));
    EXPECT_FALSE(shown.text.contains(QStringLiteral("Ctrl+N")));
    EXPECT_TRUE(today.text.contains(QStringLiteral(".B Ctrl+N, F2\n")));
    // The game's lines come first, then the program's, each as a .TP entry.
    EXPECT_EQ(today.text.count(QStringLiteral(".TP\n")),
              today.game_lines + qsizetype(std::size(program_action_man)));
    EXPECT_TRUE(today.text.startsWith(QStringLiteral(".TP\n.B Left, Right\nmove the piece")));
    EXPECT_TRUE(today.text.endsWith(QStringLiteral(".B Shift+F10, Menu\nopen the game's menu.\n")));
}

// --help fills its paragraphs from the tables: the keys as set, the program's keys by their
// action, the sizes.
TEST(CommandLineHelpFacts, TheParagraphsTakeTheirFactsFromTheTables) {
    const HelpFacts facts = {{QStringLiteral("a"), QStringLiteral("A")},
                             {QStringLiteral("b"), QStringLiteral("%{a}")}};
    const struct {
        const char* paragraph;
        const char* filled;
    } cases[] = {
        {"%{a} and %{b} move", "A and %{a} move"},  // a fact is not read again for marks
        {"at 100 %, %{a}", "at 100 %, A"},          // a % of the text's own stays
        {"%{unknown} %{a", "%{unknown} %{a"},       // no such fact, or no end: left as it is
        {"%{a}%{a}", "AA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fill_facts(QString::fromLatin1(c.paragraph), facts),
                  QString::fromLatin1(c.filled))
            << c.paragraph;
    }

    // A key moved in the table is the key --help names; an action's keys are said as a list.
    QStringList action_keys;
    for (const KeyActionRow& row : key_actions) {
        action_keys << ControlTexts::key_name(row.default_key);
    }
    const std::vector<ProgramKey> keys = with_ctrl_g();
    const HelpFacts moved = help_facts(action_keys, keys);
    EXPECT_EQ(moved.value(QStringLiteral("start_game")), QStringLiteral("Ctrl+G or F2"));
    EXPECT_EQ(moved.value(QStringLiteral("open_menu")),
              QStringLiteral("Shift+F10 or the Menu key"));
    EXPECT_EQ(moved.value(QStringLiteral("leave_fullscreen")), QStringLiteral("Escape"));
    EXPECT_EQ(moved.value(QStringLiteral("move_left")), QStringLiteral("Left"));
    EXPECT_EQ(moved.value(QStringLiteral("music")), QStringLiteral("M"));
    // Every action of both tables and every size has its fact.
    EXPECT_EQ(moved.size(),
              qsizetype(std::size(key_actions) + std::size(program_action_names) + 1));
    for (const int percent : size_steps) {
        EXPECT_TRUE(moved.value(QStringLiteral("sizes")).contains(QString::number(percent)));
    }

    // A key set by the player is the one --help names.
    std::vector<std::string> set;
    for (const QString& key : action_keys) {
        set.push_back(key.toStdString());
    }
    set[size_t(KeyAction::resume)] = "Space";
    const char* argv[] = {"kolpin", "--help"};
    const std::string help = read_command_line(2, argv, set).output;
    EXPECT_NE(help.find("focus (Space resumes)"), std::string::npos);
    EXPECT_NE(help.find("P pauses, Space resumes"), std::string::npos);
    EXPECT_EQ(help.find("Enter"), std::string::npos);
}

// An action no paragraph names by its mark, as a new row of the table is until its sentence is
// written, still gets a line of --help: its key and its line of help; the actions of today's
// table are all named in the sentences.
TEST(CommandLineHelpFacts, AnActionTheParagraphsDoNotNameGetsALineOfItsOwn) {
    const std::vector<KeyActionRow> actions = with_trial_actions();
    // Paragraphs that name every action of today's table, over two of them.
    QStringList paragraphs = {QString(), QString()};
    QStringList keys;
    for (const KeyActionRow& row : key_actions) {
        keys << ControlTexts::key_name(row.default_key);
        paragraphs[keys.size() % 2] += QStringLiteral(" %{") +
                                       QString::fromLatin1(row.entry).section(QLatin1Char('/'), 1) +
                                       QStringLiteral("} does this,");
    }
    // The trial row holds music's place among the keys as set: its key is M.
    EXPECT_EQ(unnamed_action_lines(paragraphs, actions, keys), QStringLiteral("M: trial help\n"));
    EXPECT_EQ(unnamed_action_lines(paragraphs, key_actions, keys), QString());
    EXPECT_EQ(unnamed_action_lines({QStringLiteral("%{move_left}")}, key_actions, keys)
                  .count(QLatin1Char('\n')),
              // every action with a line of help but move left, and move right, which has none
              std::count_if(std::begin(key_actions), std::end(key_actions),
                            [](const KeyActionRow& row) { return row.help != nullptr; }) -
                  1);
}

// In every language the help is shipped in, each mark of --help is filled: a translation that
// misspells one, or the English text naming a fact no table gives, leaves "%{" in it.
TEST(CommandLineHelpFacts, EveryLanguageFillsEveryMark) {
    const char* argv[] = {"kolpin", "--help"};
    for (const QString& language : QStringList{QStringLiteral("en")} + shipped_languages()) {
        SCOPED_TRACE(language.toStdString());
        use_language(QLocale(language));
        const std::string help = read_command_line(2, argv).output;
        EXPECT_EQ(help.find("%{"), std::string::npos) << help;
        EXPECT_NE(help.find("F11"), std::string::npos);
        EXPECT_NE(help.find("F2"), std::string::npos);
    }
    use_language(QLocale(QStringLiteral("en")));
}

// The sizes the texts name are the menu's, in its order.
TEST(SizeFacts, EveryTextNamesTheMenusSizes) {
    QString sizes;
    for (const int percent : size_steps) {
        sizes += (sizes.isEmpty() ? QString() : QStringLiteral(" ")) + QString::number(percent);
    }
    EXPECT_EQ(size_list().remove(QStringLiteral(",")).remove(QStringLiteral(" or")), sizes);
    const char* argv[] = {"kolpin", "--help"};
    const QString texts[] = {HelpWindow::page(QString(), QString(), {}),
                             QString::fromStdString(read_command_line(2, argv).output),
                             built_man_page()};
    for (const QString& text : texts) {
        EXPECT_TRUE(text.contains(size_list() + QStringLiteral(" %, or")));
    }
}

// The table of sound effects is the one list: the build copies its files, the Qt platform plays
// from it, and the help page and the man page tell what each one marks.
TEST(SoundEffectTable, EveryTextAndTheBuildFollowIt) {
    struct Row {
        const char* name;
        const char* help;
        const char* man;
    };
#define KOLPIN_EFFECT_ROW(name, sound, chain_wave, help, man) {#name, help, man},
    const Row rows[] = {KOLPIN_SOUND_EFFECTS(KOLPIN_EFFECT_ROW)};
#undef KOLPIN_EFFECT_ROW
    QStringList names;
    for (const Row& row : rows) {
        names << QString::fromLatin1(row.name);
    }
    EXPECT_EQ(QString::fromLatin1(KOLPIN_BUILD_SOUND_NAMES).split(QLatin1Char(',')), names);
    const QDir copied(QStringLiteral(KOLPIN_RUNTIME_DIR "/sounds"));
    for (const QString& name : names) {
        EXPECT_TRUE(copied.exists(name + QStringLiteral(".wav"))) << name.toStdString();
    }
    // Each of the game's sounds, at any wave of a chain, plays an effect of the table, and each
    // effect is played for one of them.
    QStringList played;
    for (const Sound sound : {Sound::landing, Sound::wave, Sound::stage_up, Sound::sweep,
                              Sound::game_lost, Sound::name_entered}) {
        for (int16_t chain_wave = 1; chain_wave <= int16_t(names.size()) + 1; ++chain_wave) {
            const QString name =
                QString::fromStdString(QtPlatform::sound_choice(sound, 3, chain_wave).first);
            EXPECT_TRUE(names.contains(name)) << name.toStdString();
            if (!played.contains(name)) {
                played << name;
            }
        }
    }
    EXPECT_EQ(played.size(), names.size());
    // The texts tell each effect that has a line, in the table's order.
    const QString page = HelpWindow::page(QString(), QString(), {});
    const QString man = built_man_page().simplified();
    qsizetype help_at = 0;
    qsizetype man_at = 0;
    for (const Row& row : rows) {
        if (row.help == nullptr) {
            continue;
        }
        SCOPED_TRACE(row.name);
        const qsizetype help_found = page.indexOf(QString::fromUtf8(row.help), help_at);
        EXPECT_GT(help_found, help_at);
        help_at = std::max(help_at, help_found);
        const qsizetype man_found = man.indexOf(QString::fromUtf8(row.man), man_at);
        EXPECT_GT(man_found, man_at);
        man_at = std::max(man_at, man_found);
    }
    EXPECT_TRUE(page.contains(QStringLiteral(
        "short sounds mark a piece landing, each wave of tiles removed (louder for more tiles, "
        "higher for each further wave of a chain), the stage rising, the stage-clear sweep, the "
        "game lost and a name entered into the Hall of Fame.")));
}

}  // namespace
}  // namespace kolpin::test
