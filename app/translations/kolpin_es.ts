<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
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
        <translation>Mayús+%1</translation>
    </message>
    <message>
        <source>the Menu key</source>
        <translation>la tecla Menú</translation>
    </message>
    <message>
        <source>Kolpin, a falling-block puzzle game.
</source>
        <translation>Kolpin, un juego de puzle de bloques que caen.
</translation>
    </message>
    <message>
        <source>Options:
  --help       show this help and exit
  --version    show the version and exit
  --no-music   start with the music off (the kept setting stays as it is)
</source>
        <translation>Opciones:
  --help       mostrar esta ayuda y salir
  --version    mostrar la versión y salir
  --no-music   empezar sin música (el ajuste guardado no cambia)
</translation>
    </message>
    <message>
        <source>The game speaks English, German, French, Spanish and Italian, as the
desktop&apos;s language gives it (LANGUAGE, LC_MESSAGES, LANG).
</source>
        <translation>El juego habla inglés, alemán, francés, español e italiano, según el idioma
del escritorio (LANGUAGE, LC_MESSAGES, LANG).
</translation>
    </message>
    <message>
        <source>Start at chooses the board and the pace a game begins with, not its stage:
every game starts at stage 1, and every hundred removed tiles raise the
stage. Level 1 starts on an empty board, level n with n rows of tiles, and
from level 3 on the piece falls as fast as at stage n - 1 from level 1.
</source>
        <translation>Nivel inicial elige el tablero y el ritmo con que empieza la partida, no la
fase: toda partida empieza en la fase 1, y cada cien fichas eliminadas se sube
de fase. El nivel 1 empieza con el tablero vacío, el nivel n con n filas de
fichas, y desde el nivel 3 la pieza cae tan deprisa como en la fase n - 1
desde el nivel 1.
</translation>
    </message>
    <message>
        <source>The Hall of Fame, HoF.dat, is kept in the program&apos;s folder when it can be
written; an installed game, or a copy whose folder cannot be written, keeps
it in $XDG_DATA_HOME/kolpin (by default ~/.local/share/kolpin).
</source>
        <translation>Los récords, HoF.dat, se guardan en la carpeta del programa si se puede
escribir en ella; un juego instalado, o una copia en una carpeta sin permiso de
escritura, los guarda en $XDG_DATA_HOME/kolpin (por defecto
~/.local/share/kolpin).
</translation>
    </message>
    <message>
        <source>kolpin: &apos;%1&apos; takes no other argument
</source>
        <translation>kolpin: &apos;%1&apos; no admite otro argumento
</translation>
    </message>
    <message>
        <source>kolpin: unknown argument &apos;%1&apos;
</source>
        <translation>kolpin: argumento desconocido &apos;%1&apos;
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
        <translation>Teclas en la partida: %{move_left} y %{move_right} mueven la pieza, %{cycle} rota sus fichas, %{push_down} la
baja, %{pause} pausa, %{resume} sigue, %{quit} sale (también en la pantalla de inicio).
Teclas en todo momento: %{music} activa o desactiva la música, %{start_game} empieza una
partida (desde la pantalla de inicio), %{show_hall_of_fame} los récords, %{quit_program} sale,
%{show_help} cómo jugar, %{switch_fullscreen} pantalla completa (%{leave_fullscreen} sale de ella en la pantalla de
inicio). Un clic derecho en la ventana, %{open_menu} abre el
menú: música, volumen, pausa al ausentarse, tamaño (%{sizes} %, o
ajustado a la pantalla), pantalla completa, controles (las teclas y los
botones del mando), los récords, cómo jugar, acerca de.
Un mando funciona en cuanto se conecta: la cruceta o el stick izquierdo mueve
y baja, el botón inferior (A) rota, Start pausa y sigue.
</translation>
    </message>
    <message>
        <source>A game pauses when another program takes the focus (%{resume} resumes); the
menu turns that off. The settings are kept in $XDG_CONFIG_HOME/kolpin/kolpin.ini
(by default ~/.config/kolpin/kolpin.ini).
</source>
        <translation>La partida se pausa cuando otro programa toma el foco (%{resume} la reanuda); el
menú lo desactiva. Los ajustes se guardan en $XDG_CONFIG_HOME/kolpin/kolpin.ini
(por defecto ~/.config/kolpin/kolpin.ini).
</translation>
    </message>
    <message>
        <source>Every game that ends adds a line to the record of your games,
$XDG_DATA_HOME/kolpin/games.csv (by default ~/.local/share/kolpin/games.csv),
a text file with a header line. %{show_statistics} or Statistics in the menu shows its
totals, the bests at each start level and a chart of the last 100 scores.
</source>
        <translation>Cada partida que termina añade una línea al registro de tus partidas,
