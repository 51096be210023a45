// The "How to play" window and the About text.
#include "app/help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/command_line.h"
#include "app/controls.h"
#include "app/program_keys.h"
#include "app/window_size.h"
#include "audio/effect_table.h"
#include "core/game_state.h"
#include "core/game_text.h"
#include "core/track_credits.h"
#include "kolpin_version.h"

namespace kolpin {

namespace {

// One row of the keys table: the keys in bold, then what they do.
QString key_row(const QString& keys, const QString& action) {
    // Both arguments go in unescaped, so callers escape the key names themselves and may pass
    // markup inside keys. The two-argument arg fills both markers in one pass, so text inserted
    // for %1 is not searched for %2.
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(keys, action);
}

// What the sound effects mark, from their table, joined as a sentence lists them.
QString sound_effects() {
// Reduces each row of the effects table to its help text, so the list follows the table in content
// and order. The array may hold null pointers, which the loop skips.
#define KOLPIN_EFFECT_HELP(name, sound, chain_wave, help, man) help,
    const char* const lines[] = {KOLPIN_SOUND_EFFECTS(KOLPIN_EFFECT_HELP)};
#undef KOLPIN_EFFECT_HELP
    // The newest text is held back in last while told collects the ones before it, because only
    // the end of the loop shows which one takes the "and". With a, b and c: told goes from empty
    // to "a" to "a, b", last ends as "c", and the result is "a, b and c".
    QString told;
    QString last;
    for (const char* line : lines) {
        if (line == nullptr) {
            continue;
        }
        if (!last.isEmpty()) {
            told = told.isEmpty() ? last : HelpWindow::tr("%1, %2").arg(told, last);
        }
        last = HelpWindow::tr(line);
    }
    // With one text told is still empty and that text is returned alone; with none the result is
    // an empty string.
    return told.isEmpty() ? last : HelpWindow::tr("%1 and %2").arg(told, last);
}

}  // namespace

namespace {
// The rows of the keys table: the player's keys as set, in the action table's order (an action
// without a line of its own adds its key to the line above), then the program's own keys.
QString key_rows(const QStringList& names) {
    // A row can only be written once the next action with a help text turns up, since actions
    // without one may still add keys to it. Until then keys and help hold the open row. The first
    // entry of the action table needs a help text: keys gathered before one are overwritten.
    QString rows;
    QString keys;
    const char* help = nullptr;
    for (const KeyActionRow& row : key_actions) {
        // The action's number is the index, so names must hold an entry for every action; page()
        // sees to that before it calls. Escaping keeps a key such as < from being read as the
        // start of a tag.
        const QString name = names[int(row.action)].toHtmlEscaped();
        if (row.help == nullptr) {
            // key_row puts one pair of bold tags around the whole string, so the separator closes
            // and reopens them to leave the comma plain: A and B become <b>A</b>, <b>B</b>.
            keys += QStringLiteral("</b>, <b>") + name;
            continue;
        }
        if (help != nullptr) {
            rows += key_row(keys, HelpWindow::tr(help));
        }
        keys = name;
        help = row.help;
    }
    // The loop writes a row only on meeting the next one, so the last row is still open here.
    rows += key_row(keys, HelpWindow::tr(help));
    // One row for each help line, with the labels of all program keys that share its action, in
    // the order of program_keys. An action without a key would still get its row, with an empty
    // first cell.
    for (const ProgramActionHelp& line : program_action_help) {
        QStringList shown;
        for (const ProgramKey& key : program_keys) {
            if (key.action == line.action) {
                shown << program_key_label(key).toHtmlEscaped();
            }
        }
        rows += key_row(shown.join(QStringLiteral("</b>, <b>")), HelpWindow::tr(line.help));
    }
    return rows;
}
}  // namespace

// Builds the whole text in reading order and needs no window, being static. Figures and lists that
// exist in code (wave scores, keys, sound effects, sizes) are fetched from there, so the page
// changes with them; the rest is fixed text to be kept in step by hand. Paths are escaped because
// the result is rich text.
QString HelpWindow::page(const QString& hall_of_fame_file, const QString& settings_file,
                         const QStringList& key_names, const QString& record_place) {
    const QString record_file =
        record_place.isEmpty() ? QStringLiteral("~/.local/share/kolpin/games.csv") : record_place;
    QStringList names = key_names;
    // A list of any wrong length, not only an empty one, gives way to the default keys, because
    // key_rows indexes it by action without a check of its own.
    if (names.size() != key_action_count) {
        names.clear();
        for (const int key : default_controls().keys) {
            names << ControlTexts::key_name(key);
        }
    }
    // A finished sentence in either case, with the path already escaped; it is added unchanged to
    // the Hall of Fame paragraph.
    const QString hall_place =
        hall_of_fame_file.isEmpty()
            ? tr("No folder can be written, so this run keeps it in memory only.")
            : tr("It is kept in <tt>%1</tt>.").arg(hall_of_fame_file.toHtmlEscaped());
    QString page;
    page += QStringLiteral("<h3>%1</h3>").arg(tr("The game"));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("A piece of three stacked tiles falls into a board ten cells wide and "
                        "fifteen high. Line up three or more tiles of one kind in a row, a column "
                        "or a diagonal: they flash for half a second and vanish, the tiles above "
                        "fall into the gaps, and any new lines clear in a chain. The game ends "
                        "when a piece comes to rest with a tile still above the board."));
    page += QStringLiteral("<h3>%1</h3>").arg(tr("Scoring"));
    // The inner arg calls fill the sentence's three numbers, lowest marker first, before the
    // paragraph tags go around it. Two lines of three are passed as 6 tiles in one wave: by the
    // stated rule 3, 4 and 6 tiles give 90, 160 and 360.
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("Each wave of removal scores ten times the square of the number of tiles "
                        "it removes: 3 tiles %1 points, 4 tiles %2, two lines of three in one "
                        "wave %3. Every wave of a chain scores by itself.")
                         .arg(wave_points(3))
                         .arg(wave_points(4))
                         .arg(wave_points(6)));
    page += QStringLiteral("<h3>%1</h3>").arg(tr("Stages and the stage-clear piece"));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("Every hundred removed tiles raise the stage; <b>BLOCK</b> counts the "
                        "tiles removed towards the next one. The piece then falls faster, and the "
                        "next piece is a <b>stage-clear piece</b> of three flashing cells: where "
                        "it lands, it removes every tile of the kind it rests on, all over the "
                        "board (on the floor it removes nothing). At that landing the music moves "
                        "on to the next track and, with <b>Rolling</b> ticked, the tiles change "
                        "to the next picture set."));
    // The non-breaking spaces keep "n − 1" together when the line wraps.
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("<b>Start at</b> chooses the board and the pace of the first stage, not "
                        "the stage: every game starts at stage 1. Level 1 starts on an empty "
                        "board; level n from 2 on starts with n rows of tiles, and from level 3 "
                        "on the piece falls as fast as at stage n&nbsp;&minus;&nbsp;1 of a game "
                        "from level 1."));
    page += QStringLiteral("<h3>%1</h3>").arg(tr("Keys"));
    page += QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    page += key_rows(names);
    page += QStringLiteral("</table>");
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("<b>Controls</b> in the menu lets you choose the keys of the game, and "
                        "the buttons of a gamepad. A gamepad works as soon as it is plugged in: "
                        "the d-pad or the left stick moves the piece and pushes it down, the "
                        "south button (A) cycles the tiles, Start pauses and resumes. On the "
                        "start screen the quit key ends the program."));
    page +=
        QStringLiteral("<p>%1</p>")
            .arg(tr("Keys act while they are held; a held key repeats every eighth turn of "
                    "the game. A right click on the window opens the menu: music, volume, music "
                    "during a pause, sound effects, pause when away, size, fullscreen, this "
                    "page and About."));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("While <b>Pause when away</b> is ticked (it is at first), a game pauses "
                        "when another program takes the keyboard, and its music fades out until "
                        "<b>Enter</b> resumes it. While <b>Music plays on when P pauses</b> is "
                        "ticked (it is at first), the music plays on while <b>P</b> pauses the "
                        "game."));
    // sound_effects() returns a bare, already translated list without a full stop, so the sentence
    // around it supplies the ending.
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("With <b>Sound effects</b> ticked (it is at first), short sounds mark %1.")
                         .arg(sound_effects()));
    page += QStringLiteral("<h3>%1</h3>").arg(tr("A game kept for later"));
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("While <b>Keep a game when Kolpin closes</b> is ticked (it is at first), "
                        "a game that ends without being lost (the window closed, <b>Q</b>, "
                        "<b>Ctrl+Q</b>, a logout or a shutdown) is kept, and the next start "
                        "shows it as it stood, paused. <b>Enter</b> carries it on; <b>Start "
                        "Game</b> or <b>Ctrl+N</b> begins a new game instead, and the kept one "
                        "is gone. A kept game comes back once."));
    page += QStringLiteral("<h3>%1</h3>").arg(tr("Size and fullscreen"));
    // Only a percent sign followed by a digit is a marker, so the lone one after %1 stays in the
    // text as the unit of the sizes.
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("<b>Size</b> in the menu draws the whole window at %1 %, or at the "
                        "largest size that fits the screen. A new size takes effect at once on "
                        "the start screen; chosen during a game, it waits for the game to end. "
                        "<b>F11</b> shows the game on the whole screen, as large as it fits, "
                        "centred on black; <b>Escape</b> also leaves it, except during a game. "
                        "Both choices are kept for the next time.")
                         .arg(size_list()));
    page += QStringLiteral("<h3>%1</h3>").arg(tr("Languages"));
    // The languages are written out here and not taken from shipped_languages(), so a language
    // added to the build needs this sentence changed too.
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("Kolpin speaks English, German, French, Spanish and Italian, and follows "
                        "the language of the desktop (the LANGUAGE, LC_MESSAGES and LANG "
                        "variables)."));
    page += QStringLiteral("<h3>%1</h3>").arg(tr("Hall of Fame"));
    // Both sentences go in with one call, so a percent sign and digit in the file's path are not
    // taken for a marker.
    page += QStringLiteral("<p>%1 %2</p>")
                .arg(tr("A score among the ten best asks for your name. <b>Hi Score / Pause</b> "
                        "shows the Hall of Fame and holds the game while its window is open, as "
                        "this page does. A double-click on the stage number offers to erase it."),
                     hall_place);
    page += QStringLiteral("<h3>%1</h3>").arg(tr("Statistics"));
    // The 3000 and the 100 are plain words of this text, unlike the scores above, which are
    // computed.
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("Every game that ends, lost or quit, adds a line to the record of your "
                        "games: its date, start level, picture set, Rolling, score, stage, "
                        "tiles removed, pieces landed, longest chain, biggest wave, stage-clear "
                        "sweeps and their tiles, and the time played without pauses. It is "
                        "kept in <tt>%1</tt>, a text file with a header line that any "
                        "spreadsheet opens; the last 3000 games are kept line by line, older "
                        "ones are added up per start level. <b>Statistics (Ctrl+I)</b> in the "
                        "menu shows the totals, your bests at each start level and a chart of "
                        "the scores of your last 100 games, with your best score and the Hall "
                        "of Fame's lowest marked. While a chain runs, its wave count shows "
                        "over the top of the board (<b>Show chains</b> in the menu), and a lost "
                        "game that beat your longest chain, biggest wave or highest stage at "
                        "its start level says so.")
                         .arg(record_file.toHtmlEscaped()));
    // The settings path has no wording for an empty value, unlike the other two paths, so the
    // caller has to pass a real one.
    page += QStringLiteral("<p>%1</p>")
                .arg(tr("The music, volume, pause, sound, size and fullscreen settings are kept "
                        "in <tt>%1</tt>.")
                         .arg(settings_file.toHtmlEscaped()));
    return page;
}

