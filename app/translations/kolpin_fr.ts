<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <translation>%1 : %2
</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Ctrl+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Shift+%1</source>
        <translation>Maj+%1</translation>
    </message>
    <message>
        <source>the Menu key</source>
        <translation>la touche Menu</translation>
    </message>
    <message>
        <source>Kolpin, a falling-block puzzle game.
</source>
        <translation>Kolpin, un jeu de réflexion à blocs qui tombent.
</translation>
    </message>
    <message>
        <source>Options:
  --help       show this help and exit
  --version    show the version and exit
  --no-music   start with the music off (the kept setting stays as it is)
</source>
        <translation>Options :
  --help       afficher cette aide et quitter
  --version    afficher la version et quitter
  --no-music   démarrer sans musique (le réglage enregistré reste tel quel)
</translation>
    </message>
    <message>
        <source>The game speaks English, German, French, Spanish and Italian, as the
desktop&apos;s language gives it (LANGUAGE, LC_MESSAGES, LANG).
</source>
        <translation>Le jeu parle anglais, allemand, français, espagnol et italien, selon la
langue du bureau (LANGUAGE, LC_MESSAGES, LANG).
</translation>
    </message>
    <message>
        <source>Start at chooses the board and the pace a game begins with, not its stage:
every game starts at stage 1, and every hundred removed tiles raise the
stage. Level 1 starts on an empty board, level n with n rows of tiles, and
from level 3 on the piece falls as fast as at stage n - 1 from level 1.
</source>
        <translation>Départ choisit le plateau et la vitesse du début de partie, pas l&apos;étape :
toute partie commence à l&apos;étape 1, et toutes les cent tuiles effacées on passe
à l&apos;étape suivante. Le niveau 1 part d&apos;un plateau vide, le niveau n de n
rangées de tuiles, et dès le niveau 3 la pièce tombe aussi vite qu&apos;à l&apos;étape
n - 1 depuis le niveau 1.
</translation>
    </message>
    <message>
        <source>The Hall of Fame, HoF.dat, is kept in the program&apos;s folder when it can be
written; an installed game, or a copy whose folder cannot be written, keeps
it in $XDG_DATA_HOME/kolpin (by default ~/.local/share/kolpin).
</source>
        <translation>Les meilleurs scores, HoF.dat, sont conservés dans le dossier du programme s&apos;il
est accessible en écriture ; un jeu installé, ou une copie dans un dossier en
lecture seule, les garde dans $XDG_DATA_HOME/kolpin (par défaut
~/.local/share/kolpin).
</translation>
    </message>
    <message>
        <source>kolpin: &apos;%1&apos; takes no other argument
</source>
        <translation>kolpin : &apos;%1&apos; ne prend pas d&apos;autre argument
</translation>
    </message>
    <message>
        <source>kolpin: unknown argument &apos;%1&apos;
</source>
        <translation>kolpin : argument inconnu &apos;%1&apos;
</translation>
    </message>
    <message>
        <source>Usage: kolpin [--help | --version | --no-music]
</source>
        <translation>Usage : kolpin [--help | --version | --no-music]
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
        <translation>Touches en jeu : %{move_left} et %{move_right} déplacent la pièce, %{cycle} fait tourner ses tuiles,
%{push_down} la descend, %{pause} met en pause, %{resume} reprend, %{quit} quitte (aussi sur l&apos;écran
d&apos;accueil).
Touches à tout moment : %{music} active ou coupe la musique, %{start_game} lance une
partie (depuis l&apos;écran d&apos;accueil), %{show_hall_of_fame} les meilleurs scores, %{quit_program} quitte,
%{show_help} comment jouer, %{switch_fullscreen} plein écran (%{leave_fullscreen} en sort sur l&apos;écran d&apos;accueil). Un
clic droit sur la fenêtre, %{open_menu} ouvre le menu : musique,
volume, pause en cas d&apos;absence, taille (%{sizes} %, ou adaptée à
l&apos;écran), plein écran, commandes (les touches et les boutons de la manette),
les meilleurs scores, comment jouer, à propos.
Une manette fonctionne dès qu&apos;elle est branchée : la croix ou le stick gauche
déplace et descend, le bouton du bas (A) fait tourner, Start met en pause et
reprend.
</translation>
    </message>
    <message>
        <source>A game pauses when another program takes the focus (%{resume} resumes); the
menu turns that off. The settings are kept in $XDG_CONFIG_HOME/kolpin/kolpin.ini
(by default ~/.config/kolpin/kolpin.ini).
</source>
        <translation>Une partie se met en pause quand un autre programme prend le focus (%{resume}
reprend) ; le menu permet de le désactiver. Les réglages sont enregistrés dans
$XDG_CONFIG_HOME/kolpin/kolpin.ini (par défaut ~/.config/kolpin/kolpin.ini).
</translation>
    </message>
    <message>
        <source>Every game that ends adds a line to the record of your games,
$XDG_DATA_HOME/kolpin/games.csv (by default ~/.local/share/kolpin/games.csv),
a text file with a header line. %{show_statistics} or Statistics in the menu shows its
totals, the bests at each start level and a chart of the last 100 scores.
</source>
        <translation>Chaque partie terminée ajoute une ligne à l&apos;historique de vos parties,
