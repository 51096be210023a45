<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <translation>%1: %2
</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Maiusc+%1</translation>
    </message>
    <message>
        <source>the Menu key</source>
        <translation>il tasto Menu</translation>
    </message>
    <message>
        <source>Kolpin, a falling-block puzzle game.
</source>
        <translation>Kolpin, un rompicapo di blocchi che cadono.
</translation>
    </message>
    <message>
        <source>Options:
  --help       show this help and exit
  --version    show the version and exit
  --no-music   start with the music off (the kept setting stays as it is)
</source>
        <translation>Opzioni:
  --help       mostra questo aiuto ed esce
  --version    mostra la versione ed esce
  --no-music   parte senza musica (l&apos;impostazione salvata resta com&apos;è)
</translation>
    </message>
    <message>
        <source>The game speaks English, German, French, Spanish and Italian, as the
desktop&apos;s language gives it (LANGUAGE, LC_MESSAGES, LANG).
</source>
        <translation>Il gioco parla inglese, tedesco, francese, spagnolo e italiano, secondo la
lingua del desktop (LANGUAGE, LC_MESSAGES, LANG).
</translation>
    </message>
    <message>
        <source>Start at chooses the board and the pace a game begins with, not its stage:
every game starts at stage 1, and every hundred removed tiles raise the
stage. Level 1 starts on an empty board, level n with n rows of tiles, and
from level 3 on the piece falls as fast as at stage n - 1 from level 1.
</source>
        <translation>Livello iniziale sceglie il tabellone e il ritmo con cui parte la partita, non la
fase: ogni partita comincia dalla fase 1, e ogni cento tessere eliminate si
sale di fase. Il livello 1 parte da un tabellone vuoto, il livello n con n file
di tessere, e dal livello 3 il pezzo cade veloce come nella fase n - 1 dal
livello 1.
</translation>
    </message>
    <message>
        <source>The Hall of Fame, HoF.dat, is kept in the program&apos;s folder when it can be
written; an installed game, or a copy whose folder cannot be written, keeps
it in $XDG_DATA_HOME/kolpin (by default ~/.local/share/kolpin).
</source>
        <translation>La classifica, HoF.dat, si trova nella cartella del programma se è
scrivibile; un gioco installato, o una copia in una cartella non scrivibile, la
tiene in $XDG_DATA_HOME/kolpin (di norma ~/.local/share/kolpin).
</translation>
    </message>
    <message>
        <source>kolpin: &apos;%1&apos; takes no other argument
</source>
        <translation>kolpin: &apos;%1&apos; non accetta altri argomenti
</translation>
    </message>
    <message>
        <source>kolpin: unknown argument &apos;%1&apos;
</source>
        <translation>kolpin: argomento sconosciuto &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>Usage: kolpin [--help | --version | --no-music]
</source>
        <translation>Uso: kolpin [--help | --version | --no-music]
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
        <translation>Tasti in partita: %{move_left} e %{move_right} spostano il pezzo, %{cycle} ruota le sue tessere, %{push_down}
lo spinge in basso, %{pause} mette in pausa, %{resume} riprende, %{quit} esce (anche nella
schermata iniziale).
Tasti in ogni momento: %{music} accende o spegne la musica, %{start_game} inizia una
partita (dalla schermata iniziale), %{show_hall_of_fame} la classifica, %{quit_program} esce, %{show_help} come
si gioca, %{switch_fullscreen} schermo intero (%{leave_fullscreen} ne esce nella schermata iniziale). Un clic
destro sulla finestra, %{open_menu} apre il menu: musica,
volume, pausa se assente, dimensione (%{sizes} %, o adattata allo
schermo), schermo intero, comandi (i tasti e i pulsanti del gamepad), la
classifica, come si gioca, informazioni.
Un gamepad funziona appena collegato: la croce o la levetta sinistra sposta e
spinge in basso, il pulsante in basso (A) ruota, Start mette in pausa e
riprende.
</translation>
    </message>
    <message>
        <source>A game pauses when another program takes the focus (%{resume} resumes); the
menu turns that off. The settings are kept in $XDG_CONFIG_HOME/kolpin/kolpin.ini
(by default ~/.config/kolpin/kolpin.ini).
</source>
        <translation>La partita va in pausa quando un altro programma prende il focus (%{resume}
riprende); il menu lo disattiva. Le impostazioni si trovano in
$XDG_CONFIG_HOME/kolpin/kolpin.ini (di norma ~/.config/kolpin/kolpin.ini).
</translation>
    </message>
    <message>
        <source>Every game that ends adds a line to the record of your games,
$XDG_DATA_HOME/kolpin/games.csv (by default ~/.local/share/kolpin/games.csv),
a text file with a header line. %{show_statistics} or Statistics in the menu shows its
totals, the bests at each start level and a chart of the last 100 scores.
</source>
        <translation>Ogni partita che finisce aggiunge una riga al registro delle tue partite,