$XDG_DATA_HOME/kolpin/games.csv (por defecto ~/.local/share/kolpin/games.csv),
un archivo de texto con una línea de cabecera. %{show_statistics} o Estadísticas en el
menú muestra sus totales, los récords de cada nivel inicial y las últimas 100
puntuaciones.
</translation>
    </message>
</context>
<context>
    <name>ControlTexts</name>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Cycle the tiles</source>
        <translation>Rotar las fichas</translation>
    </message>
    <message>
        <source>Push down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Activar o desactivar la música</translation>
    </message>
    <message>
        <source>Pause and resume</source>
        <translation>Pausar y reanudar</translation>
    </message>
    <message>
        <source>A (south)</source>
        <translation>A (abajo)</translation>
    </message>
    <message>
        <source>B (east)</source>
        <translation>B (derecha)</translation>
    </message>
    <message>
        <source>X (west)</source>
        <translation>X (izquierda)</translation>
    </message>
    <message>
        <source>Y (north)</source>
        <translation>Y (arriba)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Left stick press</source>
        <translation>Stick izquierdo pulsado</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Stick derecho pulsado</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Botón superior izquierdo (LB)</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Botón superior derecho (RB)</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Ctrl+N starts a game: choose another key.</source>
        <translation>Ctrl+N empieza una partida: elige otra tecla.</translation>
    </message>
    <message>
        <source>Ctrl+Q quits the program: choose another key.</source>
        <translation>Ctrl+Q sale del programa: elige otra tecla.</translation>
    </message>
    <message>
        <source>Ctrl+H opens the Hall of Fame: choose another key.</source>
        <translation>Ctrl+H abre los récords: elige otra tecla.</translation>
    </message>
    <message>
        <source>Shift, Ctrl and Alt are kept for the program&apos;s own keys: choose another key.</source>
        <translation>Mayús, Ctrl y Alt quedan para las teclas del programa: elige otra tecla.</translation>
    </message>
    <message>
        <source>A key is held by itself: press it without Ctrl or Alt.</source>
        <translation>Una tecla actúa sola: púlsala sin Ctrl ni Alt.</translation>
    </message>
    <message>
        <source>F1 opens How to play: choose another key.</source>
        <translation>F1 abre Cómo jugar: elige otra tecla.</translation>
    </message>
    <message>
        <source>F2 starts a game: choose another key.</source>
        <translation>F2 empieza una partida: elige otra tecla.</translation>
    </message>
    <message>
        <source>F11 switches fullscreen: choose another key.</source>
        <translation>F11 cambia la pantalla completa: elige otra tecla.</translation>
    </message>
    <message>
        <source>The Menu key opens the menu: choose another key.</source>
        <translation>La tecla Menú abre el menú: elige otra tecla.</translation>
    </message>
    <message>
        <source>Shift+F10 opens the menu: choose another key.</source>
        <translation>Mayús+F10 abre el menú: elige otra tecla.</translation>
    </message>
    <message>
        <source>Escape closes the windows: choose another key.</source>
        <translation>Esc cierra las ventanas: elige otra tecla.</translation>
    </message>
    <message>
        <source>That key cannot be told apart: choose another key.</source>
        <translation>Esa tecla no se distingue: elige otra tecla.</translation>
    </message>
    <message>
        <source>%1 is already the key of “%2”.</source>
        <translation>%1 ya es la tecla de «%2».</translation>
    </message>
    <message>
        <source>That button is not in the controller&apos;s standard layout.</source>
        <translation>Ese botón no está en la disposición habitual de un mando.</translation>
    </message>
    <message>
        <source>%1 is already the button of “%2”.</source>
        <translation>%1 ya es el botón de «%2».</translation>
    </message>
    <message>
        <source>Ctrl+I opens the Statistics: choose another key.</source>
        <translation>Ctrl+I abre las estadísticas: elige otra tecla.</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>The left stick moves and pushes down as the d-pad does.</source>
        <translation>El stick izquierdo mueve y baja como la cruceta.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press to choose the key of %1</source>
        <translation>Pulsa para elegir la tecla de %1</translation>
    </message>
    <message>
        <source>No gamepad is attached now.</source>
        <translation>No hay ningún mando conectado.</translation>
    </message>
    <message>
        <source>Gamepads attached: %1</source>
        <translation>Mandos conectados: %1</translation>
    </message>
    <message>
        <source>Gamepads cannot be read on this system.</source>
        <translation>Los mandos no se pueden leer en este sistema.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pulsa una tecla…</translation>
    </message>
    <message>
        <source>Press the key for “%1” (Escape keeps %2).</source>
        <translation>Pulsa la tecla de «%1» (Esc conserva %2).</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>Pulsa un botón…</translation>
    </message>
    <message>
        <source>Press the pad&apos;s button for “%1” (Escape keeps it, Delete leaves the action without a button).</source>
        <translation>Pulsa el botón del mando para «%1» (Esc lo conserva, Supr deja la acción sin botón).</translation>
    </message>
    <message>
        <source>The keys and buttons are back to their defaults.</source>
        <translation>Las teclas y los botones vuelven a sus valores iniciales.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>“%1”: no button</source>
        <translation>«%1»: ningún botón</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Sorry! You have lost</source>
        <translation>¡Vaya! Has perdido</translation>
    </message>
    <message>
        <source>Congratulation! You entered the hall of Fame. Please enter your name.</source>
        <translation>¡Enhorabuena! Has entrado en los récords. Escribe tu nombre.</translation>
    </message>
    <message>
        <source>Do you wish to erase the High Score record?</source>
        <translation>¿Quieres borrar los récords?</translation>
    </message>
    <message>
        <source>Reset High Score</source>
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Frutas</translation>
    </message>
    <message>
        <source>Biscuit</source>
        <translation>Galletas</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Flores</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Verduras</translation>
    </message>
    <message>
        <source>Jewelry</source>
        <translation>Joyas</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>The picture file could not be loaded:
