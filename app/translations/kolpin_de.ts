<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Menu</source>
        <translation>Menütaste</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <translation>%1: %2
</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Strg+%1</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Umschalt+%1</translation>
    </message>
    <message>
        <source>the Menu key</source>
        <translation>die Menütaste</translation>
    </message>
    <message>
        <source>Kolpin, a falling-block puzzle game.
</source>
        <translation>Kolpin, ein Puzzlespiel mit fallenden Steinen.
</translation>
    </message>
    <message>
        <source>Options:
  --help       show this help and exit
  --version    show the version and exit
  --no-music   start with the music off (the kept setting stays as it is)
</source>
        <translation>Optionen:
  --help       diese Hilfe zeigen und beenden
  --version    die Version zeigen und beenden
  --no-music   ohne Musik starten (die gespeicherte Einstellung bleibt)
</translation>
    </message>
    <message>
        <source>The game speaks English, German, French, Spanish and Italian, as the
desktop&apos;s language gives it (LANGUAGE, LC_MESSAGES, LANG).
</source>
        <translation>Das Spiel spricht Englisch, Deutsch, Französisch, Spanisch und Italienisch,
je nach Sprache der Arbeitsumgebung (LANGUAGE, LC_MESSAGES, LANG).
</translation>
    </message>
    <message>
        <source>Start at chooses the board and the pace a game begins with, not its stage:
every game starts at stage 1, and every hundred removed tiles raise the
stage. Level 1 starts on an empty board, level n with n rows of tiles, and
from level 3 on the piece falls as fast as at stage n - 1 from level 1.
</source>
        <translation>Startstufe wählt das Spielfeld und das Tempo, mit denen ein Spiel anfängt, nicht
die Runde: Jedes Spiel beginnt mit Runde 1, und alle hundert entfernten Steine
beginnt eine neue Runde. Stufe 1 beginnt auf einem leeren Spielfeld, Stufe n
mit n gefüllten Reihen, und ab Stufe 3 fällt das Stück so schnell wie in Runde
n - 1 ab Stufe 1.
</translation>
    </message>
    <message>
        <source>The Hall of Fame, HoF.dat, is kept in the program&apos;s folder when it can be
written; an installed game, or a copy whose folder cannot be written, keeps
it in $XDG_DATA_HOME/kolpin (by default ~/.local/share/kolpin).
</source>
        <translation>Die Bestenliste, HoF.dat, liegt im Ordner des Programms, wenn er beschreibbar
ist; ein installiertes Spiel oder eine Kopie in einem schreibgeschützten Ordner
legt sie in $XDG_DATA_HOME/kolpin ab (standardmäßig ~/.local/share/kolpin).
</translation>
    </message>
    <message>
        <source>kolpin: &apos;%1&apos; takes no other argument
</source>
        <translation>kolpin: &apos;%1&apos; nimmt kein weiteres Argument
</translation>
    </message>
    <message>
        <source>kolpin: unknown argument &apos;%1&apos;
</source>
        <translation>kolpin: unbekanntes Argument &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>Usage: kolpin [--help | --version | --no-music]
</source>
        <translation>Aufruf: kolpin [--help | --version | --no-music]
</translation>
    </message>
    <message>
        <source>Keys during a game: %{move_left} and %{move_right} move the piece, %{cycle} cycles its tiles,
%{push_down} pushes it down, %{pause} pauses, %{resume} resumes, %{quit} quits (also on the start
screen).
Keys at any time: %{music} music on or off, %{start_game} start a game (from the
start screen), %{show_hall_of_fame} the Hall of Fame, %{quit_program} quit, %{show_help} how to play, %{switch_fullscreen}
fullscreen (%{leave_fullscreen} leaves it on the start screen). A right click on the
window, %{open_menu} opens the menu: music, volume, pause when
away, size (%{sizes} %, or fit to screen), fullscreen, controls (the
keys and the gamepad&apos;s buttons), the Hall of Fame, how to play, about.
A gamepad works when plugged in: the d-pad or the left stick moves and
pushes down, the south button (A) cycles, Start pauses and resumes.
</source>
        <translation>Tasten im Spiel: %{move_left} und %{move_right} verschieben das Stück, %{cycle} rotiert seine Steine
durch, %{push_down} drückt es nach unten, %{pause} hält an, %{resume} spielt weiter, %{quit} beendet
(auch auf dem Startbildschirm).
Tasten jederzeit: %{music} Musik an oder aus, %{start_game} ein Spiel starten (vom
Startbildschirm), %{show_hall_of_fame} die Bestenliste, %{quit_program} beenden, %{show_help} Spielanleitung,
%{switch_fullscreen} Vollbild (%{leave_fullscreen} verlässt es auf dem Startbildschirm). Ein Rechtsklick auf
das Fenster, %{open_menu} öffnet das Menü: Musik,
Lautstärke, Pause bei Abwesenheit, Größe (%{sizes} % oder an den
Bildschirm angepasst), Vollbild, Steuerung (die Tasten und die Knöpfe des
Gamepads), die Bestenliste, Spielanleitung, Über Kolpin.
Ein Gamepad wirkt, sobald es eingesteckt ist: das Steuerkreuz oder der linke
Stick verschiebt und drückt nach unten, der untere Knopf (A) rotiert,
Start hält an und spielt weiter.
</translation>
    </message>
    <message>
        <source>A game pauses when another program takes the focus (%{resume} resumes); the
