// The "How to play" window and the About text.
#include "app/help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "audio/track_credits.h"
#include "kolpin_version.h"

namespace kolpin {

QString HelpWindow::page(const QString& hall_of_fame_file, const QString& settings_file) {
    const QString hall_place =
        hall_of_fame_file.isEmpty()
            ? QStringLiteral("No folder can be written, so this run keeps it in memory only.")
            : QStringLiteral("It is kept in <tt>%1</tt>.").arg(hall_of_fame_file.toHtmlEscaped());
    return QStringLiteral(
               "<h3>The game</h3>"
               "<p>A piece of three stacked tiles falls into a board ten cells wide and fifteen "
               "high. Line up three or more tiles of one kind in a row, a column or a diagonal: "
               "they flash for half a second and vanish, the tiles above fall into the gaps, and "
               "any new lines clear in a chain. The game ends when a piece comes to rest with a "
               "tile still above the board.</p>"
               "<h3>Scoring</h3>"
               "<p>Each wave of removal scores ten times the square of the number of tiles it "
               "removes: 3 tiles 90 points, 4 tiles 160, two lines of three in one wave 360. "
               "Every wave of a chain scores by itself.</p>"
               "<h3>Stages and the stage-clear piece</h3>"
               "<p>Every hundred removed tiles raise the stage; <b>BLOCK</b> counts the tiles "
               "removed towards the next one. The piece then falls faster, and the next piece "
               "is a <b>stage-clear piece</b> of three flashing cells: where it lands, it "
               "removes every tile of the kind it rests on, all over the board (on the floor it "
               "removes nothing). At that landing the music moves on to the next track and, "
               "with <b>Rolling</b> ticked, the tiles change to the next picture set.</p>"
               "<p><b>Start at</b> chooses the board and the pace of the first stage, not the "
               "stage: every game starts at stage 1. Level 1 starts on an empty board; level n "
               "from 2 on starts with n rows of tiles, and from level 3 on the piece falls as "
               "fast as at stage n&nbsp;&minus;&nbsp;1 of a game from level 1.</p>"
               "<h3>Keys</h3>"
               "<table cellspacing='0' cellpadding='2'>"
               "<tr><td><b>Left</b>, <b>Right</b></td><td>move the piece one column</td></tr>"
               "<tr><td><b>Up</b></td><td>cycle the three tiles of the piece</td></tr>"
               "<tr><td><b>Down</b></td><td>push the piece one row down</td></tr>"
               "<tr><td><b>P</b></td><td>pause</td></tr>"
               "<tr><td><b>Enter</b></td><td>resume after a pause</td></tr>"
               "<tr><td><b>Q</b></td><td>quit the game and the program</td></tr>"
               "<tr><td><b>M</b></td><td>music on or off</td></tr>"
               "<tr><td><b>Ctrl+N</b>, <b>F2</b></td><td>start a game, as Start Game "
               "does</td></tr>"
               "<tr><td><b>Ctrl+Q</b></td><td>quit, also during a game</td></tr>"
               "<tr><td><b>F1</b></td><td>this page</td></tr>"
               "</table>"
               "<p>Keys act while they are held; a held key repeats every eighth turn of the "
               "game. A right click on the window opens the menu: music, volume, pause when "
               "away, this page and About.</p>"
               "<p>While <b>Pause when away</b> is ticked (it is at first), a game pauses when "
               "another program takes the keyboard; <b>Enter</b> resumes it.</p>"
               "<h3>Hall of Fame</h3>"
               "<p>A score among the ten best asks for your name. <b>Hi Score / Pause</b> shows "
               "the Hall of Fame and holds the game while its window is open, as this page "
               "does. A double-click on the stage number offers to erase it. %1</p>"
               "<p>The music, volume and pause settings are kept in <tt>%2</tt>.</p>")
        .arg(hall_place, settings_file.toHtmlEscaped());
}

HelpWindow::HelpWindow(const QString& hall_of_fame_file, const QString& settings_file,
                       QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("How_To_Play"));
    setWindowTitle(QStringLiteral("How to play"));
    setModal(true);
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("How_To_Play_Text"));
    text->setHtml(page(hall_of_fame_file, settings_file));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(480, 560);
}

QString about_text() {
    QString music;
    for (int track = 0; track < 4; ++track) {
        music += QStringLiteral("<br>Music #%1: %2")
                     .arg(track + 1)
                     .arg(QString::fromUtf8(track_credits[track]).toHtmlEscaped());
    }
    return QStringLiteral(
               "<p><b>Kolpin %1</b><br>A falling-block puzzle game.</p>"
               "<p>Code, pictures and music under the MIT licence.</p>"
               "<p>Pictures: drawn by Kolpin's own generator, from vector shapes made for the "
               "game by the Kolpin developers.</p>"
               "<p>Music: four original pieces by the Kolpin team, played through FluidSynth "
               "with the system's General MIDI soundfont.%2</p>")
        .arg(QLatin1String(version), music);
}

}  // namespace kolpin