%1</source>
        <translation>No se pudo cargar el archivo de imágenes:
%1</translation>
    </message>
    <message>
        <source>The Hall of Fame file cannot be read:
</source>
        <translation>No se puede leer el archivo de récords:
</translation>
    </message>
    <message>
        <source>It is left as it is, and this session&apos;s scores cannot be saved: they are kept until Kolpin ends.</source>
        <translation>Se deja como está, y las puntuaciones de esta sesión no se pueden guardar: se conservan hasta que se cierre Kolpin.</translation>
    </message>
    <message>
        <source>It is left as it is; the Hall of Fame is saved in %1 instead.</source>
        <translation>Se deja como está; los récords se guardan en %1.</translation>
    </message>
    <message>
        <source>The Hall of Fame cannot be saved:
</source>
        <translation>No se pueden guardar los récords:
</translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation>(ninguna carpeta)</translation>
    </message>
    <message>
        <source>This session&apos;s scores are kept until Kolpin ends.</source>
        <translation>Las puntuaciones de esta sesión se conservan hasta que se cierre Kolpin.</translation>
    </message>
    <message>
        <source>The Hall of Fame file %1 is a symbolic link that another user could have placed or changed, or one to a file that does not exist, so it is not followed.
</source>
        <translation>El archivo de récords %1 es un enlace simbólico que otro usuario pudo haber puesto o cambiado, o uno a un archivo que no existe, así que no se sigue.
</translation>
    </message>
    <message>
        <source>The Hall of Fame cannot be saved now: another copy of Kolpin is saving it and does not finish.
This session&apos;s scores are kept, and saved with the next score.</source>
        <translation>Los récords no se pueden guardar ahora: otra copia de Kolpin los está guardando y no termina.
Las puntuaciones de esta sesión se conservan y se guardan con la próxima puntuación.</translation>
    </message>
    <message>
        <source>Still Water &lt;Kolpin team&gt;</source>
        <translation>Agua en calma &lt;equipo Kolpin&gt;</translation>
    </message>
    <message>
        <source>Paper Lanterns &lt;Kolpin team&gt;</source>
        <translation>Farolillos de papel &lt;equipo Kolpin&gt;</translation>
    </message>
    <message>
        <source>Falling Petals &lt;Kolpin team&gt;</source>
        <translation>Lluvia de pétalos &lt;equipo Kolpin&gt;</translation>
    </message>
    <message>
        <source>Rising Tide &lt;Kolpin team&gt;</source>
        <translation>Marea creciente &lt;equipo Kolpin&gt;</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>cerezas</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>plátano</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uvas</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>sandía</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>pera</translation>
    </message>
    <message>
        <source>chip cookie</source>
        <translation>galleta con pepitas</translation>
    </message>
    <message>
        <source>cracker</source>
        <translation>galleta salada</translation>
    </message>
    <message>
        <source>iced heart</source>
        <translation>corazón glaseado</translation>
    </message>
    <message>
        <source>iced star</source>
        <translation>estrella glaseada</translation>
    </message>
    <message>
        <source>gingerbread man</source>
        <translation>hombre de jengibre</translation>
    </message>
    <message>
        <source>iced ring</source>
        <translation>rosquilla glaseada</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>tulipán</translation>
    </message>
    <message>
        <source>daisy</source>
        <translation>margarita</translation>
    </message>
    <message>
        <source>forget-me-not</source>
        <translation>nomeolvides</translation>
    </message>
    <message>
        <source>bluebell</source>
        <translation>campanilla</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>lily</source>
        <translation>lirio</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>zanahoria</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>berenjena</translation>
    </message>
    <message>
        <source>corn cob</source>
        <translation>mazorca</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>brócoli</translation>
    </message>
    <message>
        <source>garlic</source>
        <translation>ajo</translation>
    </message>
    <message>
        <source>ruby heart</source>
        <translation>corazón de rubí</translation>
    </message>
    <message>
        <source>topaz triangle</source>
        <translation>triángulo de topacio</translation>
    </message>
    <message>
        <source>sapphire square</source>
        <translation>cuadrado de zafiro</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>esmeralda</translation>
    </message>
    <message>
        <source>amethyst drop</source>
        <translation>gota de amatista</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>perla</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3</source>
        <translation>Siguientes: %1, %2, %3</translation>
    </message>
    <message>
        <source>Other users may change the game&apos;s folder %1: no plugin is loaded from it, and its Hall of Fame file is only read.