$XDG_DATA_HOME/kolpin/games.csv (par défaut ~/.local/share/kolpin/games.csv),
un fichier texte avec une ligne d&apos;en-tête. %{show_statistics} ou Statistiques dans le menu
en montre les totaux, les records de chaque niveau de départ et les 100
derniers scores.
</translation>
    </message>
</context>
<context>
    <name>ControlTexts</name>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Cycle the tiles</source>
        <translation>Tourner les tuiles</translation>
    </message>
    <message>
        <source>Push down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Music on or off</source>
        <translation>Activer/couper la musique</translation>
    </message>
    <message>
        <source>Pause and resume</source>
        <translation>Pause et reprise</translation>
    </message>
    <message>
        <source>A (south)</source>
        <translation>A (bas)</translation>
    </message>
    <message>
        <source>B (east)</source>
        <translation>B (droite)</translation>
    </message>
    <message>
        <source>X (west)</source>
        <translation>X (gauche)</translation>
    </message>
    <message>
        <source>Y (north)</source>
        <translation>Y (haut)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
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
        <translation>Stick gauche enfoncé</translation>
    </message>
    <message>
        <source>Right stick press</source>
        <translation>Stick droit enfoncé</translation>
    </message>
    <message>
        <source>Left shoulder</source>
        <translation>Gâchette haute gauche</translation>
    </message>
    <message>
        <source>Right shoulder</source>
        <translation>Gâchette haute droite</translation>
    </message>
    <message>
        <source>D-pad up</source>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>D-pad down</source>
        <translation>Croix bas</translation>
    </message>
    <message>
        <source>D-pad left</source>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>D-pad right</source>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Ctrl+N starts a game: choose another key.</source>
        <translation>Ctrl+N lance une partie : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>Ctrl+Q quits the program: choose another key.</source>
        <translation>Ctrl+Q quitte le programme : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>Ctrl+H opens the Hall of Fame: choose another key.</source>
        <translation>Ctrl+H ouvre les meilleurs scores : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>Shift, Ctrl and Alt are kept for the program&apos;s own keys: choose another key.</source>
        <translation>Maj, Ctrl et Alt sont réservées aux touches du programme : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>A key is held by itself: press it without Ctrl or Alt.</source>
        <translation>Une touche s&apos;utilise seule : appuyez dessus sans Ctrl ni Alt.</translation>
    </message>
    <message>
        <source>F1 opens How to play: choose another key.</source>
        <translation>F1 ouvre Comment jouer : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>F2 starts a game: choose another key.</source>
        <translation>F2 lance une partie : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>F11 switches fullscreen: choose another key.</source>
        <translation>F11 bascule le plein écran : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>The Menu key opens the menu: choose another key.</source>
        <translation>La touche Menu ouvre le menu : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>Shift+F10 opens the menu: choose another key.</source>
        <translation>Maj+F10 ouvre le menu : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>Escape closes the windows: choose another key.</source>
        <translation>Échap ferme les fenêtres : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>That key cannot be told apart: choose another key.</source>
        <translation>Cette touche ne se distingue pas : choisissez une autre touche.</translation>
    </message>
    <message>
        <source>%1 is already the key of “%2”.</source>
        <translation>%1 est déjà la touche de « %2 ».</translation>
    </message>
    <message>
        <source>That button is not in the controller&apos;s standard layout.</source>
        <translation>Ce bouton n&apos;est pas dans la disposition habituelle d&apos;une manette.</translation>
    </message>
    <message>
        <source>%1 is already the button of “%2”.</source>
        <translation>%1 est déjà le bouton de « %2 ».</translation>
    </message>
    <message>
        <source>Ctrl+I opens the Statistics: choose another key.</source>
        <translation>Ctrl+I ouvre les statistiques : choisissez une autre touche.</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>The left stick moves and pushes down as the d-pad does.</source>
        <translation>Le stick gauche déplace et descend comme la croix.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Press to choose the key of %1</source>
        <translation>Appuyez pour choisir la touche de %1</translation>
    </message>
    <message>
        <source>No gamepad is attached now.</source>
        <translation>Aucune manette n&apos;est branchée.</translation>
    </message>
    <message>
        <source>Gamepads attached: %1</source>
        <translation>Manettes branchées : %1</translation>
    </message>
    <message>
        <source>Gamepads cannot be read on this system.</source>
        <translation>Les manettes ne peuvent pas être lues sur ce système.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>Press the key for “%1” (Escape keeps %2).</source>
        <translation>Appuyez sur la touche de « %1 » (Échap garde %2).</translation>
    </message>
    <message>
        <source>Press a button…</source>
        <translation>Appuyez sur un bouton…</translation>
    </message>
    <message>
        <source>Press the pad&apos;s button for “%1” (Escape keeps it, Delete leaves the action without a button).</source>
        <translation>Appuyez sur le bouton de la manette pour « %1 » (Échap le garde, Suppr laisse l&apos;action sans bouton).</translation>
    </message>
    <message>
        <source>The keys and buttons are back to their defaults.</source>
        <translation>Les touches et les boutons sont revenus à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>“%1”: no button</source>
        <translation>« %1 » : aucun bouton</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Sorry! You have lost</source>
        <translation>Dommage&#xa0;! Vous avez perdu</translation>
    </message>
    <message>
        <source>Congratulation! You entered the hall of Fame. Please enter your name.</source>
        <translation>Bravo&#xa0;! Vous entrez au tableau des meilleurs scores. Saisissez votre nom.</translation>
    </message>
    <message>
        <source>Do you wish to erase the High Score record?</source>
        <translation>Voulez-vous effacer les meilleurs scores&#xa0;?</translation>
    </message>
    <message>
        <source>Reset High Score</source>
        <translation>Effacer les scores</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation>Fruits</translation>
    </message>
    <message>
        <source>Biscuit</source>
        <translation>Biscuits</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation>Légumes</translation>
    </message>
    <message>
        <source>Jewelry</source>
        <translation>Bijoux</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>The picture file could not be loaded:
%1</source>
        <translation>Impossible de charger le fichier d&apos;images&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The Hall of Fame file cannot be read:
</source>
        <translation>Le fichier des meilleurs scores est illisible&#xa0;:
</translation>
    </message>
    <message>
        <source>It is left as it is, and this session&apos;s scores cannot be saved: they are kept until Kolpin ends.</source>
        <translation>Il reste tel quel, et les scores de cette session ne peuvent pas être enregistrés&#xa0;: ils sont conservés jusqu&apos;à la fermeture de Kolpin.</translation>
    </message>
    <message>
        <source>It is left as it is; the Hall of Fame is saved in %1 instead.</source>
        <translation>Il reste tel quel&#xa0;; les meilleurs scores sont enregistrés dans %1 à la place.</translation>
    </message>
    <message>
        <source>The Hall of Fame cannot be saved:
</source>
        <translation>Impossible d&apos;enregistrer les meilleurs scores&#xa0;:
</translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation>(aucun dossier)</translation>
    </message>
    <message>
        <source>This session&apos;s scores are kept until Kolpin ends.</source>
        <translation>Les scores de cette session sont conservés jusqu&apos;à la fermeture de Kolpin.</translation>
    </message>
    <message>
        <source>The Hall of Fame file %1 is a symbolic link that another user could have placed or changed, or one to a file that does not exist, so it is not followed.
</source>
        <translation>Le fichier des meilleurs scores %1 est un lien symbolique qu&apos;un autre utilisateur a pu placer ou modifier, ou un lien vers un fichier qui n&apos;existe pas : il n&apos;est donc pas suivi.
</translation>
    </message>
    <message>
        <source>The Hall of Fame cannot be saved now: another copy of Kolpin is saving it and does not finish.
This session&apos;s scores are kept, and saved with the next score.</source>
        <translation>Les meilleurs scores ne peuvent pas être enregistrés maintenant : une autre copie de Kolpin les enregistre et ne termine pas.
Les scores de cette session sont conservés et enregistrés avec le prochain score.</translation>
    </message>
    <message>
        <source>Still Water &lt;Kolpin team&gt;</source>
        <translation>Eau dormante &lt;équipe Kolpin&gt;</translation>
    </message>
    <message>
        <source>Paper Lanterns &lt;Kolpin team&gt;</source>
        <translation>Lanternes de papier &lt;équipe Kolpin&gt;</translation>
    </message>
    <message>
        <source>Falling Petals &lt;Kolpin team&gt;</source>
        <translation>Pluie de pétales &lt;équipe Kolpin&gt;</translation>
    </message>
    <message>
        <source>Rising Tide &lt;Kolpin team&gt;</source>
        <translation>Marée montante &lt;équipe Kolpin&gt;</translation>
    </message>
    <message>
        <source>No Name</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>cherries</source>
        <translation>cerises</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banane</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>raisin</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>pastèque</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>poire</translation>
    </message>
    <message>
        <source>chip cookie</source>
        <translation>cookie</translation>
    </message>
    <message>
        <source>cracker</source>
        <translation>biscuit salé</translation>
    </message>
    <message>
        <source>iced heart</source>
        <translation>cœur glacé</translation>
    </message>
    <message>
        <source>iced star</source>
        <translation>étoile glacée</translation>
    </message>
    <message>
        <source>gingerbread man</source>
        <translation>bonhomme en pain d&apos;épice</translation>
    </message>
    <message>
        <source>iced ring</source>
        <translation>anneau glacé</translation>
    </message>
    <message>
        <source>tulip</source>
        <translation>tulipe</translation>
    </message>
    <message>
        <source>daisy</source>
        <translation>marguerite</translation>
    </message>
    <message>
        <source>forget-me-not</source>
        <translation>myosotis</translation>
    </message>
    <message>
        <source>bluebell</source>
        <translation>jacinthe des bois</translation>
    </message>
    <message>
        <source>rose</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>lily</source>
        <translation>lys</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomate</translation>
    </message>
    <message>
        <source>carrot</source>
        <translation>carotte</translation>
    </message>
    <message>
        <source>aubergine</source>
        <translation>aubergine</translation>
    </message>
    <message>
        <source>corn cob</source>
        <translation>épi de maïs</translation>
    </message>
    <message>
        <source>broccoli</source>
        <translation>brocoli</translation>
    </message>
    <message>
        <source>garlic</source>
        <translation>ail</translation>
    </message>
    <message>
        <source>ruby heart</source>
        <translation>cœur de rubis</translation>
    </message>
    <message>
        <source>topaz triangle</source>
        <translation>triangle de topaze</translation>
    </message>
    <message>
        <source>sapphire square</source>
        <translation>carré de saphir</translation>
    </message>
    <message>
        <source>emerald</source>
        <translation>émeraude</translation>
    </message>
    <message>
        <source>amethyst drop</source>
        <translation>goutte d&apos;améthyste</translation>
    </message>
    <message>
        <source>pearl</source>
        <translation>perle</translation>
    </message>
    <message>
        <source>Next: %1, %2, %3</source>
        <translation>Suivantes&#xa0;: %1, %2, %3</translation>
    </message>
    <message>
        <source>Other users may change the game&apos;s folder %1: no plugin is loaded from it, and its Hall of Fame file is only read.