$XDG_DATA_HOME/kolpin/games.csv (di norma ~/.local/share/kolpin/games.csv),
un file di testo con una riga di intestazione. %{show_statistics} o Statistiche nel menu
ne mostra i totali, i record di ogni livello di partenza e gli ultimi 100
punteggi.
</translation>
    </message>
</context>
<context>
    <name>ControlTexts</name>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Cycle the tiles</source>
        <translation>Ruota le tessere</translation>
    </message>
    <message>
        <source>Push down</source>
        <translation>Spingi in basso</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Attiva/disattiva musica</translation>
    </message>
    <message>
        <source>Pause and resume</source>
        <translation>Pausa e ripresa</translation>
    </message>
    <message>
        <source>A (south)</source>
        <translation>A (in basso)</translation>
    </message>
    <message>
        <source>B (east)</source>
        <translation>B (a destra)</translation>
    </message>
    <message>
        <source>X (west)</source>
        <translation>X (a sinistra)</translation>
    </message>
    <message>
        <source>Y (north)</source>
        <translation>Y (in alto)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Levetta sinistra premuta</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Levetta destra premuta</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Dorsale sinistro</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Dorsale destro</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Croce su</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Croce giù</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Croce sinistra</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Croce destra</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Ctrl+N starts a game: choose another key.</source>
        <translation>Ctrl+N inizia una partita: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>Ctrl+Q quits the program: choose another key.</source>
        <translation>Ctrl+Q chiude il programma: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>Ctrl+H opens the Hall of Fame: choose another key.</source>
        <translation>Ctrl+H apre la classifica: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>Shift, Ctrl and Alt are kept for the program&apos;s own keys: choose another key.</source>
        <translation>Maiusc, Ctrl e Alt restano ai tasti del programma: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>A key is held by itself: press it without Ctrl or Alt.</source>
        <translation>Un tasto agisce da solo: premilo senza Ctrl o Alt.</translation>
    </message>
    <message>
        <source>F1 opens How to play: choose another key.</source>
        <translation>F1 apre Come si gioca: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>F2 starts a game: choose another key.</source>
        <translation>F2 inizia una partita: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>F11 switches fullscreen: choose another key.</source>
        <translation>F11 cambia lo schermo intero: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>The Menu key opens the menu: choose another key.</source>
        <translation>Il tasto Menu apre il menu: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>Shift+F10 opens the menu: choose another key.</source>
        <translation>Maiusc+F10 apre il menu: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>Escape closes the windows: choose another key.</source>
        <translation>Esc chiude le finestre: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>That key cannot be told apart: choose another key.</source>
        <translation>Quel tasto non si distingue: scegli un altro tasto.</translation>
    </message>
    <message>
        <source>%1 is already the key of “%2”.</source>
        <translation>%1 è già il tasto di «%2».</translation>
    </message>
    <message>
        <source>That button is not in the controller&apos;s standard layout.</source>
        <translation>Quel pulsante non è nella disposizione consueta di un controller.</translation>
    </message>
    <message>
        <source>%1 is already the button of “%2”.</source>
        <translation>%1 è già il pulsante di «%2».</translation>
    </message>
    <message>
        <source>Ctrl+I opens the Statistics: choose another key.</source>
        <translation>Ctrl+I apre le statistiche: scegli un altro tasto.</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>The left stick moves and pushes down as the d-pad does.</source>
        <translation>La levetta sinistra sposta e spinge in basso come la croce.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina i predefiniti</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press to choose the key of %1</source>
        <translation>Premi per scegliere il tasto di %1</translation>
    </message>
    <message>
        <source>No gamepad is attached now.</source>
        <translation>Nessun gamepad è collegato ora.</translation>
    </message>
    <message>
        <source>Gamepads attached: %1</source>
        <translation>Gamepad collegati: %1</translation>
    </message>
    <message>
        <source>Gamepads cannot be read on this system.</source>
        <translation>I gamepad non si possono leggere su questo sistema.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Premi un tasto…</translation>
    </message>
    <message>
        <source>Press the key for “%1” (Escape keeps %2).</source>
        <translation>Premi il tasto per «%1» (Esc mantiene %2).</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>Premi un pulsante…</translation>
    </message>
    <message>
        <source>Press the pad&apos;s button for “%1” (Escape keeps it, Delete leaves the action without a button).</source>
        <translation>Premi il pulsante del gamepad per «%1» (Esc lo mantiene, Canc lascia l&apos;azione senza pulsante).</translation>
    </message>
    <message>
        <source>The keys and buttons are back to their defaults.</source>
        <translation>I tasti e i pulsanti sono tornati ai predefiniti.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>“%1”: no button</source>
        <translation>«%1»: nessun pulsante</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Sorry! You have lost</source>
        <translation>Peccato! Hai perso</translation>
    </message>
    <message>
        <source>Congratulation! You entered the hall of Fame. Please enter your name.</source>
        <translation>Complimenti! Sei in classifica. Scrivi il tuo nome.</translation>
    </message>
    <message>
        <source>Do you wish to erase the High Score record?</source>
        <translation>Vuoi cancellare la classifica?</translation>
    </message>
    <message>
        <source>Reset High Score</source>
        <translation>Azzera la classifica</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Frutta</translation>
    </message>
    <message>
        <source>Biscuit</source>
        <translation>Biscotti</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Verdura</translation>
    </message>
    <message>
        <source>Jewelry</source>
        <translation>Gioielli</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>The picture file could not be loaded:
%1</source>
        <translation>Impossibile caricare il file delle immagini:
%1</translation>
    </message>
    <message>
        <source>The Hall of Fame file cannot be read:
</source>
        <translation>Impossibile leggere il file della classifica:
</translation>
    </message>
    <message>
        <source>It is left as it is, and this session&apos;s scores cannot be saved: they are kept until Kolpin ends.</source>
        <translation>Il file resta com&apos;è, e i punteggi di questa sessione non possono essere salvati: restano finché Kolpin non viene chiuso.</translation>
    </message>
    <message>
        <source>It is left as it is; the Hall of Fame is saved in %1 instead.</source>
        <translation>Il file resta com&apos;è; la classifica viene salvata invece in %1.</translation>
    </message>
    <message>
        <source>The Hall of Fame cannot be saved:
</source>
        <translation>Impossibile salvare la classifica:
</translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation>(nessuna cartella)</translation>
    </message>
    <message>
        <source>This session&apos;s scores are kept until Kolpin ends.</source>
        <translation>I punteggi di questa sessione restano finché Kolpin non viene chiuso.</translation>
    </message>
    <message>
        <source>The Hall of Fame file %1 is a symbolic link that another user could have placed or changed, or one to a file that does not exist, so it is not followed.
</source>
        <translation>Il file della classifica %1 è un collegamento simbolico che un altro utente potrebbe aver creato o cambiato, o uno verso un file che non esiste, quindi non viene seguito.
</translation>
    </message>
    <message>
        <source>The Hall of Fame cannot be saved now: another copy of Kolpin is saving it and does not finish.
This session&apos;s scores are kept, and saved with the next score.</source>
        <translation>Impossibile salvare ora la classifica: un&apos;altra copia di Kolpin la sta salvando e non finisce.
I punteggi di questa sessione restano e vengono salvati con il prossimo punteggio.</translation>
    </message>
    <message>
        <source>Still Water &lt;Kolpin team&gt;</source>
        <translation>Acqua quieta &lt;team di Kolpin&gt;</translation>
    </message>
    <message>
        <source>Paper Lanterns &lt;Kolpin team&gt;</source>
        <translation>Lanterne di carta &lt;team di Kolpin&gt;</translation>
    </message>
    <message>
        <source>Falling Petals &lt;Kolpin team&gt;</source>
        <translation>Pioggia di petali &lt;team di Kolpin&gt;</translation>
    </message>
    <message>
        <source>Rising Tide &lt;Kolpin team&gt;</source>
        <translation>Alta marea &lt;team di Kolpin&gt;</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>ciliegie</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uva</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>anguria</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancia</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>chip cookie</source>
        <translation>biscotto con gocce</translation>
    </message>
    <message>
        <source>cracker</source>
        <translation>cracker</translation>
    </message>
    <message>
        <source>iced heart</source>
        <translation>cuore glassato</translation>
    </message>
    <message>
        <source>iced star</source>
        <translation>stella glassata</translation>
    </message>
    <message>
        <source>gingerbread man</source>
        <translation>omino di pan di zenzero</translation>
    </message>
    <message>
        <source>iced ring</source>
        <translation>ciambella glassata</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>tulipano</translation>
    </message>
    <message>
        <source>daisy</source>
        <translation>margherita</translation>
    </message>
    <message>
        <source>forget-me-not</source>
        <translation>nontiscordardimé</translation>
    </message>
    <message>
        <source>bluebell</source>
        <translation>campanula</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>lily</source>
        <translation>giglio</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>pomodoro</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>carota</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>melanzana</translation>
    </message>
    <message>
        <source>corn cob</source>
        <translation>pannocchia</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>broccolo</translation>
    </message>
    <message>
        <source>garlic</source>
        <translation>aglio</translation>
    </message>
    <message>
        <source>ruby heart</source>
        <translation>cuore di rubino</translation>
    </message>
    <message>
        <source>topaz triangle</source>
        <translation>triangolo di topazio</translation>
    </message>
    <message>
        <source>sapphire square</source>
        <translation>quadrato di zaffiro</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>smeraldo</translation>
    </message>
    <message>
        <source>amethyst drop</source>
        <translation>goccia di ametista</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>perla</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3</source>
        <translation>Prossimi: %1, %2, %3</translation>
    </message>
    <message>
        <source>Other users may change the game&apos;s folder %1: no plugin is loaded from it, and its Hall of Fame file is only read.