</source>
        <translation>Otros usuarios pueden cambiar la carpeta del juego %1: no se carga ningún complemento de ella, y su archivo de récords solo se lee.
</translation>
    </message>
    <message>
        <source>These scores could not be saved: another copy of Kolpin keeps the Hall of Fame busy. Kolpin tries once more as it ends; if that fails too, they are lost:
</source>
        <translation>Estas puntuaciones no se han podido guardar: otra copia de Kolpin mantiene ocupados los récords. Kolpin lo intenta una vez más al cerrarse; si también falla, se pierden:
</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Cadena %1</translation>
    </message>
    <message>
        <source>New personal best: a chain of %1 waves.</source>
        <translation>Nuevo récord personal: una cadena de %1 oleadas.</translation>
    </message>
    <message>
        <source>New personal best: a wave of %1 tiles.</source>
        <translation>Nuevo récord personal: una oleada de %1 fichas.</translation>
    </message>
    <message>
        <source>New personal best: stage %1.</source>
        <translation>Nuevo récord personal: fase %1.</translation>
    </message>
    <message>
        <source>The record of your games cannot be saved in %1:
</source>
        <translation>El registro de tus partidas no se puede guardar en %1:
</translation>
    </message>
    <message>
        <source>The games go on; those of this session are not recorded.</source>
        <translation>Puedes seguir jugando; las partidas de esta sesión no se registran.</translation>
    </message>
    <message>
        <source>Some lines of the record of your games %1 cannot be read and are left out of the statistics; they are kept as they are. Lines: </source>
        <translation>Algunas líneas del registro de tus partidas %1 no se pueden leer y quedan fuera de las estadísticas; se conservan tal cual. Líneas: </translation>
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
        <translation>No se puede escribir en ninguna carpeta, así que esta vez solo se guarda en memoria.</translation>
    </message>
    <message>
        <source>It is kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation>Se guarda en &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>El juego</translation>
    </message>
    <message>
        <source>A piece of three stacked tiles falls into a board ten cells wide and fifteen high. Line up three or more tiles of one kind in a row, a column or a diagonal: they flash for half a second and vanish, the tiles above fall into the gaps, and any new lines clear in a chain. The game ends when a piece comes to rest with a tile still above the board.</source>
        <translation>Una pieza de tres fichas apiladas cae en un tablero de diez casillas de ancho y quince de alto. Alinea tres o más fichas del mismo tipo en una fila, una columna o una diagonal: parpadean medio segundo y desaparecen, las fichas de encima caen a los huecos y las nuevas líneas se eliminan en cadena. La partida termina cuando una pieza se detiene con una ficha todavía por encima del tablero.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Each wave of removal scores ten times the square of the number of tiles it removes: 3 tiles %1 points, 4 tiles %2, two lines of three in one wave %3. Every wave of a chain scores by itself.</source>
        <translation>Cada oleada suma diez veces el cuadrado del número de fichas que elimina: 3 fichas %1 puntos, 4 fichas %2, dos líneas de tres en la misma oleada %3. Cada oleada de una cadena puntúa por separado.</translation>
    </message>
    <message>
        <source>Stages and the stage-clear piece</source>
        <translation>Fases y la pieza limpiadora</translation>
    </message>
    <message>
        <source>Every hundred removed tiles raise the stage; &lt;b&gt;BLOCK&lt;/b&gt; counts the tiles removed towards the next one. The piece then falls faster, and the next piece is a &lt;b&gt;stage-clear piece&lt;/b&gt; of three flashing cells: where it lands, it removes every tile of the kind it rests on, all over the board (on the floor it removes nothing). At that landing the music moves on to the next track and, with &lt;b&gt;Rolling&lt;/b&gt; ticked, the tiles change to the next picture set.</source>
        <translation>Cada cien fichas eliminadas se sube de fase; &lt;b&gt;FICHAS&lt;/b&gt; cuenta las fichas eliminadas hacia la siguiente. Entonces la pieza cae más deprisa, y la pieza siguiente es una &lt;b&gt;pieza limpiadora&lt;/b&gt; de tres casillas que parpadean: donde cae, elimina todas las fichas del tipo sobre el que se apoya, en todo el tablero (en el fondo no elimina nada). En ese momento la música pasa a la pista siguiente y, con &lt;b&gt;Variar&lt;/b&gt; marcado, las fichas cambian al siguiente juego de imágenes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start at&lt;/b&gt; chooses the board and the pace of the first stage, not the stage: every game starts at stage 1. Level 1 starts on an empty board; level n from 2 on starts with n rows of tiles, and from level 3 on the piece falls as fast as at stage n&amp;nbsp;&amp;minus;&amp;nbsp;1 of a game from level 1.</source>
        <translation>&lt;b&gt;Nivel inicial&lt;/b&gt; elige el tablero y el ritmo de la primera fase, no la fase: toda partida empieza en la fase 1. El nivel 1 empieza con el tablero vacío; a partir del 2, el nivel n empieza con n filas de fichas, y desde el nivel 3 la pieza cae tan deprisa como en la fase n&amp;nbsp;&amp;minus;&amp;nbsp;1 de una partida desde el nivel 1.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>move the piece one column</source>
        <translation>mover la pieza una columna</translation>
    </message>
    <message>
        <source>cycle the three tiles of the piece</source>
        <translation>rotar las tres fichas de la pieza</translation>
    </message>
    <message>
        <source>push the piece one row down</source>
        <translation>bajar la pieza una fila</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pausa</translation>
    </message>
    <message>
        <source>resume after a pause</source>
        <translation>reanudar tras una pausa</translation>
    </message>
    <message>
        <source>quit the game and the program</source>
        <translation>salir de la partida y del programa</translation>
    </message>
    <message>
        <source>start a game, as Start Game does</source>
        <translation>empezar una partida, como Jugar</translation>
    </message>
    <message>
        <source>quit, also during a game</source>
        <translation>salir, también durante una partida</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>esta página</translation>
    </message>
    <message>
        <source>fullscreen on or off</source>
        <translation>pantalla completa o ventana</translation>
    </message>
    <message>
        <source>Size and fullscreen</source>
        <translation>Tamaño y pantalla completa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt; in the menu draws the whole window at %1 %, or at the largest size that fits the screen. A new size takes effect at once on the start screen; chosen during a game, it waits for the game to end. &lt;b&gt;F11&lt;/b&gt; shows the game on the whole screen, as large as it fits, centred on black; &lt;b&gt;Escape&lt;/b&gt; also leaves it, except during a game. Both choices are kept for the next time.</source>
        <translation>&lt;b&gt;Tamaño&lt;/b&gt;, en el menú, dibuja toda la ventana al %1 %, o al mayor tamaño que quepa en la pantalla. Un tamaño nuevo se aplica al momento en la pantalla de inicio; si se elige durante una partida, espera a que termine. &lt;b&gt;F11&lt;/b&gt; muestra el juego en toda la pantalla, tan grande como quepa, centrado sobre negro; &lt;b&gt;Esc&lt;/b&gt; también sale de ella, salvo durante una partida. Ambas opciones se guardan para la próxima vez.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Kolpin speaks English, German, French, Spanish and Italian, and follows the language of the desktop (the LANGUAGE, LC_MESSAGES and LANG variables).</source>
        <translation>Kolpin habla inglés, alemán, francés, español e italiano, y sigue el idioma del escritorio (las variables LANGUAGE, LC_MESSAGES y LANG).</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>A score among the ten best asks for your name. &lt;b&gt;Hi Score / Pause&lt;/b&gt; shows the Hall of Fame and holds the game while its window is open, as this page does. A double-click on the stage number offers to erase it.</source>
        <translation>Una puntuación entre las diez mejores te pide tu nombre. &lt;b&gt;Récords / Pausa&lt;/b&gt; muestra los récords y detiene la partida mientras su ventana está abierta, igual que esta página. Un doble clic en el número de fase permite borrar los récords.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Music #%1: %2</source>
        <translation>Música n.º %1: %2</translation>
    </message>
    <message>
        <source>A falling-block puzzle game.</source>
        <translation>Un juego de puzle de bloques que caen.</translation>
    </message>
    <message>
        <source>Code, pictures and music under the MIT licence.</source>
        <translation>Código, imágenes y música con licencia MIT.</translation>
    </message>
    <message>
        <source>Pictures: drawn by Kolpin&apos;s own generator, from vector shapes made for the game by the Kolpin developers.</source>
        <translation>Imágenes: dibujadas por el generador propio de Kolpin, a partir de formas vectoriales creadas para el juego por los desarrolladores de Kolpin.</translation>
    </message>
    <message>
        <source>Music: four original pieces by the Kolpin team, played through FluidSynth with the system&apos;s General MIDI soundfont.</source>
        <translation>Música: cuatro piezas originales del equipo de Kolpin, tocadas con FluidSynth y el banco de sonidos General MIDI del sistema.</translation>
    </message>
    <message>
        <source>music on or off (the sound effects stay as they are)</source>
        <translation>activar o quitar la música (los efectos de sonido no cambian)</translation>
    </message>
    <message>
        <source>Keys act while they are held; a held key repeats every eighth turn of the game. A right click on the window opens the menu: music, volume, music during a pause, sound effects, pause when away, size, fullscreen, this page and About.</source>
        <translation>Las teclas actúan mientras se mantienen pulsadas; una tecla mantenida se repite cada ocho turnos del juego. Un clic derecho en la ventana abre el menú: música, volumen, música durante la pausa, efectos de sonido, pausa al ausentarse, tamaño, pantalla completa, esta página y Acerca de.</translation>
    </message>
    <message>
        <source>While &lt;b&gt;Pause when away&lt;/b&gt; is ticked (it is at first), a game pauses when another program takes the keyboard, and its music fades out until &lt;b&gt;Enter&lt;/b&gt; resumes it. While &lt;b&gt;Music plays on when P pauses&lt;/b&gt; is ticked (it is at first), the music plays on while &lt;b&gt;P&lt;/b&gt; pauses the game.</source>
        <translation>Mientras &lt;b&gt;Pausa al ausentarse&lt;/b&gt; esté marcado (lo está al principio), la partida se pausa cuando otro programa toma el teclado, y su música se desvanece hasta que &lt;b&gt;Intro&lt;/b&gt; la reanuda. Mientras &lt;b&gt;Música sigue al pausar con P&lt;/b&gt; esté marcado (lo está al principio), la música sigue sonando mientras &lt;b&gt;P&lt;/b&gt; pausa la partida.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Sound effects&lt;/b&gt; ticked (it is at first), short sounds mark %1.</source>
        <translation>Con &lt;b&gt;Efectos de sonido&lt;/b&gt; marcado (lo está al principio), sonidos breves acompañan %1.</translation>
    </message>
    <message>
        <source>a piece landing</source>
        <translation>la caída de una pieza</translation>
    </message>
    <message>
        <source>each wave of tiles removed (louder for more tiles, higher for each further wave of a chain)</source>
        <translation>cada oleada de fichas eliminadas (más fuerte cuantas más fichas, más agudo en cada oleada siguiente de una cadena)</translation>
    </message>
    <message>
        <source>the stage rising</source>
        <translation>la subida de fase</translation>
    </message>
    <message>
        <source>the stage-clear sweep</source>
        <translation>la limpieza</translation>
    </message>
    <message>
        <source>the game lost</source>
        <translation>la partida perdida</translation>
    </message>
    <message>
        <source>a name entered into the Hall of Fame</source>
        <translation>un nombre que entra en los récords</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>The music, volume, pause, sound, size and fullscreen settings are kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation>Los ajustes de música, volumen, pausa, sonido, tamaño y pantalla completa se guardan en &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>the Hall of Fame, as Hi Score / Pause does</source>
        <translation>los récords, como «Récords / Pausa»</translation>
    </message>
    <message>
        <source>the menu</source>
        <translation>el menú</translation>
    </message>
    <message>
        <source>&lt;b&gt;Controls&lt;/b&gt; in the menu lets you choose the keys of the game, and the buttons of a gamepad. A gamepad works as soon as it is plugged in: the d-pad or the left stick moves the piece and pushes it down, the south button (A) cycles the tiles, Start pauses and resumes. On the start screen the quit key ends the program.</source>
        <translation>&lt;b&gt;Controles&lt;/b&gt; en el menú permite elegir las teclas del juego, y los botones de un mando. Un mando funciona en cuanto se conecta: la cruceta o el stick izquierdo mueve la pieza y la baja, el botón inferior (A) rota las fichas, Start pausa y sigue. En la pantalla de inicio la tecla de salir cierra el programa.</translation>
    </message>
    <message>
        <source>A game kept for later</source>
        <translation>Una partida guardada para más tarde</translation>
    </message>
    <message>
        <source>While &lt;b&gt;Keep a game when Kolpin closes&lt;/b&gt; is ticked (it is at first), a game that ends without being lost (the window closed, &lt;b&gt;Q&lt;/b&gt;, &lt;b&gt;Ctrl+Q&lt;/b&gt;, a logout or a shutdown) is kept, and the next start shows it as it stood, paused. &lt;b&gt;Enter&lt;/b&gt; carries it on; &lt;b&gt;Start Game&lt;/b&gt; or &lt;b&gt;Ctrl+N&lt;/b&gt; begins a new game instead, and the kept one is gone. A kept game comes back once.</source>
        <translation>Mientras &lt;b&gt;Guardar la partida al cerrar Kolpin&lt;/b&gt; esté marcado (lo está al principio), una partida que termina sin perderse (la ventana cerrada, &lt;b&gt;Q&lt;/b&gt;, &lt;b&gt;Ctrl+Q&lt;/b&gt;, al cerrar la sesión o apagar el equipo) se guarda, y el siguiente inicio la muestra tal como estaba, en pausa. &lt;b&gt;Intro&lt;/b&gt; la continúa; &lt;b&gt;Jugar&lt;/b&gt; o &lt;b&gt;Ctrl+N&lt;/b&gt; empieza en su lugar una partida nueva, y la guardada se descarta. Una partida guardada solo vuelve una vez.</translation>
    </message>
    <message>
        <source>the Statistics window</source>
        <translation>la ventana de estadísticas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Every game that ends, lost or quit, adds a line to the record of your games: its date, start level, picture set, Rolling, score, stage, tiles removed, pieces landed, longest chain, biggest wave, stage-clear sweeps and their tiles, and the time played without pauses. It is kept in &lt;tt&gt;%1&lt;/tt&gt;, a text file with a header line that any spreadsheet opens; the last 3000 games are kept line by line, older ones are added up per start level. &lt;b&gt;Statistics (Ctrl+I)&lt;/b&gt; in the menu shows the totals, your bests at each start level and a chart of the scores of your last 100 games, with your best score and the Hall of Fame&apos;s lowest marked. While a chain runs, its wave count shows over the top of the board (&lt;b&gt;Show chains&lt;/b&gt; in the menu), and a lost game that beat your longest chain, biggest wave or highest stage at its start level says so.</source>
        <translation>Cada partida que termina, perdida o abandonada, añade una línea al registro de tus partidas: la fecha, el nivel inicial, el juego de imágenes, Variar, los puntos, la fase, las fichas eliminadas, las piezas colocadas, la cadena más larga, la oleada más grande, las piezas limpiadoras y sus fichas, y el tiempo de juego sin pausas. Se guarda en &lt;tt&gt;%1&lt;/tt&gt;, un archivo de texto con una línea de cabecera que abre cualquier hoja de cálculo; las últimas 3000 partidas se guardan línea a línea y las más antiguas se suman por nivel inicial. &lt;b&gt;Estadísticas (Ctrl+I)&lt;/b&gt; en el menú muestra los totales, tus récords en cada nivel inicial y un gráfico de los puntos de tus últimas 100 partidas, con tu mejor puntuación y la más baja del cuadro de honor marcadas. Mientras dura una cadena, su número de oleadas aparece en la parte superior del tablero (&lt;b&gt;Mostrar cadenas&lt;/b&gt; en el menú), y una partida perdida que ha superado tu cadena más larga, tu oleada más grande o tu fase más alta en su nivel inicial te lo dice.</translation>
    </message>