menu turns that off. The settings are kept in $XDG_CONFIG_HOME/kolpin/kolpin.ini
(by default ~/.config/kolpin/kolpin.ini).
</source>
        <translation>Ein Spiel hält an, wenn ein anderes Programm den Fokus übernimmt (%{resume}
spielt weiter); das Menü schaltet das ab. Die Einstellungen liegen in
$XDG_CONFIG_HOME/kolpin/kolpin.ini (standardmäßig ~/.config/kolpin/kolpin.ini).
</translation>
    </message>
    <message>
        <source>Every game that ends adds a line to the record of your games,
$XDG_DATA_HOME/kolpin/games.csv (by default ~/.local/share/kolpin/games.csv),
a text file with a header line. %{show_statistics} or Statistics in the menu shows its
totals, the bests at each start level and a chart of the last 100 scores.
</source>
        <translation>Jedes beendete Spiel fügt der Aufzeichnung deiner Spiele eine Zeile hinzu,
$XDG_DATA_HOME/kolpin/games.csv (sonst ~/.local/share/kolpin/games.csv),
eine Textdatei mit einer Kopfzeile. %{show_statistics} oder Statistik im Menü zeigt die
Summen, die Bestleistungen jeder Startstufe und die letzten 100 Punktzahlen.
</translation>
    </message>
</context>
<context>
    <name>ControlTexts</name>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Cycle the tiles</source>
        <translation>Steine rotieren</translation>
    </message>
    <message>
        <source>Push down</source>
        <translation>Nach unten drücken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Weiterspielen</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Musik an oder aus</translation>
    </message>
    <message>
        <source>Pause and resume</source>
        <translation>Anhalten und weiterspielen</translation>
    </message>
    <message>
        <source>A (south)</source>
        <translation>A (unten)</translation>
    </message>
    <message>
        <source>B (east)</source>
        <translation>B (rechts)</translation>
    </message>
    <message>
        <source>X (west)</source>
        <translation>X (links)</translation>
    </message>
    <message>
        <source>Y (north)</source>
        <translation>Y (oben)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Linker Stick gedrückt</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Rechter Stick gedrückt</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Linke Schultertaste</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Rechte Schultertaste</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Steuerkreuz oben</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Steuerkreuz unten</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Ctrl+N starts a game: choose another key.</source>
        <translation>Strg+N startet ein Spiel: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>Ctrl+Q quits the program: choose another key.</source>
        <translation>Strg+Q beendet das Programm: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>Ctrl+H opens the Hall of Fame: choose another key.</source>
        <translation>Strg+H öffnet die Bestenliste: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>Shift, Ctrl and Alt are kept for the program&apos;s own keys: choose another key.</source>
        <translation>Umschalt, Strg und Alt bleiben den Tasten des Programms: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>A key is held by itself: press it without Ctrl or Alt.</source>
        <translation>Eine Taste wirkt allein: drücke sie ohne Strg oder Alt.</translation>
    </message>
    <message>
        <source>F1 opens How to play: choose another key.</source>
        <translation>F1 öffnet die Spielanleitung: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>F2 starts a game: choose another key.</source>
        <translation>F2 startet ein Spiel: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>F11 switches fullscreen: choose another key.</source>
        <translation>F11 schaltet das Vollbild: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>The Menu key opens the menu: choose another key.</source>
        <translation>Die Menütaste öffnet das Menü: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>Shift+F10 opens the menu: choose another key.</source>
        <translation>Umschalt+F10 öffnet das Menü: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>Escape closes the windows: choose another key.</source>
        <translation>Esc schließt die Fenster: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>That key cannot be told apart: choose another key.</source>
        <translation>Diese Taste ist nicht zu unterscheiden: wähle eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 is already the key of “%2”.</source>
        <translation>%1 ist schon die Taste von „%2“.</translation>
    </message>
    <message>
        <source>That button is not in the controller&apos;s standard layout.</source>
        <translation>Dieser Knopf gehört nicht zur üblichen Belegung eines Gamepads.</translation>
    </message>
    <message>
        <source>%1 is already the button of “%2”.</source>
        <translation>%1 ist schon der Knopf von „%2“.</translation>
    </message>
    <message>
        <source>Ctrl+I opens the Statistics: choose another key.</source>
        <translation>Strg+I öffnet die Statistik: wähle eine andere Taste.</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>The left stick moves and pushes down as the d-pad does.</source>
        <translation>Der linke Stick verschiebt und drückt nach unten wie das Steuerkreuz.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press to choose the key of %1</source>
        <translation>Drücken, um die Taste für %1 zu wählen</translation>
    </message>
    <message>
        <source>No gamepad is attached now.</source>
        <translation>Gerade ist kein Gamepad angeschlossen.</translation>
    </message>
    <message>
        <source>Gamepads attached: %1</source>
        <translation>Angeschlossene Gamepads: %1</translation>
    </message>
    <message>
        <source>Gamepads cannot be read on this system.</source>
        <translation>Gamepads können auf diesem System nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>Press the key for “%1” (Escape keeps %2).</source>
        <translation>Drücke die Taste für „%1“ (Esc behält %2).</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>Gamepad-Knopf drücken…</translation>
    </message>
    <message>
        <source>Press the pad&apos;s button for “%1” (Escape keeps it, Delete leaves the action without a button).</source>
        <translation>Drücke den Knopf des Gamepads für „%1“ (Esc behält ihn, Entf lässt die Aktion ohne Knopf).</translation>
    </message>
    <message>
        <source>The keys and buttons are back to their defaults.</source>
        <translation>Tasten und Knöpfe sind auf die Standardbelegung zurückgesetzt.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>“%1”: no button</source>
        <translation>„%1“: kein Knopf</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Sorry! You have lost</source>
        <translation>Schade! Du hast verloren</translation>
    </message>
    <message>
        <source>Congratulation! You entered the hall of Fame. Please enter your name.</source>
        <translation>Glückwunsch! Du hast es in die Bestenliste geschafft. Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Do you wish to erase the High Score record?</source>
        <translation>Möchtest du die Bestenliste löschen?</translation>
    </message>
    <message>
        <source>Reset High Score</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Obst</translation>
    </message>
    <message>
        <source>Biscuit</source>
        <translation>Kekse</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Gemüse</translation>
    </message>
    <message>
        <source>Jewelry</source>
        <translation>Juwelen</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>The picture file could not be loaded:
%1</source>
        <translation>Die Bilddatei konnte nicht geladen werden:
%1</translation>
    </message>
    <message>
        <source>The Hall of Fame file cannot be read:
</source>
        <translation>Die Datei der Bestenliste kann nicht gelesen werden:
</translation>
    </message>
    <message>
        <source>It is left as it is, and this session&apos;s scores cannot be saved: they are kept until Kolpin ends.</source>
        <translation>Sie bleibt unverändert, und die Punkte dieser Sitzung können nicht gespeichert werden: Sie bleiben erhalten, bis Kolpin beendet wird.</translation>
    </message>
    <message>
        <source>It is left as it is; the Hall of Fame is saved in %1 instead.</source>
        <translation>Sie bleibt unverändert; die Bestenliste wird stattdessen in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The Hall of Fame cannot be saved:
</source>
        <translation>Die Bestenliste kann nicht gespeichert werden:
</translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation>(kein Ordner)</translation>
    </message>
    <message>
        <source>This session&apos;s scores are kept until Kolpin ends.</source>
        <translation>Die Punkte dieser Sitzung bleiben erhalten, bis Kolpin beendet wird.</translation>
    </message>
    <message>
        <source>The Hall of Fame file %1 is a symbolic link that another user could have placed or changed, or one to a file that does not exist, so it is not followed.
</source>
        <translation>Die Datei der Bestenliste %1 ist ein symbolischer Link, den ein anderer Benutzer angelegt oder geändert haben könnte, oder einer auf eine Datei, die es nicht gibt; ihm wird daher nicht gefolgt.
</translation>
    </message>
    <message>
        <source>The Hall of Fame cannot be saved now: another copy of Kolpin is saving it and does not finish.
This session&apos;s scores are kept, and saved with the next score.</source>
        <translation>Die Bestenliste kann gerade nicht gespeichert werden: Eine andere Kopie von Kolpin speichert sie und wird nicht fertig.
Die Punkte dieser Sitzung bleiben erhalten und werden mit dem nächsten Ergebnis gespeichert.</translation>
    </message>
    <message>
        <source>Still Water &lt;Kolpin team&gt;</source>
        <translation>Stilles Wasser &lt;Kolpin-Team&gt;</translation>
    </message>
    <message>
        <source>Paper Lanterns &lt;Kolpin team&gt;</source>
        <translation>Papierlaternen &lt;Kolpin-Team&gt;</translation>
    </message>
    <message>
        <source>Falling Petals &lt;Kolpin team&gt;</source>
        <translation>Fallende Blüten &lt;Kolpin-Team&gt;</translation>
    </message>
    <message>
        <source>Rising Tide &lt;Kolpin team&gt;</source>
        <translation>Steigende Flut &lt;Kolpin-Team&gt;</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Kein Name</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>Kirschen</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>Trauben</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>Wassermelone</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>Birne</translation>
    </message>
    <message>
        <source>chip cookie</source>
        <translation>Schokokeks</translation>
    </message>
    <message>
        <source>cracker</source>
        <translation>Cracker</translation>
    </message>
    <message>
        <source>iced heart</source>
        <translation>Zuckerherz</translation>
    </message>
    <message>
        <source>iced star</source>
        <translation>Zuckerstern</translation>
    </message>
    <message>
        <source>gingerbread man</source>
        <translation>Lebkuchenmann</translation>
    </message>
    <message>
        <source>iced ring</source>
        <translation>Zuckerring</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>Tulpe</translation>
    </message>
    <message>
        <source>daisy</source>
        <translation>Gänseblümchen</translation>
    </message>
    <message>
        <source>forget-me-not</source>
        <translation>Vergissmeinnicht</translation>
    </message>
    <message>
        <source>bluebell</source>
        <translation>Glockenblume</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>lily</source>
        <translation>Lilie</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>Karotte</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>Aubergine</translation>
    </message>
    <message>
        <source>corn cob</source>
        <translation>Maiskolben</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>Brokkoli</translation>
    </message>
    <message>
        <source>garlic</source>
        <translation>Knoblauch</translation>
    </message>
    <message>
        <source>ruby heart</source>
        <translation>Rubinherz</translation>
    </message>
    <message>
        <source>topaz triangle</source>
        <translation>Topasdreieck</translation>
    </message>
    <message>
        <source>sapphire square</source>
        <translation>Saphirquadrat</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>amethyst drop</source>
        <translation>Amethysttropfen</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3</source>
        <translation>Als Nächstes: %1, %2, %3</translation>
    </message>
    <message>
        <source>Other users may change the game&apos;s folder %1: no plugin is loaded from it, and its Hall of Fame file is only read.
