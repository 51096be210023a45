// Gamepad: the pads SDL's controller database knows, read once a poll into held game codes.
#include "qt_platform/gamepad.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/local_files.h"
#include "platform/notices.h"
#include "qt_platform/sdl_library.h"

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

// A third of the stick's travel: a resting stick, or one that drifts a little, holds nothing.
constexpr int stick_dead_zone = 32767 / 3;

// Polls without SDL after a change of the device folder during which it is looked through
// again: the device manager gives a new pad's node to the player a moment after it appears.
constexpr int settle_polls = 8;

}  // namespace

bool pad_may_be_attached(const std::string& input_folder) {
    for (const std::string& name : folder_entries(input_folder)) {
        // The kernel names a joystick's own node jsN. An event node the player may read is a
        // pad's (keyboards and mice are left to the display server), or one SDL can read anyway.
        const bool joystick = name.starts_with("js");
        if (!joystick && !name.starts_with("event")) {
            continue;
        }
        // Only a device node is a pad: anything else of such a name (a pipe, a file) would keep
        // SDL's look through the folder waiting in its open, or read nothing.
        const std::string path = input_folder + "/" + name;
        struct stat node {};
        if (::stat(path.c_str(), &node) != 0 || !S_ISCHR(node.st_mode)) {
            continue;
        }
        if (joystick || ::access(path.c_str(), R_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::string not_a_device_node(const std::string& input_folder) {
    for (const std::string& name : folder_entries(input_folder)) {
        if (!name.starts_with("js") && !name.starts_with("event")) {
            continue;
        }
        const std::string path = input_folder + "/" + name;
        struct stat node {};
        if (::stat(path.c_str(), &node) == 0 && !S_ISCHR(node.st_mode)) {
            return path;
        }
    }
    return {};
}

PadButtons default_pad_buttons() {
    PadButtons buttons{};
    for (const PadActionRow& row : pad_actions) {
        buttons[size_t(row.action)] = row.default_button;
    }
    return buttons;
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

Gamepad::Gamepad(std::string input_folder) : input_folder_(std::move(input_folder)) {}

bool Gamepad::folder_changed() {
    struct stat folder {};
    if (::stat(input_folder_.c_str(), &folder) != 0) {
        return false;
    }
    // One look at the folder a poll: its time changes when a node is added or taken away.
    const int64_t changed = int64_t(folder.st_mtim.tv_sec) * 1'000'000'000 + folder.st_mtim.tv_nsec;
    if (changed == folder_changed_ns_) {
        return false;
    }
    folder_changed_ns_ = changed;
    return true;
}

bool Gamepad::pad_may_have_come() {
    if (folder_changed()) {
        settle_left_ = settle_polls;
    }
    if (settle_left_ == 0) {
        return false;
    }
    --settle_left_;
    return pad_may_be_attached(input_folder_);
}

void Gamepad::set_buttons(const PadButtons& buttons) {
    buttons_ = buttons;
    // A button that changes its action while held must not keep holding the old one.
    held_.clear();
    pause_code_ = 0;
}

#ifdef KOLPIN_HAVE_GAMEPAD

Gamepad::~Gamepad() {
    stop();
}

void Gamepad::stop() {
    if (!started_) {
        return;
    }
    for (void* pad : pads_) {
        sdl_->SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    }
    pads_.clear();
    held_.clear();
    sdl_->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    started_ = false;
}

bool Gamepad::start(bool pad_seen) {
    tried_ = true;
    // SDL opens every node of a pad's name in the device folder, and waits in that open on the
    // caller's thread for as long as the other end of a pipe likes: with such an intruder
    // there, SDL is not started at all.
    if (const std::string intruder = not_a_device_node(input_folder_); !intruder.empty()) {
        say_once(NoticeKind::pad_folder, intruder,
                 "Gamepads are not read: " + intruder + " is no device node");
        return false;
    }
    sdl_ = sdl_library();
    if (sdl_ == nullptr) {
        // The player may never open the Controls page to read why the pad does nothing.
        if (pad_seen) {
            const std::string missing = sdl_library_missing();
            say_once(NoticeKind::pad_library, missing,
                     "A gamepad is plugged in but cannot be read: " + missing);
        }
        return false;
    }
    // SDL must leave the program's signals alone, and read pads whatever window has the focus:
    // it has no window of its own to know the focus by.
    sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl_->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (sdl_->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0) {
        return false;
    }
    started_ = true;
    // Pads attached before now; those plugged in later come as device events.
    for (int i = 0; i < sdl_->SDL_NumJoysticks(); ++i) {
        open_pad(i);
    }
    return true;
}

bool Gamepad::available() {
    return started_ || (!tried_ && start(pad_may_be_attached(input_folder_)));
}

void Gamepad::open_pad(int device_index) {
    if (!sdl_->SDL_IsGameController(device_index)) {
        return;
    }
    const SDL_JoystickID id = sdl_->SDL_JoystickGetDeviceInstanceID(device_index);
    for (void* pad : pads_) {
        if (sdl_->SDL_JoystickInstanceID(
                sdl_->SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(pad))) == id) {
            return;
        }
    }
    if (SDL_GameController* pad = sdl_->SDL_GameControllerOpen(device_index)) {
        pads_.push_back(pad);
    }
}

void Gamepad::close_pad(int32_t instance_id) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        auto* pad = static_cast<SDL_GameController*>(*it);
        if (sdl_->SDL_JoystickInstanceID(sdl_->SDL_GameControllerGetJoystick(pad)) == instance_id) {
            sdl_->SDL_GameControllerClose(pad);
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
        if (sdl_->SDL_GameControllerGetButton(static_cast<SDL_GameController*>(pad),
                                              SDL_GameControllerButton(button))) {
            return true;
        }
    }
    return false;
}

int Gamepad::stick(int axis) const {
    int sum = 0;
    for (void* pad : pads_) {
        const int value = sdl_->SDL_GameControllerGetAxis(static_cast<SDL_GameController*>(pad),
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
    if (!started_) {
        // SDL is opened only once a pad may be there; a program whose SDL reads joysticks
        // already has nothing to save by waiting. (FluidSynth brings SDL in too, for a sound
        // driver of its own, but leaves its joystick part alone.)
        if (sdl_in_process_ < 0) {
            sdl_in_process_ = sdl_joysticks_started() ? 1 : 0;
        }
        if (tried_ || (sdl_in_process_ == 0 && !pad_may_have_come()) || !start(true)) {
            return;
        }
    }
    // SDL looks at each node added to the device folder from its next pump on: one planted
    // there that is no device node turns the pads off before SDL could wait in its open.
    if (folder_changed() && !not_a_device_node(input_folder_).empty()) {
        stop();
        start(true);
        return;
    }
    // One pump reads the pads and the plugging; of its events only the plugging matters, the
    // rest is read from the pads' state below.
    sdl_->SDL_PumpEvents();
    SDL_Event event;
    while (sdl_->SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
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
void Gamepad::stop() {}
bool Gamepad::pad_may_have_come() {
    return false;
}
bool Gamepad::start(bool) {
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