</source>
        <translation>D&apos;autres utilisateurs peuvent modifier le dossier du jeu %1 : aucun module n&apos;y est chargé, et son fichier des meilleurs scores est seulement lu.
</translation>
    </message>
    <message>
        <source>These scores could not be saved: another copy of Kolpin keeps the Hall of Fame busy. Kolpin tries once more as it ends; if that fails too, they are lost:
</source>
        <translation>Ces scores n&apos;ont pas pu être enregistrés : une autre copie de Kolpin occupe les meilleurs scores. Kolpin réessaie en se fermant ; si cela échoue aussi, ils sont perdus :
</translation>
    </message>
    <message>
        <source>Chain %1</source>
        <translation>Chaîne %1</translation>
    </message>
    <message>
        <source>New personal best: a chain of %1 waves.</source>
        <translation>Nouveau record personnel : une chaîne de %1 vagues.</translation>
    </message>
    <message>
        <source>New personal best: a wave of %1 tiles.</source>
        <translation>Nouveau record personnel : une vague de %1 tuiles.</translation>
    </message>
    <message>
        <source>New personal best: stage %1.</source>
        <translation>Nouveau record personnel : étape %1.</translation>
    </message>
    <message>
        <source>The record of your games cannot be saved in %1:
</source>
        <translation>L&apos;historique de vos parties ne peut pas être enregistré dans %1 :