</context>
<context>
    <name>Hi_Frm</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>SPECIAL CREDIT</source>
        <translation>AGRADECIMIENTOS</translation>
    </message>
    <message>
        <source>Music #%1: </source>
        <translation>Música n.º %1: </translation>
    </message>
</context>
<context>
    <name>Main_Form</name>
    <message>
        <source>SCORE</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>FASE</translation>
    </message>
    <message>
        <source>BLOCK</source>
        <translation>FICHAS</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>Variar</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Start at :</source>
        <translation>Nivel inicial:</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Hi Score / Pause</source>
        <translation>Récords / Pausa</translation>
    </message>
    <message>
        <source>Kolpin Ver %1  by the Kolpin developers</source>
        <translation>Kolpin %1 – equipo de Kolpin</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Starts a game. Keys: Ctrl+N or F2</source>
        <translation>Empieza una partida. Teclas: Ctrl+N o F2</translation>
    </message>
    <message>
        <source>Shows the Hall of Fame and holds a running game. Key: Ctrl+H</source>
        <translation>Muestra los récords y detiene la partida en curso. Tecla: Ctrl+H</translation>
    </message>
    <message>
        <source>Kolpin logo</source>
        <translation>Logotipo de Kolpin</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está incompleto</translation>
    </message>
    <message>
        <source>the file holds no kept game</source>
        <translation>el archivo no contiene ninguna partida guardada</translation>
    </message>
    <message>
        <source>a newer version of Kolpin kept it</source>
        <translation>la guardó una versión más reciente de Kolpin</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>The game kept in %1 cannot be carried on: %2. It has been moved to %3.</source>
        <translation>La partida guardada en %1 no se puede continuar: %2. El archivo se ha movido a %3.</translation>
    </message>
    <message>
        <source>The game kept in %1 cannot be carried on: %2.</source>
        <translation>La partida guardada en %1 no se puede continuar: %2.</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>The settings file was unreadable or too large and is read as the defaults: %1</source>
        <translation>El archivo de ajustes no se podía leer o era demasiado grande y se usan los valores por defecto: %1</translation>
    </message>
    <message>
        <source>Music is off: %1</source>
        <translation>La música está desactivada: %1</translation>
    </message>
    <message>
        <source>Music is off: no soundfont found</source>
        <translation>La música está desactivada: no se encontró ningún banco de sonidos</translation>
    </message>
    <message>
        <source>Sound effects are off: %1</source>
        <translation>Los efectos de sonido están desactivados: %1</translation>
    </message>
    <message>
        <source>A gamepad is plugged in but cannot be read: %1</source>
        <translation>Hay un mando conectado, pero no se puede leer: %1</translation>
    </message>
    <message>
        <source>Gamepads are not read: %1 is no device node</source>
        <translation>Los mandos no se leen: %1 no es un archivo de dispositivo</translation>
    </message>
    <message>
        <source>A sound effect is not played: %1</source>
        <translation>Un efecto de sonido no se reproduce: %1</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Hall of Fame (Ctrl+H)</source>
        <translation>Récords (Ctrl+H)</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>&amp;Controles…</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Start game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Music (M)</source>
        <translation>Música (M)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Pause when away</source>
        <translation>Pausa al ausentarse</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Cómo jugar (F1)</translation>
    </message>
    <message>
        <source>About Kolpin</source>
        <translation>Acerca de Kolpin</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Fullscreen (F11)</source>
        <translation>Pantalla completa (F11)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Music plays on when P pauses</source>
        <translation>Música sigue al pausar con P</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Music (%1)</source>
        <translation>Música (%1)</translation>
    </message>
    <message>
        <source>Keep a game when Kolpin closes</source>
        <translation>Guardar la partida al cerrar Kolpin</translation>
    </message>
    <message>
        <source>Show chains</source>
        <translation>Mostrar cadenas</translation>
    </message>
    <message>
        <source>Statistics (Ctrl+I)</source>
        <translation>Estadísticas (Ctrl+I)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Scores of the last games</source>
        <translation>Puntos de las últimas partidas</translation>
    </message>
    <message numerus="yes">
        <source>Scores of the last %n games</source>
        <translation>
            <numerusform>Puntos de la última partida</numerusform>
            <numerusform>Puntos de las últimas %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Oldest first: %1. Best score: %2. Lowest score in the Hall of Fame: %3.</source>
        <translation>De la más antigua a la más reciente: %1. Mejor puntuación: %2. Puntuación más baja del cuadro de honor: %3.</translation>
    </message>
    <message>
        <source>oldest</source>
        <translation>más antigua</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>más reciente</translation>
    </message>
    <message>
        <source>Hall of Fame, lowest: %1</source>
        <translation>Cuadro de honor, último puesto: %1</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Récord: %1</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Todavía no se ha registrado ninguna partida.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings cannot be saved: %1. Your choices last until Kolpin ends.</source>
        <translation>No se pueden guardar los ajustes: %1. Tus opciones duran hasta que se cierre Kolpin.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>no se puede escribir en %1</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>no se puede reemplazar %1</translation>
    </message>