</source>
        <translation>Altri utenti possono modificare la cartella del gioco %1: da essa non viene caricato alcun plugin, e il suo file della classifica viene solo letto.
</translation>
    </message>
    <message>
        <source>These scores could not be saved: another copy of Kolpin keeps the Hall of Fame busy. Kolpin tries once more as it ends; if that fails too, they are lost:
</source>
        <translation>Questi punteggi non si sono potuti salvare: un&apos;altra copia di Kolpin tiene occupata la classifica. Kolpin riprova alla chiusura; se fallisce anche questo, vanno persi:
</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Catena %1</translation>
    </message>
    <message>
        <source>New personal best: a chain of %1 waves.</source>
        <translation>Nuovo record personale: una catena di %1 ondate.</translation>
    </message>
    <message>
        <source>New personal best: a wave of %1 tiles.</source>
        <translation>Nuovo record personale: un&apos;ondata di %1 tessere.</translation>
    </message>
    <message>
        <source>New personal best: stage %1.</source>
        <translation>Nuovo record personale: fase %1.</translation>
    </message>
    <message>
        <source>The record of your games cannot be saved in %1:
</source>
        <translation>Il registro delle tue partite non può essere salvato in %1:
</translation>
    </message>
    <message>
        <source>The games go on; those of this session are not recorded.</source>
        <translation>Puoi continuare a giocare; le partite di questa sessione non vengono registrate.</translation>
    </message>
    <message>
        <source>Some lines of the record of your games %1 cannot be read and are left out of the statistics; they are kept as they are. Lines: </source>
        <translation>Alcune righe del registro delle tue partite %1 non sono leggibili e restano fuori dalle statistiche; vengono conservate così come sono. Righe: </translation>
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
        <translation>Nessuna cartella è scrivibile, quindi questa volta resta solo in memoria.</translation>
    </message>
    <message>
        <source>It is kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation>Si trova in &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Il gioco</translation>
    </message>
    <message>
        <source>A piece of three stacked tiles falls into a board ten cells wide and fifteen high. Line up three or more tiles of one kind in a row, a column or a diagonal: they flash for half a second and vanish, the tiles above fall into the gaps, and any new lines clear in a chain. The game ends when a piece comes to rest with a tile still above the board.</source>
        <translation>Un pezzo di tre tessere impilate cade in un tabellone largo dieci caselle e alto quindici. Allinea tre o più tessere dello stesso tipo in una riga, una colonna o una diagonale: lampeggiano per mezzo secondo e spariscono, le tessere sopra cadono nei vuoti e le nuove file si eliminano a catena. La partita finisce quando un pezzo si ferma con una tessera ancora sopra il tabellone.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Each wave of removal scores ten times the square of the number of tiles it removes: 3 tiles %1 points, 4 tiles %2, two lines of three in one wave %3. Every wave of a chain scores by itself.</source>
        <translation>Ogni ondata vale dieci volte il quadrato del numero di tessere che elimina: 3 tessere %1 punti, 4 tessere %2, due file da tre nella stessa ondata %3. Ogni ondata di una catena conta da sé.</translation>
    </message>
    <message>
        <source>Stages and the stage-clear piece</source>
        <translation>Fasi e il pezzo pulitore</translation>
    </message>
    <message>
        <source>Every hundred removed tiles raise the stage; &lt;b&gt;BLOCK&lt;/b&gt; counts the tiles removed towards the next one. The piece then falls faster, and the next piece is a &lt;b&gt;stage-clear piece&lt;/b&gt; of three flashing cells: where it lands, it removes every tile of the kind it rests on, all over the board (on the floor it removes nothing). At that landing the music moves on to the next track and, with &lt;b&gt;Rolling&lt;/b&gt; ticked, the tiles change to the next picture set.</source>
        <translation>Ogni cento tessere eliminate si sale di fase; &lt;b&gt;PEZZI&lt;/b&gt; conta le tessere eliminate verso la prossima. Il pezzo allora cade più in fretta, e il pezzo successivo è un &lt;b&gt;pezzo pulitore&lt;/b&gt; di tre caselle lampeggianti: dove atterra, elimina tutte le tessere del tipo su cui si posa, in tutto il tabellone (sul fondo non elimina nulla). In quel momento la musica passa al brano successivo e, con &lt;b&gt;Varia&lt;/b&gt; spuntato, le tessere passano alla serie di immagini successiva.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start at&lt;/b&gt; chooses the board and the pace of the first stage, not the stage: every game starts at stage 1. Level 1 starts on an empty board; level n from 2 on starts with n rows of tiles, and from level 3 on the piece falls as fast as at stage n&amp;nbsp;&amp;minus;&amp;nbsp;1 of a game from level 1.</source>
        <translation>&lt;b&gt;Livello iniziale&lt;/b&gt; sceglie il tabellone e il ritmo della prima fase, non la fase: ogni partita comincia dalla fase 1. Il livello 1 parte da un tabellone vuoto; dal 2 in poi il livello n parte con n file di tessere, e dal livello 3 il pezzo cade veloce come nella fase n&amp;nbsp;&amp;minus;&amp;nbsp;1 di una partita dal livello 1.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>move the piece one column</source>
        <translation>sposta il pezzo di una colonna</translation>
    </message>
    <message>
        <source>cycle the three tiles of the piece</source>
        <translation>ruota le tre tessere del pezzo</translation>
    </message>
    <message>
        <source>push the piece one row down</source>
        <translation>spinge il pezzo giù di una fila</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>resume after a pause</source>
        <translation>riprende dopo una pausa</translation>
    </message>
    <message>
        <source>quit the game and the program</source>
        <translation>esce dalla partita e dal programma</translation>
    </message>
    <message>
        <source>start a game, as Start Game does</source>
        <translation>inizia una partita, come Gioca</translation>
    </message>
    <message>
        <source>quit, also during a game</source>
        <translation>esce, anche durante una partita</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>questa pagina</translation>
    </message>
    <message>
        <source>fullscreen on or off</source>
        <translation>schermo intero o finestra</translation>
    </message>
    <message>
        <source>Size and fullscreen</source>
        <translation>Dimensione e schermo intero</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt; in the menu draws the whole window at %1 %, or at the largest size that fits the screen. A new size takes effect at once on the start screen; chosen during a game, it waits for the game to end. &lt;b&gt;F11&lt;/b&gt; shows the game on the whole screen, as large as it fits, centred on black; &lt;b&gt;Escape&lt;/b&gt; also leaves it, except during a game. Both choices are kept for the next time.</source>
        <translation>&lt;b&gt;Dimensione&lt;/b&gt;, nel menu, disegna tutta la finestra al %1 %, o alla misura più grande che entra nello schermo. Una nuova dimensione vale subito nella schermata iniziale; scelta durante una partita, aspetta che finisca. &lt;b&gt;F11&lt;/b&gt; mostra il gioco su tutto lo schermo, grande quanto entra, al centro su sfondo nero; anche &lt;b&gt;Esc&lt;/b&gt; ne esce, tranne durante una partita. Entrambe le scelte restano per la volta successiva.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Kolpin speaks English, German, French, Spanish and Italian, and follows the language of the desktop (the LANGUAGE, LC_MESSAGES and LANG variables).</source>
        <translation>Kolpin parla inglese, tedesco, francese, spagnolo e italiano, e segue la lingua del desktop (le variabili LANGUAGE, LC_MESSAGES e LANG).</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>A score among the ten best asks for your name. &lt;b&gt;Hi Score / Pause&lt;/b&gt; shows the Hall of Fame and holds the game while its window is open, as this page does. A double-click on the stage number offers to erase it.</source>
        <translation>Con un punteggio tra i dieci migliori ti viene chiesto il nome. &lt;b&gt;Record / Pausa&lt;/b&gt; mostra la classifica e tiene ferma la partita finché la sua finestra è aperta, come questa pagina. Un doppio clic sul numero della fase propone di cancellarla.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Music #%1: %2</source>
        <translation>Musica n. %1: %2</translation>
    </message>
    <message>
        <source>A falling-block puzzle game.</source>
        <translation>Un rompicapo di blocchi che cadono.</translation>
    </message>
    <message>
        <source>Code, pictures and music under the MIT licence.</source>
        <translation>Codice, immagini e musica con licenza MIT.</translation>
    </message>
    <message>
        <source>Pictures: drawn by Kolpin&apos;s own generator, from vector shapes made for the game by the Kolpin developers.</source>
        <translation>Immagini: disegnate dal generatore di Kolpin, da forme vettoriali create per il gioco dagli sviluppatori di Kolpin.</translation>
    </message>
    <message>
        <source>Music: four original pieces by the Kolpin team, played through FluidSynth with the system&apos;s General MIDI soundfont.</source>
        <translation>Musica: quattro brani originali del team di Kolpin, suonati con FluidSynth e il banco di suoni General MIDI del sistema.</translation>
    </message>
    <message>
        <source>music on or off (the sound effects stay as they are)</source>
        <translation>accende o spegne la musica (gli effetti sonori restano come sono)</translation>
    </message>
    <message>
        <source>Keys act while they are held; a held key repeats every eighth turn of the game. A right click on the window opens the menu: music, volume, music during a pause, sound effects, pause when away, size, fullscreen, this page and About.</source>
        <translation>I tasti agiscono finché restano premuti; un tasto tenuto premuto si ripete ogni otto turni di gioco. Un clic destro sulla finestra apre il menu: musica, volume, musica durante la pausa, effetti sonori, pausa se assente, dimensione, schermo intero, questa pagina e Informazioni.</translation>
    </message>
    <message>
        <source>While &lt;b&gt;Pause when away&lt;/b&gt; is ticked (it is at first), a game pauses when another program takes the keyboard, and its music fades out until &lt;b&gt;Enter&lt;/b&gt; resumes it. While &lt;b&gt;Music plays on when P pauses&lt;/b&gt; is ticked (it is at first), the music plays on while &lt;b&gt;P&lt;/b&gt; pauses the game.</source>
        <translation>Finché &lt;b&gt;Pausa se assente&lt;/b&gt; è spuntato (all&apos;inizio lo è), la partita va in pausa quando un altro programma prende la tastiera, e la sua musica sfuma finché &lt;b&gt;Invio&lt;/b&gt; non la riprende. Finché &lt;b&gt;Musica continua in pausa con P&lt;/b&gt; è spuntato (all&apos;inizio lo è), la musica continua mentre &lt;b&gt;P&lt;/b&gt; mette in pausa la partita.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Sound effects&lt;/b&gt; ticked (it is at first), short sounds mark %1.</source>
        <translation>Con &lt;b&gt;Effetti sonori&lt;/b&gt; spuntato (all&apos;inizio lo è), brevi suoni accompagnano %1.</translation>
    </message>
    <message>
        <source>a piece landing</source>
        <translation>l&apos;atterraggio di un pezzo</translation>
    </message>
    <message>
        <source>each wave of tiles removed (louder for more tiles, higher for each further wave of a chain)</source>
        <translation>ogni ondata di tessere eliminate (più forte per più tessere, più acuto per ogni ondata successiva di una catena)</translation>
    </message>
    <message>
        <source>the stage rising</source>
        <translation>il passaggio di fase</translation>
    </message>
    <message>
        <source>the stage-clear sweep</source>
        <translation>la pulizia</translation>
    </message>
    <message>
        <source>the game lost</source>
        <translation>la partita persa</translation>
    </message>
    <message>
        <source>a name entered into the Hall of Fame</source>
        <translation>un nome entrato in classifica</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>The music, volume, pause, sound, size and fullscreen settings are kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation>Le impostazioni di musica, volume, pausa, suono, dimensione e schermo intero si trovano in &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>the Hall of Fame, as Hi Score / Pause does</source>
        <translation>la classifica, come «Record / Pausa»</translation>
    </message>
    <message>
        <source>the menu</source>
        <translation>il menu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Controls&lt;/b&gt; in the menu lets you choose the keys of the game, and the buttons of a gamepad. A gamepad works as soon as it is plugged in: the d-pad or the left stick moves the piece and pushes it down, the south button (A) cycles the tiles, Start pauses and resumes. On the start screen the quit key ends the program.</source>
        <translation>&lt;b&gt;Comandi&lt;/b&gt; nel menu permette di scegliere i tasti del gioco, e i pulsanti di un gamepad. Un gamepad funziona appena collegato: la croce o la levetta sinistra sposta il pezzo e lo spinge in basso, il pulsante in basso (A) ruota le tessere, Start mette in pausa e riprende. Nella schermata iniziale il tasto per uscire chiude il programma.</translation>
    </message>
    <message>
        <source>A game kept for later</source>
        <translation>Una partita tenuta da parte</translation>
    </message>
    <message>
        <source>While &lt;b&gt;Keep a game when Kolpin closes&lt;/b&gt; is ticked (it is at first), a game that ends without being lost (the window closed, &lt;b&gt;Q&lt;/b&gt;, &lt;b&gt;Ctrl+Q&lt;/b&gt;, a logout or a shutdown) is kept, and the next start shows it as it stood, paused. &lt;b&gt;Enter&lt;/b&gt; carries it on; &lt;b&gt;Start Game&lt;/b&gt; or &lt;b&gt;Ctrl+N&lt;/b&gt; begins a new game instead, and the kept one is gone. A kept game comes back once.</source>
        <translation>Finché &lt;b&gt;Conserva la partita alla chiusura di Kolpin&lt;/b&gt; è spuntato (all&apos;inizio lo è), una partita che finisce senza essere persa (finestra chiusa, &lt;b&gt;Q&lt;/b&gt;, &lt;b&gt;Ctrl+Q&lt;/b&gt;, uscita dalla sessione o spegnimento) viene conservata, e all&apos;avvio successivo ricompare com&apos;era, in pausa. &lt;b&gt;Invio&lt;/b&gt; la riprende; &lt;b&gt;Gioca&lt;/b&gt; o &lt;b&gt;Ctrl+N&lt;/b&gt; inizia invece una nuova partita, e quella conservata va persa. Una partita conservata torna una sola volta.</translation>
    </message>
    <message>
        <source>the Statistics window</source>
        <translation>la finestra delle statistiche</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Every game that ends, lost or quit, adds a line to the record of your games: its date, start level, picture set, Rolling, score, stage, tiles removed, pieces landed, longest chain, biggest wave, stage-clear sweeps and their tiles, and the time played without pauses. It is kept in &lt;tt&gt;%1&lt;/tt&gt;, a text file with a header line that any spreadsheet opens; the last 3000 games are kept line by line, older ones are added up per start level. &lt;b&gt;Statistics (Ctrl+I)&lt;/b&gt; in the menu shows the totals, your bests at each start level and a chart of the scores of your last 100 games, with your best score and the Hall of Fame&apos;s lowest marked. While a chain runs, its wave count shows over the top of the board (&lt;b&gt;Show chains&lt;/b&gt; in the menu), and a lost game that beat your longest chain, biggest wave or highest stage at its start level says so.</source>
        <translation>Ogni partita che finisce, persa o abbandonata, aggiunge una riga al registro delle tue partite: la data, il livello di partenza, il set di immagini, Varia, i punti, la fase, le tessere eliminate, i pezzi posati, la catena più lunga, l&apos;ondata più grande, i pezzi pulitori e le loro tessere, e il tempo di gioco senza le pause. Si trova in &lt;tt&gt;%1&lt;/tt&gt;, un file di testo con una riga di intestazione che qualsiasi foglio di calcolo apre; le ultime 3000 partite vi restano riga per riga, le più vecchie vengono sommate per livello di partenza. &lt;b&gt;Statistiche (Ctrl+I)&lt;/b&gt; nel menu mostra i totali, i tuoi record a ogni livello di partenza e un grafico dei punti delle tue ultime 100 partite, con il tuo punteggio migliore e l&apos;ultimo posto della classifica segnati. Mentre una catena è in corso, il numero delle sue ondate compare in cima al tabellone (&lt;b&gt;Mostra catene&lt;/b&gt; nel menu), e una partita persa che ha battuto la tua catena più lunga, la tua ondata più grande o la tua fase più alta al suo livello di partenza te lo dice.</translation>
    </message>
