// Gamepad: the pads SDL's controller database knows, read once a poll into held game codes.
#include "platform/gamepad.h"

#include <cstring>

#ifdef KOLPIN_HAVE_GAMEPAD
#include <SDL2/SDL.h>
#endif

namespace kolpin {

namespace {

// The standard layout's button names, by SDL_GameControllerButton, as its mapping strings
// write them.
constexpr const char* button_names[Gamepad::button_count] = {"a",
                                                             "b",
                                                             "x",
                                                             "y",
                                                             "back",
                                                             "guide",
                                                             "start",
                                                             "leftstick",
                                                             "rightstick",
                                                             "leftshoulder",
                                                             "rightshoulder",
                                                             "dpup",
                                                             "dpdown",
                                                             "dpleft",
                                                             "dpright"};

constexpr int button_a = 0;
constexpr int button_start = 6;
constexpr int button_dpad_down = 12;
constexpr int button_dpad_left = 13;
constexpr int button_dpad_right = 14;

// A third of the stick's travel: a resting stick, or one that drifts a little, holds nothing.
constexpr int stick_dead_zone = 32767 / 3;

}  // namespace

PadButtons default_pad_buttons() {
    return {button_dpad_left, button_dpad_right, button_a,
            button_dpad_down, button_start,      no_pad_button};
}

const char* Gamepad::button_name(int button) {
    return button >= 0 && button < button_count ? button_names[button] : "";
}

int Gamepad::button_of(const char* name) {
    for (int button = 0; button < button_count; ++button) {
        if (std::strcmp(name, button_names[button]) == 0) {
            return button;
        }
    }
    return no_pad_button;
}

Gamepad::Gamepad() = default;

void Gamepad::set_buttons(const PadButtons& buttons) {
    buttons_ = buttons;
    // A button that changes its action while held must not keep holding the old one.
    held_.clear();
    pause_code_ = 0;
}

#ifdef KOLPIN_HAVE_GAMEPAD

Gamepad::~Gamepad() {
    if (!started_) {
        return;
    }
    for (void* pad : pads_) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
}

bool Gamepad::start() {
    tried_ = true;
    // SDL must leave the program's signals alone, and read pads whatever window has the focus:
    // it has no window of its own to know the focus by.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0) {
        return false;
    }
    started_ = true;
    // Pads attached before now; those plugged in later come as device events.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        open_pad(i);
    }
    return true;
}

bool Gamepad::available() {
    return started_ || (!tried_ && start());
}

void Gamepad::open_pad(int device_index) {
    if (!SDL_IsGameController(device_index)) {
        return;
    }
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    for (void* pad : pads_) {
        if (SDL_JoystickInstanceID(
                SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(pad))) == id) {
            return;
        }
    }
    if (SDL_GameController* pad = SDL_GameControllerOpen(device_index)) {
        pads_.push_back(pad);
    }
}

void Gamepad::close_pad(int32_t instance_id) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        auto* pad = static_cast<SDL_GameController*>(*it);
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instance_id) {
            SDL_GameControllerClose(pad);
            pads_.erase(it);
            return;
        }
    }
}

bool Gamepad::button_held(int button) const {
    if (button < 0 || button >= button_count) {
        return false;
    }
    for (void* pad : pads_) {
        if (SDL_GameControllerGetButton(static_cast<SDL_GameController*>(pad),
                                        SDL_GameControllerButton(button))) {
            return true;
        }
    }
    return false;
}

int Gamepad::stick(int axis) const {
    int sum = 0;
    for (void* pad : pads_) {
        const int value = SDL_GameControllerGetAxis(static_cast<SDL_GameController*>(pad),
                                                    SDL_GameControllerAxis(axis));
        if (value <= -stick_dead_zone) {
            sum = -1;
        } else if (value >= stick_dead_zone && sum == 0) {
            sum = 1;
        }
    }
    return sum;
}

void Gamepad::poll() {
    pressed_.clear();
    if (!available()) {
        return;
    }
    // One pump reads the pads and the plugging; of its events only the plugging matters, the
    // rest is read from the pads' state below.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            open_pad(event.cdevice.which);
        } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
            close_pad(event.cdevice.which);
        }
    }

    for (int button = 0; button < button_count; ++button) {
        const bool down = button_held(button);
        if (down && !was_down_[size_t(button)]) {
            pressed_.push_back(button);
        }
        was_down_[size_t(button)] = down;
    }

    held_.clear();
    const auto bound = [this](PadAction action) { return button_held(buttons_[size_t(action)]); };
    const int across = stick(SDL_CONTROLLER_AXIS_LEFTX);
    const int down = stick(SDL_CONTROLLER_AXIS_LEFTY);
    if (bound(PadAction::move_left) || across < 0) {
        held_.insert(key_of(GameAction::move_left));
    }
    if (bound(PadAction::move_right) || across > 0) {
        held_.insert(key_of(GameAction::move_right));
    }
    if (bound(PadAction::cycle)) {
        held_.insert(key_of(GameAction::cycle));
    }
    if (bound(PadAction::push_down) || down > 0) {
        held_.insert(key_of(GameAction::push_down));
    }
    if (bound(PadAction::quit)) {
        held_.insert(key_of(GameAction::quit));
    }
    // At its press the pause button takes P (pause) or Return (resume) from the game's state,
    // and holds that code until it is released: held both at once, the game would pause and
    // resume in the same poll.
    if (bound(PadAction::pause_resume)) {
        if (pause_code_ == 0) {
            pause_code_ =
                paused_ && paused_() ? key_of(GameAction::resume) : key_of(GameAction::pause);
        }
        held_.insert(pause_code_);
    } else {
        pause_code_ = 0;
    }
}

#else

Gamepad::~Gamepad() = default;
bool Gamepad::start() {
    tried_ = true;
    return false;
}
bool Gamepad::available() {
    return false;
}
void Gamepad::open_pad(int) {}
void Gamepad::close_pad(int32_t) {}
bool Gamepad::button_held(int) const {
    return false;
}
int Gamepad::stick(int) const {
    return 0;
}
void Gamepad::poll() {
    pressed_.clear();
}

#endif

}  // namespace kolpin
