<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Game</name>
    <message>
        <source>Sorry! You have lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulation! You entered the hall of Fame. Please enter your name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to erase the High Score record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset High Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biscuit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jewelry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file could not be loaded:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hall of Fame file cannot be read:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is left as it is, and this session&apos;s scores cannot be saved: they are kept until Kolpin ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is left as it is; the Hall of Fame is saved in %1 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hall of Fame cannot be saved:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session&apos;s scores are kept until Kolpin ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still Water &lt;Kolpin team&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Lanterns &lt;Kolpin team&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling Petals &lt;Kolpin team&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising Tide &lt;Kolpin team&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>No folder can be written, so this run keeps it in memory only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A piece of three stacked tiles falls into a board ten cells wide and fifteen high. Line up three or more tiles of one kind in a row, a column or a diagonal: they flash for half a second and vanish, the tiles above fall into the gaps, and any new lines clear in a chain. The game ends when a piece comes to rest with a tile still above the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each wave of removal scores ten times the square of the number of tiles it removes: 3 tiles 90 points, 4 tiles 160, two lines of three in one wave 360. Every wave of a chain scores by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stages and the stage-clear piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every hundred removed tiles raise the stage; &lt;b&gt;BLOCK&lt;/b&gt; counts the tiles removed towards the next one. The piece then falls faster, and the next piece is a &lt;b&gt;stage-clear piece&lt;/b&gt; of three flashing cells: where it lands, it removes every tile of the kind it rests on, all over the board (on the floor it removes nothing). At that landing the music moves on to the next track and, with &lt;b&gt;Rolling&lt;/b&gt; ticked, the tiles change to the next picture set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Start at&lt;/b&gt; chooses the board and the pace of the first stage, not the stage: every game starts at stage 1. Level 1 starts on an empty board; level n from 2 on starts with n rows of tiles, and from level 3 on the piece falls as fast as at stage n&amp;nbsp;&amp;minus;&amp;nbsp;1 of a game from level 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left&lt;/b&gt;, &lt;b&gt;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move the piece one column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cycle the three tiles of the piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>push the piece one row down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resume after a pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit the game and the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>music on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N&lt;/b&gt;, &lt;b&gt;F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start a game, as Start Game does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit, also during a game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fullscreen on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys act while they are held; a held key repeats every eighth turn of the game. A right click on the window opens the menu: music, volume, pause when away, size, fullscreen, this page and About.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While &lt;b&gt;Pause when away&lt;/b&gt; is ticked (it is at first), a game pauses when another program takes the keyboard; &lt;b&gt;Enter&lt;/b&gt; resumes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size and fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt; in the menu draws the whole window at 100, 150 or 200 %, or at the largest size that fits the screen. A new size takes effect at once on the start screen; chosen during a game, it waits for the game to end. &lt;b&gt;F11&lt;/b&gt; shows the game on the whole screen, as large as it fits, centred on black; &lt;b&gt;Escape&lt;/b&gt; also leaves it, except during a game. Both choices are kept for the next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolpin speaks English, German, French, Spanish and Italian, and follows the language of the desktop (the LANGUAGE, LC_MESSAGES and LANG variables).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A score among the ten best asks for your name. &lt;b&gt;Hi Score / Pause&lt;/b&gt; shows the Hall of Fame and holds the game while its window is open, as this page does. A double-click on the stage number offers to erase it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The music, volume, pause, size and fullscreen settings are kept in &lt;tt&gt;%1&lt;/tt&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music #%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A falling-block puzzle game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code, pictures and music under the MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures: drawn by Kolpin&apos;s own generator, from vector shapes made for the game by the Kolpin developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music: four original pieces by the Kolpin team, played through FluidSynth with the system&apos;s General MIDI soundfont.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hi_Frm</name>
    <message>
        <source>Hall of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPECIAL CREDIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music #%1: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main_Form</name>
    <message>
        <source>SCORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Score / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolpin Ver 2.20  by the Kolpin developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>Start game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause when away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Kolpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
