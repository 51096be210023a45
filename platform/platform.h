// Platform: every service the game takes from its surroundings, so the rules never see a toolkit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/game_actions.h"
#include "platform/media_error.h"
#include "platform/random_kind.h"

namespace kolpin {

// Picture surfaces the game draws into. Block_pic and Next_Pic are indexed 0..2.
enum class Picture : int16_t {
    Area_Pic,
    Block_pic0,
    Block_pic1,
    Block_pic2,
    Next_Pic0,
    Next_Pic1,
    Next_Pic2,
};
inline Picture Block_pic(int16_t i) {
    return Picture(int16_t(Picture::Block_pic0) + i);
}
inline Picture Next_Pic(int16_t i) {
    return Picture(int16_t(Picture::Next_Pic0) + i);
}

enum class Label : int16_t { Score_lbl, Stage_Lbl, Remove_lbl };

// Controls the game enables and disables, and the two drop-down lists.
enum class Control : int16_t { Start_Btn, List1, Combo1, Check1 };

enum class MessageButtons : int16_t {
    Ok,     // a single OK button
    YesNo,  // Yes and No, Yes the default
};
enum class MessageAnswer : int16_t { Ok, Yes, No };

// The moments of a game that a short sound marks.
enum class Sound : int16_t { landing, wave, stage_up, sweep, game_lost, name_entered };

// The virtual-key codes of the keys the game polls (vk::Left, ...) are in the table of the
// game's actions.

// A key counts as held while this bit of the key-down query is set.
constexpr int16_t key_down_mask = 4096;
// What the key-down query returns for a held key: the whole upper byte set.
constexpr int16_t key_state_down = int16_t(0xFF80);

// Size of one tile cell, in pixels.
constexpr int16_t cell_pixels = 30;
// x of the marked picture in a sprite strip.
constexpr int16_t marked_picture_x = 180;

// The tick count advances in steps of 15.625 ms (64 steps a second), the counter the game's
// pace was tuned on; in nanoseconds, so the step is a whole number.
inline constexpr int64_t tick_step_ns = 15'625'000;

class Platform {
  public:
    virtual ~Platform() = default;

    // Milliseconds; later minus earlier, modulo 2^32, is the elapsed time.
    virtual uint32_t tick_count() = 0;
    // Serves every pending event; when none is pending it may block until an
    // event arrives or the tick count's next step is due, but never longer.
    virtual void pump_events() = 0;
    // Key-down query for a virtual-key code: key_state_down while held, 0 otherwise.
    virtual int16_t key_state(int16_t virtual_key) = 0;

    // Opaque copy of the 30 x 30 cell at (source_x, 0) of the sprite strip to (x, y) of target.
    virtual void copy_cell(Picture target, int16_t x, int16_t y, int16_t source_x) = 0;
    // Fills a surface with its background colour (black).
    virtual void clear_surface(Picture target) = 0;
    // Shows a surface or a label on screen at once, without the event pump.
    virtual void refresh(Picture target) = 0;
    virtual void refresh(Label target) = 0;
    // Moves Block_pic(i) to (left, top) in board pixels; it is clipped by the board.
    virtual void move_block_pic(int16_t i, int16_t left, int16_t top) = 0;
    virtual void set_label_text(Label target, const std::string& text) = 0;
    virtual void set_enabled(Control target, bool enabled) = 0;
    // Drop-down lists List1 and Combo1; indices count from 0 in order of adding.
    virtual void add_list_item(Control list, const std::string& text) = 0;
    virtual int16_t list_index(Control list) = 0;
    virtual void set_list_index(Control list, int16_t index) = 0;
    // Value of the check box Check1: 0, 1 (ticked) or 2.
    virtual int16_t check_value() = 0;
    // Loads a GIF sprite strip into Sprite_Pic. On failure Sprite_Pic keeps
    // what it held and the result is false.
    virtual bool load_picture(const std::string& path) = 0;

    // Modal; an empty title shows the program's title "Kolpin".
    virtual MessageAnswer message_box(const std::string& text, MessageButtons buttons,
                                      const std::string& title) = 0;
    // Modal text prompt titled "Kolpin"; the typed text in UTF-8, empty on Cancel.
    virtual std::string input_box(const std::string& prompt) = 0;

    // A kind 0..5: reseeds from the time of day without restarting the sequence, then draws.
    virtual int16_t random_kind() = 0;
    // What the draw's generator holds, taken and put back when a game is kept across runs.
    virtual RandomState random_state() = 0;
    virtual void set_random_state(const RandomState& state) = 0;

    // The folder of the game's files (Images/, the logo, the tracks), links resolved, no
    // trailing separator: the executable's own folder for a copy in a folder of its own.
    virtual std::string program_folder() = 0;
    // program_folder() held open since the start (a descriptor), or -1 when it is not: files
    // opened through it are in the folder that was found then, whatever its path leads to
    // now. Owned by the platform.
    virtual int program_folder_descriptor() { return -1; }
    // True for an installed game: program_folder() is then part of its install tree, which
    // the game never writes into, so the Hall of Fame lives in the data folder alone.
    virtual bool installed() = 0;
    // The user's data folder for the game ($XDG_DATA_HOME/kolpin), not necessarily existing.
    virtual std::string data_folder() = 0;
    // Ends the program at once; no close handler runs. The caller returns after it.
    virtual void end_program() = 0;

    // The game has just paused (true) or resumed (false). The window may hold the music for
    // as long as the pause lasts; nothing of the game depends on what it does.
    virtual void pause_changed(bool paused) = 0;

    // A short sound for a moment of the game, at once. tiles: how many a wave or the sweep
    // removed; chain_wave: a wave's place in the chain of one landing, from 1. Nothing of the
    // game depends on it; the window may play nothing.
    virtual void play_sound(Sound sound, int16_t tiles, int16_t chain_wave) = 0;

    // Media control command string. reply may be null when reply_length is 0.
    // media_ok (0) on success, another MediaError on failure.
    virtual int32_t media_command(const std::string& command, char* reply,
                                  int32_t reply_length) = 0;

    // An English text of the game (core/game_text.h) in the player's language; as it is
    // where there is no translation.
    virtual std::string text(const char* english) { return english; }
};

}  // namespace kolpin