</context>
<context>
    <name>Hi_Frm</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>SPECIAL CREDIT</source>
        <translation>RINGRAZIAMENTI</translation>
    </message>
    <message>
        <source>Music #%1: </source>
        <translation>Musica n. %1: </translation>
    </message>
</context>
<context>
    <name>Main_Form</name>
    <message>
        <source>SCORE</source>
        <translation>PUNTI</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Poi</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>FASE</translation>
    </message>
    <message>
        <source>BLOCK</source>
        <translation>PEZZI</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>Varia</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Start at :</source>
        <translation>Livello iniziale:</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Hi Score / Pause</source>
        <translation>Record / Pausa</translation>
    </message>
    <message>
        <source>Kolpin Ver %1  by the Kolpin developers</source>
        <translation>Kolpin %1 – degli sviluppatori di Kolpin</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Pezzi</translation>
    </message>
    <message>
        <source>Starts a game. Keys: Ctrl+N or F2</source>
        <translation>Inizia una partita. Tasti: Ctrl+N o F2</translation>
    </message>
    <message>
        <source>Shows the Hall of Fame and holds a running game. Key: Ctrl+H</source>
        <translation>Mostra la classifica e ferma la partita in corso. Tasto: Ctrl+H</translation>
    </message>
    <message>
        <source>Kolpin logo</source>
        <translation>Logo di Kolpin</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
    <message>
        <source>the file holds no kept game</source>
        <translation>il file non contiene una partita conservata</translation>
    </message>
    <message>
        <source>a newer version of Kolpin kept it</source>
        <translation>l&apos;ha conservata una versione più recente di Kolpin</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <translation>il file è troppo grande</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>The game kept in %1 cannot be carried on: %2. It has been moved to %3.</source>
        <translation>La partita conservata in %1 non si può riprendere: %2. Il file è stato spostato in %3.</translation>
    </message>
    <message>
        <source>The game kept in %1 cannot be carried on: %2.</source>
        <translation>La partita conservata in %1 non si può riprendere: %2.</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>The settings file was unreadable or too large and is read as the defaults: %1</source>
        <translation>Il file delle impostazioni era illeggibile o troppo grande e si usano quelle predefinite: %1</translation>
    </message>
    <message>
        <source>Music is off: %1</source>
        <translation>Musica disattivata: %1</translation>
    </message>
    <message>
        <source>Music is off: no soundfont found</source>
        <translation>Musica disattivata: nessun soundfont trovato</translation>
    </message>
    <message>
        <source>Sound effects are off: %1</source>
        <translation>Effetti sonori disattivati: %1</translation>
    </message>
    <message>
        <source>A gamepad is plugged in but cannot be read: %1</source>
        <translation>Un gamepad è collegato ma non si può leggere: %1</translation>
    </message>
    <message>
        <source>Gamepads are not read: %1 is no device node</source>
        <translation>I gamepad non vengono letti: %1 non è un file di dispositivo</translation>
    </message>
    <message>
        <source>A sound effect is not played: %1</source>
        <translation>Un effetto sonoro non viene riprodotto: %1</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Hall of Fame (Ctrl+H)</source>
        <translation>Classifica (Ctrl+H)</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>&amp;Comandi…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Start game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Music (M)</source>
        <translation>Musica (M)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pause when away</source>
        <translation>Pausa se assente</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Come si gioca (F1)</translation>
    </message>
    <message>
        <source>About Kolpin</source>
        <translation>Informazioni su Kolpin</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Fullscreen (F11)</source>
        <translation>Schermo intero (F11)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Music plays on when P pauses</source>
        <translation>Musica continua in pausa con P</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Music (%1)</source>
        <translation>Musica (%1)</translation>
    </message>
    <message>
        <source>Keep a game when Kolpin closes</source>
        <translation>Conserva la partita alla chiusura di Kolpin</translation>
    </message>
    <message>
        <source>Show chains</source>
        <translation>Mostra catene</translation>
    </message>
    <message>
        <source>Statistics (Ctrl+I)</source>
        <translation>Statistiche (Ctrl+I)</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Scores of the last games</source>
        <translation>Punti delle ultime partite</translation>
    </message>
    <message numerus="yes">
        <source>Scores of the last %n games</source>
        <translation>
            <numerusform>Punti dell&apos;ultima partita</numerusform>
            <numerusform>Punti delle ultime %n partite</numerusform>
        </translation>
    </message>
    <message>
        <source>Oldest first: %1. Best score: %2. Lowest score in the Hall of Fame: %3.</source>
        <translation>Dalla più vecchia alla più recente: %1. Punteggio migliore: %2. Punteggio più basso in classifica: %3.</translation>
    </message>
    <message>
        <source>oldest</source>
        <translation>più vecchia</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>più recente</translation>
    </message>
    <message>
        <source>Hall of Fame, lowest: %1</source>
        <translation>Classifica, ultimo posto: %1</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Nessuna partita è stata ancora registrata.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings cannot be saved: %1. Your choices last until Kolpin ends.</source>
        <translation>Impossibile salvare le impostazioni: %1. Le tue scelte valgono finché Kolpin non viene chiuso.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>impossibile scrivere %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>impossibile sostituire %1</translation>
    </message>