</source>
        <translation>Andere Benutzer können den Ordner des Spiels %1 ändern: Aus ihm wird kein Plugin geladen, und seine Bestenliste wird nur gelesen.
</translation>
    </message>
    <message>
        <source>These scores could not be saved: another copy of Kolpin keeps the Hall of Fame busy. Kolpin tries once more as it ends; if that fails too, they are lost:
</source>
        <translation>Diese Ergebnisse konnten nicht gespeichert werden: Eine andere Kopie von Kolpin hält die Bestenliste belegt. Kolpin versucht es beim Beenden noch einmal; misslingt auch das, gehen sie verloren:
</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Kette %1</translation>
    </message>
    <message>
        <source>New personal best: a chain of %1 waves.</source>
        <translation>Neue persönliche Bestleistung: eine Kette aus %1 Wellen.</translation>
    </message>
    <message>
        <source>New personal best: a wave of %1 tiles.</source>
        <translation>Neue persönliche Bestleistung: eine Welle aus %1 Steinen.</translation>
    </message>
    <message>
        <source>New personal best: stage %1.</source>
        <translation>Neue persönliche Bestleistung: Runde %1.</translation>
    </message>
    <message>
        <source>The record of your games cannot be saved in %1:
</source>
        <translation>Die Aufzeichnung deiner Spiele kann nicht in %1 gespeichert werden:
</translation>
    </message>
    <message>
        <source>The games go on; those of this session are not recorded.</source>
        <translation>Du kannst weiterspielen; die Spiele dieser Sitzung werden nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>Some lines of the record of your games %1 cannot be read and are left out of the statistics; they are kept as they are. Lines: </source>
        <translation>Einige Zeilen der Aufzeichnung deiner Spiele %1 sind nicht lesbar und fehlen in der Statistik; sie bleiben unverändert erhalten. Zeilen: </translation>
    </message>