</translation>
    </message>
    <message>
        <source>The games go on; those of this session are not recorded.</source>
        <translation>Le jeu continue ; les parties de cette session ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Some lines of the record of your games %1 cannot be read and are left out of the statistics; they are kept as they are. Lines: </source>
        <translation>Certaines lignes de l&apos;historique de vos parties %1 sont illisibles et ne comptent pas dans les statistiques ; elles sont conservées telles quelles. Lignes : </translation>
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
        <translation>Aucun dossier n&apos;est accessible en écriture&#xa0;: cette fois, ils sont conservés seulement en mémoire.</translation>
    </message>
    <message>
        <source>It is kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation>Ils sont enregistrés dans &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>The game</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>A piece of three stacked tiles falls into a board ten cells wide and fifteen high. Line up three or more tiles of one kind in a row, a column or a diagonal: they flash for half a second and vanish, the tiles above fall into the gaps, and any new lines clear in a chain. The game ends when a piece comes to rest with a tile still above the board.</source>
        <translation>Une pièce de trois tuiles empilées tombe dans un plateau de dix cases de large sur quinze de haut. Alignez au moins trois tuiles d&apos;une même sorte en ligne, en colonne ou en diagonale&#xa0;: elles clignotent une demi-seconde et disparaissent, les tuiles du dessus tombent dans les vides, et les nouveaux alignements s&apos;effacent en chaîne. La partie se termine quand une pièce s&apos;immobilise avec une tuile encore au-dessus du plateau.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Les points</translation>
    </message>
    <message>
        <source>Each wave of removal scores ten times the square of the number of tiles it removes: 3 tiles %1 points, 4 tiles %2, two lines of three in one wave %3. Every wave of a chain scores by itself.</source>
        <translation>Chaque vague rapporte dix fois le carré du nombre de tuiles qu&apos;elle efface&#xa0;: 3 tuiles %1 points, 4 tuiles %2, deux alignements de trois dans la même vague %3. Chaque vague d&apos;une chaîne compte séparément.</translation>
    </message>
    <message>
        <source>Stages and the stage-clear piece</source>
        <translation>Les étapes et la pièce de nettoyage</translation>
    </message>
    <message>
        <source>Every hundred removed tiles raise the stage; &lt;b&gt;BLOCK&lt;/b&gt; counts the tiles removed towards the next one. The piece then falls faster, and the next piece is a &lt;b&gt;stage-clear piece&lt;/b&gt; of three flashing cells: where it lands, it removes every tile of the kind it rests on, all over the board (on the floor it removes nothing). At that landing the music moves on to the next track and, with &lt;b&gt;Rolling&lt;/b&gt; ticked, the tiles change to the next picture set.</source>
        <translation>Toutes les cent tuiles effacées, on passe à l&apos;étape suivante&#xa0;; &lt;b&gt;TUILES&lt;/b&gt; compte les tuiles effacées en vue de la prochaine. La pièce tombe alors plus vite, et la pièce suivante est une &lt;b&gt;pièce de nettoyage&lt;/b&gt; de trois cases clignotantes&#xa0;: là où elle se pose, elle efface toutes les tuiles du même type que celle sur laquelle elle repose, sur tout le plateau (posée au fond, elle n&apos;efface rien). À cet instant, la musique passe au morceau suivant et, si &lt;b&gt;Varier&lt;/b&gt; est coché, les tuiles prennent le jeu d&apos;images suivant.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start at&lt;/b&gt; chooses the board and the pace of the first stage, not the stage: every game starts at stage 1. Level 1 starts on an empty board; level n from 2 on starts with n rows of tiles, and from level 3 on the piece falls as fast as at stage n&amp;nbsp;&amp;minus;&amp;nbsp;1 of a game from level 1.</source>
        <translation>&lt;b&gt;Départ&lt;/b&gt; choisit le plateau et la vitesse de la première étape, pas l&apos;étape&#xa0;: toute partie commence à l&apos;étape 1. Le niveau 1 part d&apos;un plateau vide&#xa0;; à partir du niveau 2, le niveau n commence avec n rangées de tuiles, et dès le niveau 3 la pièce tombe aussi vite qu&apos;à l&apos;étape n&amp;nbsp;&amp;minus;&amp;nbsp;1 d&apos;une partie commencée au niveau 1.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Les touches</translation>
    </message>
    <message>
        <source>move the piece one column</source>
        <translation>déplacer la pièce d&apos;une colonne</translation>
    </message>
    <message>
        <source>cycle the three tiles of the piece</source>
        <translation>faire tourner les trois tuiles de la pièce</translation>
    </message>
    <message>
        <source>push the piece one row down</source>
        <translation>descendre la pièce d&apos;une rangée</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>resume after a pause</source>
        <translation>reprendre après une pause</translation>
    </message>
    <message>
        <source>quit the game and the program</source>
        <translation>quitter la partie et le programme</translation>
    </message>
    <message>
        <source>start a game, as Start Game does</source>
        <translation>lancer une partie, comme Jouer</translation>
    </message>
    <message>
        <source>quit, also during a game</source>
        <translation>quitter, même pendant une partie</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>cette page</translation>
    </message>
    <message>
        <source>fullscreen on or off</source>
        <translation>plein écran ou fenêtre</translation>
    </message>
    <message>
        <source>Size and fullscreen</source>
        <translation>Taille et plein écran</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt; in the menu draws the whole window at %1 %, or at the largest size that fits the screen. A new size takes effect at once on the start screen; chosen during a game, it waits for the game to end. &lt;b&gt;F11&lt;/b&gt; shows the game on the whole screen, as large as it fits, centred on black; &lt;b&gt;Escape&lt;/b&gt; also leaves it, except during a game. Both choices are kept for the next time.</source>
        <translation>&lt;b&gt;Taille&lt;/b&gt;, dans le menu, affiche toute la fenêtre à %1&#xa0;%, ou à la plus grande taille qui tient à l&apos;écran. Une nouvelle taille s&apos;applique aussitôt sur l&apos;écran d&apos;accueil&#xa0;; choisie pendant une partie, elle attend la fin de celle-ci. &lt;b&gt;F11&lt;/b&gt; affiche le jeu sur tout l&apos;écran, aussi grand que possible, centré sur fond noir&#xa0;; &lt;b&gt;Échap&lt;/b&gt; permet aussi d&apos;en sortir, sauf pendant une partie. Ces deux choix sont conservés pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Kolpin speaks English, German, French, Spanish and Italian, and follows the language of the desktop (the LANGUAGE, LC_MESSAGES and LANG variables).</source>
        <translation>Kolpin parle anglais, allemand, français, espagnol et italien, et suit la langue du bureau (les variables LANGUAGE, LC_MESSAGES et LANG).</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>A score among the ten best asks for your name. &lt;b&gt;Hi Score / Pause&lt;/b&gt; shows the Hall of Fame and holds the game while its window is open, as this page does. A double-click on the stage number offers to erase it.</source>
        <translation>Un score parmi les dix meilleurs vous demande votre nom. &lt;b&gt;Scores / Pause&lt;/b&gt; affiche les meilleurs scores et met la partie en attente tant que leur fenêtre est ouverte, comme cette page. Un double-clic sur le numéro d&apos;étape propose de les effacer.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Music #%1: %2</source>
        <translation>Musique n°&#xa0;%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A falling-block puzzle game.</source>
        <translation>Un jeu de réflexion à blocs qui tombent.</translation>
    </message>
    <message>
        <source>Code, pictures and music under the MIT licence.</source>
        <translation>Code, images et musique sous licence MIT.</translation>
    </message>
    <message>
        <source>Pictures: drawn by Kolpin&apos;s own generator, from vector shapes made for the game by the Kolpin developers.</source>
        <translation>Images&#xa0;: dessinées par le générateur de Kolpin, à partir de formes vectorielles créées pour le jeu par les développeurs de Kolpin.</translation>
    </message>
    <message>
        <source>Music: four original pieces by the Kolpin team, played through FluidSynth with the system&apos;s General MIDI soundfont.</source>
        <translation>Musique&#xa0;: quatre morceaux originaux de l&apos;équipe Kolpin, joués par FluidSynth avec la banque de sons General MIDI du système.</translation>
    </message>
    <message>
        <source>music on or off (the sound effects stay as they are)</source>
        <translation>activer ou couper la musique (les effets sonores restent tels quels)</translation>
    </message>
    <message>
        <source>Keys act while they are held; a held key repeats every eighth turn of the game. A right click on the window opens the menu: music, volume, music during a pause, sound effects, pause when away, size, fullscreen, this page and About.</source>
        <translation>Les touches agissent tant qu&apos;elles sont enfoncées&#xa0;; une touche maintenue se répète tous les huit tours de jeu. Un clic droit sur la fenêtre ouvre le menu&#xa0;: musique, volume, musique pendant la pause, effets sonores, pause en cas d&apos;absence, taille, plein écran, cette page et À propos.</translation>
    </message>
    <message>
        <source>While &lt;b&gt;Pause when away&lt;/b&gt; is ticked (it is at first), a game pauses when another program takes the keyboard, and its music fades out until &lt;b&gt;Enter&lt;/b&gt; resumes it. While &lt;b&gt;Music plays on when P pauses&lt;/b&gt; is ticked (it is at first), the music plays on while &lt;b&gt;P&lt;/b&gt; pauses the game.</source>
        <translation>Tant que &lt;b&gt;Pause en cas d&apos;absence&lt;/b&gt; est coché (c&apos;est le cas au départ), la partie se met en pause quand un autre programme prend le clavier, et sa musique s&apos;estompe jusqu&apos;à ce que &lt;b&gt;Entrée&lt;/b&gt; la reprenne. Tant que &lt;b&gt;Musique continue quand P met en pause&lt;/b&gt; est coché (c&apos;est le cas au départ), la musique continue pendant que &lt;b&gt;P&lt;/b&gt; met la partie en pause.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Sound effects&lt;/b&gt; ticked (it is at first), short sounds mark %1.</source>
        <translation>Avec &lt;b&gt;Effets sonores&lt;/b&gt; coché (c&apos;est le cas au départ), de petits sons marquent %1.</translation>
    </message>
    <message>
        <source>a piece landing</source>
        <translation>la pose d&apos;une pièce</translation>
    </message>
    <message>
        <source>each wave of tiles removed (louder for more tiles, higher for each further wave of a chain)</source>
        <translation>chaque vague de tuiles effacées (plus fort pour plus de tuiles, plus aigu pour chaque vague suivante d&apos;une chaîne)</translation>
    </message>
    <message>
        <source>the stage rising</source>
        <translation>le passage à l&apos;étape suivante</translation>
    </message>
    <message>
        <source>the stage-clear sweep</source>
        <translation>le nettoyage</translation>
    </message>
    <message>
        <source>the game lost</source>
        <translation>la partie perdue</translation>
    </message>
    <message>
        <source>a name entered into the Hall of Fame</source>
        <translation>un nom inscrit aux meilleurs scores</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>The music, volume, pause, sound, size and fullscreen settings are kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation>Les réglages de musique, de volume, de pause, de son, de taille et de plein écran sont enregistrés dans &lt;tt&gt;%1&lt;/tt&gt;.</translation>
    </message>
    <message>
        <source>the Hall of Fame, as Hi Score / Pause does</source>
        <translation>les meilleurs scores, comme «&#xa0;Scores / Pause&#xa0;»</translation>
    </message>
    <message>
        <source>the menu</source>
        <translation>le menu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Controls&lt;/b&gt; in the menu lets you choose the keys of the game, and the buttons of a gamepad. A gamepad works as soon as it is plugged in: the d-pad or the left stick moves the piece and pushes it down, the south button (A) cycles the tiles, Start pauses and resumes. On the start screen the quit key ends the program.</source>
        <translation>&lt;b&gt;Commandes&lt;/b&gt; dans le menu permet de choisir les touches du jeu, et les boutons d&apos;une manette. Une manette fonctionne dès qu&apos;elle est branchée : la croix ou le stick gauche déplace la pièce et la descend, le bouton du bas (A) fait tourner les tuiles, Start met en pause et reprend. Sur l&apos;écran d&apos;accueil, la touche pour quitter ferme le programme.</translation>
    </message>
    <message>
        <source>A game kept for later</source>
        <translation>Une partie gardée pour plus tard</translation>
    </message>
    <message>
        <source>While &lt;b&gt;Keep a game when Kolpin closes&lt;/b&gt; is ticked (it is at first), a game that ends without being lost (the window closed, &lt;b&gt;Q&lt;/b&gt;, &lt;b&gt;Ctrl+Q&lt;/b&gt;, a logout or a shutdown) is kept, and the next start shows it as it stood, paused. &lt;b&gt;Enter&lt;/b&gt; carries it on; &lt;b&gt;Start Game&lt;/b&gt; or &lt;b&gt;Ctrl+N&lt;/b&gt; begins a new game instead, and the kept one is gone. A kept game comes back once.</source>
        <translation>Tant que &lt;b&gt;Garder la partie quand Kolpin se ferme&lt;/b&gt; est coché (c&apos;est le cas au départ), une partie qui se termine sans être perdue (fenêtre fermée, &lt;b&gt;Q&lt;/b&gt;, &lt;b&gt;Ctrl+Q&lt;/b&gt;, fermeture de session ou arrêt de l&apos;ordinateur) est gardée, et au lancement suivant elle réapparaît telle qu&apos;elle était, en pause. &lt;b&gt;Entrée&lt;/b&gt; la reprend ; &lt;b&gt;Jouer&lt;/b&gt; ou &lt;b&gt;Ctrl+N&lt;/b&gt; commence plutôt une nouvelle partie, et la partie gardée est abandonnée. Une partie gardée ne revient qu&apos;une fois.</translation>
    </message>
    <message>
        <source>the Statistics window</source>
        <translation>la fenêtre des statistiques</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Every game that ends, lost or quit, adds a line to the record of your games: its date, start level, picture set, Rolling, score, stage, tiles removed, pieces landed, longest chain, biggest wave, stage-clear sweeps and their tiles, and the time played without pauses. It is kept in &lt;tt&gt;%1&lt;/tt&gt;, a text file with a header line that any spreadsheet opens; the last 3000 games are kept line by line, older ones are added up per start level. &lt;b&gt;Statistics (Ctrl+I)&lt;/b&gt; in the menu shows the totals, your bests at each start level and a chart of the scores of your last 100 games, with your best score and the Hall of Fame&apos;s lowest marked. While a chain runs, its wave count shows over the top of the board (&lt;b&gt;Show chains&lt;/b&gt; in the menu), and a lost game that beat your longest chain, biggest wave or highest stage at its start level says so.</source>
        <translation>Chaque partie qui se termine, perdue ou quittée, ajoute une ligne à l&apos;historique de vos parties : la date, le niveau de départ, le jeu d&apos;images, Varier, le score, l&apos;étape, les tuiles effacées, les pièces posées, la plus longue chaîne, la plus grande vague, les nettoyages d&apos;étape et leurs tuiles, et le temps de jeu sans les pauses. Il est gardé dans &lt;tt&gt;%1&lt;/tt&gt;, un fichier texte avec une ligne d&apos;en-tête que tout tableur ouvre ; les 3000 dernières parties y figurent ligne par ligne, les plus anciennes sont additionnées par niveau de départ. &lt;b&gt;Statistiques (Ctrl+I)&lt;/b&gt; dans le menu montre les totaux, vos records à chaque niveau de départ et un graphique des scores de vos 100 dernières parties, où sont marqués votre meilleur score et le plus bas des meilleurs scores. Pendant une chaîne, le nombre de ses vagues s&apos;affiche en haut du plateau (&lt;b&gt;Afficher les chaînes&lt;/b&gt; dans le menu), et une partie perdue qui a battu votre plus longue chaîne, votre plus grande vague ou votre plus haute étape à son niveau de départ vous le dit.</translation>
    </message>
