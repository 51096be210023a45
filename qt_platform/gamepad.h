// Gamepad: SDL2's game-controller subsystem read into the game's held actions, with hot-plug.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/game_actions.h"
#include "qt_platform/pad_actions.h"

namespace kolpin {

struct SdlLibrary;

// A button of the controller database's standard layout (SDL_GameControllerButton), or none.
inline constexpr int no_pad_button = pad_button::none;
using PadButtons = std::array<int, pad_action_count>;
// As the action table gives them: d-pad left, right, the south button, d-pad down, Start,
// nothing.
PadButtons default_pad_buttons();

// Whether the device folder holds a node a pad may be read through: a joystick node, or an event
// node the player may read. False for a folder that does not exist.
// Only character devices count: a pipe or a file of a node's name is no pad.
bool pad_may_be_attached(const std::string& input_folder);
// The first entry of the device folder that bears a pad node's name (jsN, eventN) but is no
// device node (a pipe, a file, a folder); empty when there is none.
std::string not_a_device_node(const std::string& input_folder);

// SDL is opened at run time (sdl_library.h) by the first poll that finds a node a pad may be
// read through in the input device folder, or by available(); until then a poll is one look at
// that folder's time. Only SDL's joystick and controller parts are started (no window, no
// sound, no signal handlers); from then on SDL itself sees pads plugged in and taken away.
class Gamepad {
  public:
    explicit Gamepad(std::string input_folder = "/dev/input");
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // False when SDL could not be started (or the game is built without it): every pad
    // action then reads as released. Opens SDL if no poll has yet.
    bool available();
    // Reads every attached pad, opening the ones plugged in since the last poll and closing
    // those taken away. Cheap: one pump of SDL's joystick events.
    void poll();
    // The game codes held by the pads at the last poll.
    const std::set<int16_t>& held_keys() const { return held_; }
    // Number of pads open now.
    int pad_count() const { return int(pads_.size()); }
    // Buttons newly pressed since the previous poll, for choosing one on the Controls page.
    const std::vector<int>& pressed_buttons() const { return pressed_; }

    void set_buttons(const PadButtons& buttons);
    const PadButtons& buttons() const { return buttons_; }
    // Tells whether the game is paused, so the pause button knows what it does at its press.
    void set_paused_query(std::function<bool()> paused) { paused_ = std::move(paused); }

    // The button's name in the standard layout ("a", "start", "dpleft"); empty for none.
    static const char* button_name(int button);
    // The button of a name, or no_pad_button.
    static int button_of(const char* name);
    static constexpr int button_count = 15;

  private:
    // pad_seen: a node a pad may be read through is there, so a missing SDL is said.
    bool start(bool pad_seen);
    // Whether SDL should be opened now: the device folder changed lately and holds a node a
    // pad may be read through.
    bool pad_may_have_come();
    // Whether the device folder's time changed since the last look.
    bool folder_changed();
    // Closes the pads and SDL's joystick part.
    void stop();
    void open_pad(int device_index);
    void close_pad(int32_t instance_id);
    bool button_held(int button) const;
    // Left stick beyond its dead zone, -1, 0 or 1 on each axis.
    int stick(int axis) const;

    bool tried_ = false;
    bool started_ = false;
    const SdlLibrary* sdl_ = nullptr;
    // -1 until the first poll has asked whether the program's SDL reads joysticks already.
    int sdl_in_process_ = -1;
    std::string input_folder_;
    // The folder's modification time at the last look, and the looks through it left since.
    int64_t folder_changed_ns_ = -1;
    int settle_left_ = 0;
    std::vector<void*> pads_;
    PadButtons buttons_ = default_pad_buttons();
    std::function<bool()> paused_;
    std::set<int16_t> held_;
    std::array<bool, button_count> was_down_{};
    std::vector<int> pressed_;
    // The code the pause button holds since its press: P or Return, chosen then.
    int16_t pause_code_ = 0;
};

}  // namespace kolpin