</context>
<context>
    <name>HallRowTexts</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>No folder can be written, so this run keeps it in memory only.</source>
        <translation>Kein Ordner ist beschreibbar, daher bleibt sie diesmal nur im Speicher.</translation>
    </message>
    <message>
        <source>It is kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation>Sie liegt in &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>A piece of three stacked tiles falls into a board ten cells wide and fifteen high. Line up three or more tiles of one kind in a row, a column or a diagonal: they flash for half a second and vanish, the tiles above fall into the gaps, and any new lines clear in a chain. The game ends when a piece comes to rest with a tile still above the board.</source>
        <translation>Ein Stück aus drei übereinander liegenden Steinen fällt in ein Spielfeld, zehn Felder breit und fünfzehn hoch. Bring drei oder mehr Steine einer Sorte in eine Reihe, eine Spalte oder eine Diagonale: Sie blinken eine halbe Sekunde lang und verschwinden, die Steine darüber fallen in die Lücken, und neue Reihen lösen sich in einer Kette auf. Das Spiel endet, wenn ein Stück liegen bleibt und noch ein Stein über das Spielfeld ragt.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Each wave of removal scores ten times the square of the number of tiles it removes: 3 tiles %1 points, 4 tiles %2, two lines of three in one wave %3. Every wave of a chain scores by itself.</source>
        <translation>Jede Welle bringt zehnmal das Quadrat der Zahl der Steine, die sie entfernt: 3 Steine %1 Punkte, 4 Steine %2, zwei Dreierreihen in einer Welle %3. Jede Welle einer Kette zählt für sich.</translation>
    </message>
    <message>
        <source>Stages and the stage-clear piece</source>
        <translation>Runden und der Räumstück</translation>
    </message>
    <message>
        <source>Every hundred removed tiles raise the stage; &lt;b&gt;BLOCK&lt;/b&gt; counts the tiles removed towards the next one. The piece then falls faster, and the next piece is a &lt;b&gt;stage-clear piece&lt;/b&gt; of three flashing cells: where it lands, it removes every tile of the kind it rests on, all over the board (on the floor it removes nothing). At that landing the music moves on to the next track and, with &lt;b&gt;Rolling&lt;/b&gt; ticked, the tiles change to the next picture set.</source>
        <translation>Alle hundert entfernten Steine beginnt eine neue Runde; &lt;b&gt;STEINE&lt;/b&gt; zählt die Steine, die bis zur nächsten entfernt wurden. Das Stück fällt dann schneller, und das nächste Stück ist ein &lt;b&gt;Räumstück&lt;/b&gt; aus drei blinkenden Feldern: Wo er landet, entfernt er alle Steine der Sorte, auf der er liegt, auf dem ganzen Spielfeld (auf dem Boden entfernt er nichts). Bei dieser Landung wechselt die Musik zum nächsten Musikstück und, wenn &lt;b&gt;Rollen&lt;/b&gt; angekreuzt ist, die Steine zum nächsten Bildersatz.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start at&lt;/b&gt; chooses the board and the pace of the first stage, not the stage: every game starts at stage 1. Level 1 starts on an empty board; level n from 2 on starts with n rows of tiles, and from level 3 on the piece falls as fast as at stage n&amp;nbsp;&amp;minus;&amp;nbsp;1 of a game from level 1.</source>
        <translation>&lt;b&gt;Startstufe&lt;/b&gt; wählt das Spielfeld und das Tempo der ersten Runde, nicht die Runde: Jedes Spiel beginnt mit Runde 1. Stufe 1 beginnt auf einem leeren Spielfeld; Stufe n ab 2 beginnt mit n gefüllten Reihen, und ab Stufe 3 fällt das Stück so schnell wie in Runde n&amp;nbsp;&amp;minus;&amp;nbsp;1 eines Spiels ab Stufe 1.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>move the piece one column</source>
        <translation>das Stück um eine Spalte verschieben</translation>
    </message>
    <message>
        <source>cycle the three tiles of the piece</source>
        <translation>die drei Steine des Stücks rotieren</translation>
    </message>
    <message>
        <source>push the piece one row down</source>
        <translation>das Stück eine Reihe nach unten drücken</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>resume after a pause</source>
        <translation>nach einer Pause weiterspielen</translation>
    </message>
    <message>
        <source>quit the game and the program</source>
        <translation>Spiel und Programm beenden</translation>
    </message>
    <message>
        <source>start a game, as Start Game does</source>
        <translation>ein Spiel starten, wie Spiel starten</translation>
    </message>
    <message>
        <source>quit, also during a game</source>
        <translation>beenden, auch während eines Spiels</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>diese Seite</translation>
    </message>
    <message>
        <source>fullscreen on or off</source>
        <translation>Vollbild an oder aus</translation>
    </message>
    <message>
        <source>Size and fullscreen</source>
        <translation>Größe und Vollbild</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt; in the menu draws the whole window at %1 %, or at the largest size that fits the screen. A new size takes effect at once on the start screen; chosen during a game, it waits for the game to end. &lt;b&gt;F11&lt;/b&gt; shows the game on the whole screen, as large as it fits, centred on black; &lt;b&gt;Escape&lt;/b&gt; also leaves it, except during a game. Both choices are kept for the next time.</source>
        <translation>&lt;b&gt;Größe&lt;/b&gt; im Menü zeichnet das ganze Fenster mit %1 % oder so groß, wie es auf den Bildschirm passt. Eine neue Größe gilt auf dem Startbildschirm sofort; während eines Spiels gewählt, wartet sie bis zu dessen Ende. &lt;b&gt;F11&lt;/b&gt; zeigt das Spiel auf dem ganzen Bildschirm, so groß es passt, mittig auf Schwarz; &lt;b&gt;Esc&lt;/b&gt; verlässt es ebenfalls, außer während eines Spiels. Beide Einstellungen bleiben für das nächste Mal erhalten.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Kolpin speaks English, German, French, Spanish and Italian, and follows the language of the desktop (the LANGUAGE, LC_MESSAGES and LANG variables).</source>
        <translation>Kolpin spricht Englisch, Deutsch, Französisch, Spanisch und Italienisch und folgt der Sprache der Arbeitsumgebung (den Variablen LANGUAGE, LC_MESSAGES und LANG).</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>A score among the ten best asks for your name. &lt;b&gt;Hi Score / Pause&lt;/b&gt; shows the Hall of Fame and holds the game while its window is open, as this page does. A double-click on the stage number offers to erase it.</source>
        <translation>Mit einem Ergebnis unter den zehn besten wirst du nach deinem Namen gefragt. &lt;b&gt;Rekorde / Pause&lt;/b&gt; zeigt die Bestenliste und hält das Spiel an, solange ihr Fenster offen ist, wie diese Seite auch. Ein Doppelklick auf die Rundenzahl bietet an, sie zu löschen.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Music #%1: %2</source>
        <translation>Musik Nr. %1: %2</translation>
    </message>
    <message>
        <source>A falling-block puzzle game.</source>
        <translation>Ein Puzzlespiel mit fallenden Steinen.</translation>
    </message>
    <message>
        <source>Code, pictures and music under the MIT licence.</source>
        <translation>Code, Bilder und Musik unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Pictures: drawn by Kolpin&apos;s own generator, from vector shapes made for the game by the Kolpin developers.</source>
        <translation>Bilder: von Kolpins eigenem Generator gezeichnet, aus Vektorformen, die die Kolpin-Entwickler für das Spiel geschaffen haben.</translation>
    </message>
    <message>
        <source>Music: four original pieces by the Kolpin team, played through FluidSynth with the system&apos;s General MIDI soundfont.</source>
        <translation>Musik: vier eigene Musikstücke des Kolpin-Teams, gespielt mit FluidSynth und der General-MIDI-Soundfont des Systems.</translation>
    </message>
    <message>
        <source>music on or off (the sound effects stay as they are)</source>
        <translation>Musik an oder aus (die Klangeffekte bleiben, wie sie sind)</translation>
    </message>
    <message>
        <source>Keys act while they are held; a held key repeats every eighth turn of the game. A right click on the window opens the menu: music, volume, music during a pause, sound effects, pause when away, size, fullscreen, this page and About.</source>
        <translation>Tasten wirken, solange sie gedrückt sind; eine gehaltene Taste wiederholt sich jeden achten Spielzug. Ein Rechtsklick auf das Fenster öffnet das Menü: Musik, Lautstärke, Musik in der Pause, Klangeffekte, Pause bei Abwesenheit, Größe, Vollbild, diese Seite und Über Kolpin.</translation>
    </message>
    <message>
        <source>While &lt;b&gt;Pause when away&lt;/b&gt; is ticked (it is at first), a game pauses when another program takes the keyboard, and its music fades out until &lt;b&gt;Enter&lt;/b&gt; resumes it. While &lt;b&gt;Music plays on when P pauses&lt;/b&gt; is ticked (it is at first), the music plays on while &lt;b&gt;P&lt;/b&gt; pauses the game.</source>
        <translation>Solange &lt;b&gt;Pause bei Abwesenheit&lt;/b&gt; angekreuzt ist (anfangs ist es das), hält das Spiel an, wenn ein anderes Programm die Tastatur übernimmt, und seine Musik blendet aus, bis &lt;b&gt;Eingabe&lt;/b&gt; es fortsetzt. Solange &lt;b&gt;Musik läuft weiter, wenn P anhält&lt;/b&gt; angekreuzt ist (anfangs ist es das), spielt die Musik weiter, während &lt;b&gt;P&lt;/b&gt; das Spiel anhält.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Sound effects&lt;/b&gt; ticked (it is at first), short sounds mark %1.</source>
        <translation>Mit angekreuzten &lt;b&gt;Klangeffekten&lt;/b&gt; (anfangs sind sie es) begleiten kurze Klänge %1.</translation>
    </message>
    <message>
        <source>a piece landing</source>
        <translation>das Landen eines Stücks</translation>
    </message>
    <message>
        <source>each wave of tiles removed (louder for more tiles, higher for each further wave of a chain)</source>
        <translation>jede Welle entfernter Steine (lauter für mehr Steine, höher für jede weitere Welle einer Kette)</translation>
    </message>
    <message>
        <source>the stage rising</source>
        <translation>eine neue Runde</translation>
    </message>
    <message>
        <source>the stage-clear sweep</source>
        <translation>das Räumen des Räumstücks</translation>
    </message>
    <message>
        <source>the game lost</source>
        <translation>das verlorene Spiel</translation>
    </message>
    <message>
        <source>a name entered into the Hall of Fame</source>
        <translation>einen Namen in der Bestenliste</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The music, volume, pause, sound, size and fullscreen settings are kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation>Die Einstellungen für Musik, Lautstärke, Pause, Klang, Größe und Vollbild liegen in &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>the Hall of Fame, as Hi Score / Pause does</source>
        <translation>die Bestenliste, wie „Rekorde / Pause“</translation>
    </message>
    <message>
        <source>the menu</source>
        <translation>das Menü</translation>
    </message>
    <message>
        <source>&lt;b&gt;Controls&lt;/b&gt; in the menu lets you choose the keys of the game, and the buttons of a gamepad. A gamepad works as soon as it is plugged in: the d-pad or the left stick moves the piece and pushes it down, the south button (A) cycles the tiles, Start pauses and resumes. On the start screen the quit key ends the program.</source>
        <translation>&lt;b&gt;Steuerung&lt;/b&gt; im Menü lässt dich die Tasten des Spiels wählen, und die Knöpfe eines Gamepads. Ein Gamepad wirkt, sobald es eingesteckt ist: das Steuerkreuz oder der linke Stick verschiebt das Stück und drückt es nach unten, der untere Knopf (A) rotiert die Steine, Start hält an und spielt weiter. Auf dem Startbildschirm beendet der Knopf zum Beenden das Programm.</translation>
    </message>
    <message>
        <source>A game kept for later</source>
        <translation>Ein Spiel für später</translation>
    </message>
    <message>
        <source>While &lt;b&gt;Keep a game when Kolpin closes&lt;/b&gt; is ticked (it is at first), a game that ends without being lost (the window closed, &lt;b&gt;Q&lt;/b&gt;, &lt;b&gt;Ctrl+Q&lt;/b&gt;, a logout or a shutdown) is kept, and the next start shows it as it stood, paused. &lt;b&gt;Enter&lt;/b&gt; carries it on; &lt;b&gt;Start Game&lt;/b&gt; or &lt;b&gt;Ctrl+N&lt;/b&gt; begins a new game instead, and the kept one is gone. A kept game comes back once.</source>
        <translation>Solange &lt;b&gt;Spiel beim Beenden aufheben&lt;/b&gt; angekreuzt ist (anfangs ist es das), wird ein Spiel, das endet, ohne verloren zu sein (Fenster geschlossen, &lt;b&gt;Q&lt;/b&gt;, &lt;b&gt;Strg+Q&lt;/b&gt;, Abmelden oder Herunterfahren), aufgehoben, und beim nächsten Start steht es angehalten da, wie es war. &lt;b&gt;Eingabe&lt;/b&gt; spielt es weiter; &lt;b&gt;Spiel starten&lt;/b&gt; oder &lt;b&gt;Strg+N&lt;/b&gt; beginnt stattdessen ein neues Spiel, und das aufgehobene ist verworfen. Ein aufgehobenes Spiel kommt nur einmal zurück.</translation>
    </message>
    <message>
        <source>the Statistics window</source>
        <translation>das Statistikfenster</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Every game that ends, lost or quit, adds a line to the record of your games: its date, start level, picture set, Rolling, score, stage, tiles removed, pieces landed, longest chain, biggest wave, stage-clear sweeps and their tiles, and the time played without pauses. It is kept in &lt;tt&gt;%1&lt;/tt&gt;, a text file with a header line that any spreadsheet opens; the last 3000 games are kept line by line, older ones are added up per start level. &lt;b&gt;Statistics (Ctrl+I)&lt;/b&gt; in the menu shows the totals, your bests at each start level and a chart of the scores of your last 100 games, with your best score and the Hall of Fame&apos;s lowest marked. While a chain runs, its wave count shows over the top of the board (&lt;b&gt;Show chains&lt;/b&gt; in the menu), and a lost game that beat your longest chain, biggest wave or highest stage at its start level says so.</source>
        <translation>Jedes Spiel, das endet, ob verloren oder beendet, fügt der Aufzeichnung deiner Spiele eine Zeile hinzu: Datum, Startstufe, Bildersatz, Rollen, Punkte, Runde, entfernte Steine, abgelegte Stücke, längste Kette, größte Welle, Räumsteine und die Steine, die sie mitnahmen, und die Spielzeit ohne Pausen. Sie liegt in &lt;tt&gt;%1&lt;/tt&gt;, einer Textdatei mit Kopfzeile, die jede Tabellenkalkulation öffnet; die letzten 3000 Spiele stehen Zeile für Zeile darin, ältere werden je Startstufe zusammengezählt. &lt;b&gt;Statistik (Strg+I)&lt;/b&gt; im Menü zeigt die Summen, deine Bestleistungen auf jeder Startstufe und ein Diagramm der Punkte deiner letzten 100 Spiele, mit deiner höchsten Punktzahl und dem letzten Platz der Bestenliste als Linien. Während eine Kette läuft, zeigt der obere Rand des Spielfelds ihre Wellen an (&lt;b&gt;Ketten anzeigen&lt;/b&gt; im Menü), und ein verlorenes Spiel, das deine längste Kette, größte Welle oder höchste Runde auf seiner Startstufe übertroffen hat, sagt es dir.</translation>
    </message>