</context>
<context>
    <name>Hi_Frm</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>SPECIAL CREDIT</source>
        <translation>REMERCIEMENTS</translation>
    </message>
    <message>
        <source>Music #%1: </source>
        <translation>Musique n°&#xa0;%1&#xa0;: </translation>
    </message>
</context>
<context>
    <name>Main_Form</name>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation>ÉTAPE</translation>
    </message>
    <message>
        <source>BLOCK</source>
        <translation>TUILES</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>Varier</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Start at :</source>
        <translation>Départ&#xa0;:</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Hi Score / Pause</source>
        <translation>Scores / Pause</translation>
    </message>
    <message>
        <source>Kolpin Ver %1  by the Kolpin developers</source>
        <translation>Kolpin %1 – par les développeurs de Kolpin</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>Starts a game. Keys: Ctrl+N or F2</source>
        <translation>Lance une partie. Touches : Ctrl+N ou F2</translation>
    </message>
    <message>
        <source>Shows the Hall of Fame and holds a running game. Key: Ctrl+H</source>
        <translation>Montre les meilleurs scores et met en pause la partie en cours. Touche : Ctrl+H</translation>
    </message>
    <message>
        <source>Kolpin logo</source>
        <translation>Logo de Kolpin</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>the file holds no kept game</source>
        <translation>le fichier ne contient aucune partie gardée</translation>
    </message>
    <message>
        <source>a newer version of Kolpin kept it</source>
        <translation>une version plus récente de Kolpin l&apos;a gardée</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>the file is far too large</source>
        <translation>le fichier est beaucoup trop gros</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>The game kept in %1 cannot be carried on: %2. It has been moved to %3.</source>
        <translation>La partie gardée dans %1 ne peut pas être reprise : %2. Le fichier a été déplacé vers %3.</translation>
    </message>
    <message>
        <source>The game kept in %1 cannot be carried on: %2.</source>
        <translation>La partie gardée dans %1 ne peut pas être reprise : %2.</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>The settings file was unreadable or too large and is read as the defaults: %1</source>
        <translation>Le fichier de réglages était illisible ou trop gros ; les réglages par défaut sont utilisés : %1</translation>
    </message>
    <message>
        <source>Music is off: %1</source>
        <translation>Musique coupée : %1</translation>
    </message>
    <message>
        <source>Music is off: no soundfont found</source>
        <translation>Musique coupée : aucune banque de sons trouvée</translation>
    </message>
    <message>
        <source>Sound effects are off: %1</source>
        <translation>Effets sonores coupés : %1</translation>
    </message>
    <message>
        <source>A gamepad is plugged in but cannot be read: %1</source>
        <translation>Une manette est branchée mais ne peut pas être lue : %1</translation>
    </message>
    <message>
        <source>Gamepads are not read: %1 is no device node</source>
        <translation>Les manettes ne sont pas lues : %1 n&apos;est pas un fichier de périphérique</translation>
    </message>
    <message>
        <source>A sound effect is not played: %1</source>
        <translation>Un effet sonore n&apos;est pas joué : %1</translation>
    </message>