// The text is made once, here: a page that is open does not follow a later change of keys. The
// widgets created below belong to the dialog and are deleted with it.
HelpWindow::HelpWindow(const QString& hall_of_fame_file, const QString& settings_file,
                       QWidget* parent, const QStringList& key_names, const QString& record_file)
    : QDialog(parent) {
    // Object names identify widgets to code and style sheets; the player does not see them, so
    // they are not translated.
    setObjectName(QStringLiteral("How_To_Play"));
    setWindowTitle(tr("How to play"));
    // Has to be set before the dialog is shown, as a change on a visible window has no effect. It
    // keeps input from the program's other windows while the page is open.
    setModal(true);
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("How_To_Play_Text"));
    text->setHtml(page(hall_of_fame_file, settings_file, key_names, record_file));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so a click emits rejected and not accepted; without this
    // connection the button would do nothing.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Only the size at opening; the text browser scrolls whatever does not fit.
    resize(480, 560);
}

// Returns rich text, like page(), so the track titles are escaped before they go in.
QString about_text() {
    QString music;
    // Tracks count from 0 in the table and from 1 on screen: track 0 is shown as Music #1. The
    // table must hold at least these four entries. Each title is translated in the context of the
    // game's own texts, where HelpWindow::tr would not look for it.
    for (int track = 0; track < 4; ++track) {
        music += QStringLiteral("<br>") +
                 HelpWindow::tr("Music #%1: %2")
                     .arg(track + 1)
                     .arg(QCoreApplication::translate(game_text::context, track_credits[track])
                              .toHtmlEscaped());
    }
    // No space or break stands between %5 and %6 because each music line starts with its own line
    // break, which puts the titles under the music credit in one paragraph.
    return QStringLiteral("<p><b>Kolpin %1</b><br>%2</p><p>%3</p><p>%4</p><p>%5%6</p>")
        .arg(QLatin1String(version), HelpWindow::tr("A falling-block puzzle game."),
             HelpWindow::tr("Code, pictures and music under the MIT licence."),
             HelpWindow::tr("Pictures: drawn by Kolpin's own generator, from vector shapes made "
                            "for the game by the Kolpin developers."),
             HelpWindow::tr("Music: four original pieces by the Kolpin team, played through "
                            "FluidSynth with the system's General MIDI soundfont."),
             music);
}

}  // namespace kolpin