</context>
<context>
    <name>Hi_Frm</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>SPECIAL CREDIT</source>
        <translation>BESONDERER DANK</translation>
    </message>
    <message>
        <source>Music #%1: </source>
        <translation>Musik Nr. %1: </translation>
    </message>
</context>
<context>
    <name>Main_Form</name>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dann</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>RUNDE</translation>
    </message>
    <message>
        <source>BLOCK</source>
        <translation>STEINE</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Bilder wählen</translation>
    </message>
    <message>
        <source>Start at :</source>
        <translation>Startstufe:</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Hi Score / Pause</source>
        <translation>Rekorde / Pause</translation>
    </message>
    <message>
        <source>Kolpin Ver %1  by the Kolpin developers</source>
        <translation>Kolpin %1 – von den Kolpin-Entwicklern</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Starts a game. Keys: Ctrl+N or F2</source>
        <translation>Startet ein Spiel. Tasten: Strg+N oder F2</translation>
    </message>
    <message>
        <source>Shows the Hall of Fame and holds a running game. Key: Ctrl+H</source>
        <translation>Zeigt die Bestenliste und hält ein laufendes Spiel an. Taste: Strg+H</translation>
    </message>
    <message>
        <source>Kolpin logo</source>
        <translation>Kolpin-Logo</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>the file holds no kept game</source>
        <translation>die Datei enthält kein aufgehobenes Spiel</translation>
    </message>
    <message>
        <source>a newer version of Kolpin kept it</source>
        <translation>eine neuere Version von Kolpin hat es aufgehoben</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <translation>die Datei ist viel zu groß</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>The game kept in %1 cannot be carried on: %2. It has been moved to %3.</source>
        <translation>Das in %1 aufgehobene Spiel kann nicht fortgesetzt werden: %2. Die Datei wurde nach %3 verschoben.</translation>
    </message>
    <message>
        <source>The game kept in %1 cannot be carried on: %2.</source>
        <translation>Das in %1 aufgehobene Spiel kann nicht fortgesetzt werden: %2.</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>The settings file was unreadable or too large and is read as the defaults: %1</source>
        <translation>Die Einstellungsdatei war unlesbar oder zu groß und gilt als Voreinstellung: %1</translation>
    </message>
    <message>
        <source>Music is off: %1</source>
        <translation>Musik ist aus: %1</translation>
    </message>
    <message>
        <source>Music is off: no soundfont found</source>
        <translation>Musik ist aus: keine Soundfont gefunden</translation>
    </message>
    <message>
        <source>Sound effects are off: %1</source>
        <translation>Klangeffekte sind aus: %1</translation>
    </message>
    <message>
        <source>A gamepad is plugged in but cannot be read: %1</source>
        <translation>Ein Gamepad ist angeschlossen, kann aber nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Gamepads are not read: %1 is no device node</source>
        <translation>Gamepads werden nicht gelesen: %1 ist keine Gerätedatei</translation>
    </message>
    <message>
        <source>A sound effect is not played: %1</source>
        <translation>Ein Klangeffekt wird nicht gespielt: %1</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Hall of Fame (Ctrl+H)</source>
        <translation>Bestenliste (Strg+H)</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>&amp;Steuerung…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Start game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Music (M)</source>
        <translation>Musik (M)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pause when away</source>
        <translation>Pause bei Abwesenheit</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Spielanleitung (F1)</translation>
    </message>
    <message>
        <source>About Kolpin</source>
        <translation>Über Kolpin</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Fullscreen (F11)</source>
        <translation>Vollbild (F11)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Music plays on when P pauses</source>
        <translation>Musik läuft weiter, wenn P anhält</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Klangeffekte</translation>
    </message>
    <message>
        <source>Music (%1)</source>
        <translation>Musik (%1)</translation>
    </message>
    <message>
        <source>Keep a game when Kolpin closes</source>
        <translation>Spiel beim Beenden aufheben</translation>
    </message>
    <message>
        <source>Show chains</source>
        <translation>Ketten anzeigen</translation>
    </message>
    <message>
        <source>Statistics (Ctrl+I)</source>
        <translation>Statistik (Strg+I)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Scores of the last games</source>
        <translation>Punkte der letzten Spiele</translation>
    </message>
    <message numerus="yes">
        <source>Scores of the last %n games</source>
        <translation>
            <numerusform>Punkte des letzten Spiels</numerusform>
            <numerusform>Punkte der letzten %n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>Oldest first: %1. Best score: %2. Lowest score in the Hall of Fame: %3.</source>
        <translation>Älteste zuerst: %1. Höchste Punktzahl: %2. Niedrigste Punktzahl der Bestenliste: %3.</translation>
    </message>
    <message>
        <source>oldest</source>
        <translation>älteste</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>neueste</translation>
    </message>
    <message>
        <source>Hall of Fame, lowest: %1</source>
        <translation>Bestenliste, letzter Platz: %1</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Bestwert: %1</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Noch kein Spiel aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings cannot be saved: %1. Your choices last until Kolpin ends.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1. Deine Auswahl gilt, bis Kolpin beendet wird.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>StartHint</name>
    <message>
        <source>Right-click: menu  ·  F1: how to play  ·  Ctrl+N: start</source>
        <translation>Rechtsklick: Menü  ·  F1: Spielanleitung  ·  Strg+N: Start</translation>
    </message>
    <message>
        <source>The new size is taken when this game ends.</source>
        <translation>Die neue Größe gilt, sobald dieses Spiel endet.</translation>
    </message>
    <message>
        <source>%1: carry on the kept game  ·  Start Game or Ctrl+N: a new game</source>
        <translation>%1: aufgehobenes Spiel fortsetzen  ·  Spiel starten oder Strg+N: neues Spiel</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 Min. %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Spiele:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Tiles removed:</source>
        <translation>Entfernte Steine:</translation>
    </message>
    <message>
        <source>Pieces landed:</source>
        <translation>Abgelegte Stücke:</translation>
    </message>
    <message>
        <source>Stage-clear sweeps:</source>
        <translation>Räumsteine:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Höchste Punktzahl:</translation>
    </message>
    <message>
        <source>Personal bests by start level</source>
        <translation>Persönliche Bestleistungen nach Startstufe</translation>
    </message>
    <message>
        <source>Start level</source>
        <translation>Startstufe</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Longest chain</source>
        <translation>Längste Kette</translation>
    </message>
    <message>
        <source>Biggest wave</source>
        <translation>Größte Welle</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Noch kein Spiel aufgezeichnet.</translation>
    </message>
    <message>
        <source>The record is kept in %1</source>
        <translation>Die Aufzeichnung liegt in %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