</context>
<context>
    <name>PlayerControls</name>
    <message>
        <source>Hall of Fame (Ctrl+H)</source>
        <translation>Meilleurs scores (Ctrl+H)</translation>
    </message>
    <message>
        <source>&amp;Controls…</source>
        <translation>&amp;Commandes…</translation>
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
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Music (M)</source>
        <translation>Musique (M)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Pause when away</source>
        <translation>Pause en cas d&apos;absence</translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation>Comment jouer (F1)</translation>
    </message>
    <message>
        <source>About Kolpin</source>
        <translation>À propos de Kolpin</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Adapter à l&apos;écran</translation>
    </message>
    <message>
        <source>Fullscreen (F11)</source>
        <translation>Plein écran (F11)</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Music plays on when P pauses</source>
        <translation>Musique continue quand P met en pause</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Music (%1)</source>
        <translation>Musique (%1)</translation>
    </message>
    <message>
        <source>Keep a game when Kolpin closes</source>
        <translation>Garder la partie quand Kolpin se ferme</translation>
    </message>
    <message>
        <source>Show chains</source>
        <translation>Afficher les chaînes</translation>
    </message>
    <message>
        <source>Statistics (Ctrl+I)</source>
        <translation>Statistiques (Ctrl+I)</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ScoreChart</name>
    <message>
        <source>Scores of the last games</source>
        <translation>Scores des dernières parties</translation>
    </message>
    <message numerus="yes">
        <source>Scores of the last %n games</source>
        <translation>
            <numerusform>Score de la dernière partie</numerusform>
            <numerusform>Scores des %n dernières parties</numerusform>
        </translation>
    </message>
    <message>
        <source>Oldest first: %1. Best score: %2. Lowest score in the Hall of Fame: %3.</source>
        <translation>De la plus ancienne à la plus récente : %1. Meilleur score : %2. Score le plus bas des meilleurs scores : %3.</translation>
    </message>
    <message>
        <source>oldest</source>
        <translation>la plus ancienne</translation>
    </message>
    <message>
        <source>latest</source>
        <translation>la plus récente</translation>
    </message>
    <message>
        <source>Hall of Fame, lowest: %1</source>
        <translation>Meilleurs scores, dernière place : %1</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Record : %1</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings cannot be saved: %1. Your choices last until Kolpin ends.</source>
        <translation>Impossible d&apos;enregistrer les réglages&#xa0;: %1. Vos choix valent jusqu&apos;à la fermeture de Kolpin.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>%1 cannot be replaced</source>
        <translation>%1 ne peut pas être remplacé</translation>
    </message>