</context>
<context>
    <name>StartHint</name>
    <message>
        <source>Right-click: menu  ·  F1: how to play  ·  Ctrl+N: start</source>
        <translation>Clic destro: menu  ·  F1: come si gioca  ·  Ctrl+N: gioca</translation>
    </message>
    <message>
        <source>The new size is taken when this game ends.</source>
        <translation>La nuova dimensione si applica alla fine di questa partita.</translation>
    </message>
    <message>
        <source>%1: carry on the kept game  ·  Start Game or Ctrl+N: a new game</source>
        <translation>%1: riprendi la partita conservata  ·  Gioca o Ctrl+N: nuova partita</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Partite:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <translation>Tempo di gioco:</translation>
    </message>
    <message>
        <source>Tiles removed:</source>
        <translation>Tessere eliminate:</translation>
    </message>
    <message>
        <source>Pieces landed:</source>
        <translation>Pezzi posati:</translation>
    </message>
    <message>
        <source>Stage-clear sweeps:</source>
        <translation>Pezzi pulitori:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Punteggio migliore:</translation>
    </message>
    <message>
        <source>Personal bests by start level</source>
        <translation>Record personali per livello di partenza</translation>
    </message>
    <message>
        <source>Start level</source>
        <translation>Livello di partenza</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Longest chain</source>
        <translation>Catena più lunga</translation>
    </message>
    <message>
        <source>Biggest wave</source>
        <translation>Ondata più grande</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Nessuna partita è stata ancora registrata.</translation>
    </message>
    <message>
        <source>The record is kept in %1</source>
        <translation>Il registro è conservato in %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