</context>
<context>
    <name>StartHint</name>
    <message>
        <source>Right-click: menu  ·  F1: how to play  ·  Ctrl+N: start</source>
        <translation>Clic derecho: menú  ·  F1: cómo jugar  ·  Ctrl+N: jugar</translation>
    </message>
    <message>
        <source>The new size is taken when this game ends.</source>
        <translation>El nuevo tamaño se aplica al terminar esta partida.</translation>
    </message>
    <message>
        <source>%1: carry on the kept game  ·  Start Game or Ctrl+N: a new game</source>
        <translation>%1: continuar la partida guardada  ·  Jugar o Ctrl+N: partida nueva</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Partidas:</translation>
    </message>
    <message>
        <source>Time played:</source>
        <translation>Tiempo de juego:</translation>
    </message>
    <message>
        <source>Tiles removed:</source>
        <translation>Fichas eliminadas:</translation>
    </message>
    <message>
        <source>Pieces landed:</source>
        <translation>Piezas colocadas:</translation>
    </message>
    <message>
        <source>Stage-clear sweeps:</source>
        <translation>Piezas limpiadoras:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Mejor puntuación:</translation>
    </message>
    <message>
        <source>Personal bests by start level</source>
        <translation>Récords personales por nivel inicial</translation>
    </message>
    <message>
        <source>Start level</source>
        <translation>Nivel inicial</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Longest chain</source>
        <translation>Cadena más larga</translation>
    </message>
    <message>
        <source>Biggest wave</source>
        <translation>Oleada más grande</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Todavía no se ha registrado ninguna partida.</translation>
    </message>
    <message>
        <source>The record is kept in %1</source>
        <translation>El registro se guarda en %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