</context>
<context>
    <name>StartHint</name>
    <message>
        <source>Right-click: menu  ·  F1: how to play  ·  Ctrl+N: start</source>
        <translation>Clic droit : menu  ·  F1 : comment jouer  ·  Ctrl+N : jouer</translation>
    </message>
    <message>
        <source>The new size is taken when this game ends.</source>
        <translation>La nouvelle taille s&apos;applique à la fin de cette partie.</translation>
    </message>
    <message>
        <source>%1: carry on the kept game  ·  Start Game or Ctrl+N: a new game</source>
        <translation>%1 : reprendre la partie gardée  ·  Jouer ou Ctrl+N : nouvelle partie</translation>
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
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Games:</source>
        <translation>Parties :</translation>
    </message>
    <message>
        <source>Time played:</source>
        <translation>Temps de jeu :</translation>
    </message>
    <message>
        <source>Tiles removed:</source>
        <translation>Tuiles effacées :</translation>
    </message>
    <message>
        <source>Pieces landed:</source>
        <translation>Pièces posées :</translation>
    </message>
    <message>
        <source>Stage-clear sweeps:</source>
        <translation>Nettoyages d&apos;étape :</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Meilleur score :</translation>
    </message>
    <message>
        <source>Personal bests by start level</source>
        <translation>Records personnels par niveau de départ</translation>
    </message>
    <message>
        <source>Start level</source>
        <translation>Niveau de départ</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Longest chain</source>
        <translation>Plus longue chaîne</translation>
    </message>
    <message>
        <source>Biggest wave</source>
        <translation>Plus grande vague</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>The record is kept in %1</source>
        <translation>L&apos;historique est gardé dans %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
