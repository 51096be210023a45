// The table of the sound effects: each one's name (its file is sounds/NAME.wav), the game's
// sound it plays for, and what the help page and the man page say it marks. The build's list
// of files, tools/make_sounds, the Qt platform's choice of a sound and the help texts are made
// from it.
#pragma once

// One row an effect, in the order they are drawn and uploaded:
//   X(name, sound, chain_wave, help, man)
// name: the effect's name and its file's; sound: the Sound it plays for; chain_wave: for a
// wave, the wave of a chain it sounds for (the sixth also for any later one), else 0; help:
// what the help page says it marks, translated as HelpWindow; man: the same for the man page,
// in roff (nullptr for both: it is told with the effect above). The texts are expanded only
// where Qt translates them.
#define KOLPIN_SOUND_EFFECTS(X)                                                                  \
    X(landing, landing, 0, KOLPIN_TEXT("HelpWindow", "a piece landing"), "a piece landing")      \
    X(wave1, wave, 1,                                                                            \
      KOLPIN_TEXT("HelpWindow",                                                                  \
                  "each wave of tiles removed (louder for more tiles, higher for "               \
                  "each further wave of a chain)"),                                              \
      "each wave of tiles removed, louder for more tiles and higher for each further wave of a " \
      "chain")                                                                                   \
    X(wave2, wave, 2, nullptr, nullptr)                                                          \
    X(wave3, wave, 3, nullptr, nullptr)                                                          \
    X(wave4, wave, 4, nullptr, nullptr)                                                          \
    X(wave5, wave, 5, nullptr, nullptr)                                                          \
    X(wave6, wave, 6, nullptr, nullptr)                                                          \
    X(stage_up, stage_up, 0, KOLPIN_TEXT("HelpWindow", "the stage rising"), "the stage rising")  \
    X(sweep, sweep, 0, KOLPIN_TEXT("HelpWindow", "the stage-clear sweep"),                       \
      "the stage-clear sweep")                                                                   \
    X(game_lost, game_lost, 0, KOLPIN_TEXT("HelpWindow", "the game lost"), "the game lost")      \
    X(name_entered, name_entered, 0,                                                             \
      KOLPIN_TEXT("HelpWindow", "a name entered into the Hall of Fame"),                         \
      "a name entered into the Hall of Fame")

// The effects by name, in the table's order.
#define KOLPIN_EFFECT_NAME(name, sound, chain_wave, help, man) name,
namespace kolpin {
enum class Effect : int { KOLPIN_SOUND_EFFECTS(KOLPIN_EFFECT_NAME) };
}  // namespace kolpin
#undef KOLPIN_EFFECT_NAME
