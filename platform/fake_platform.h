// FakePlatform: a scripted Platform for tests: a stepped clock, held keys, answers, records.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/random_kind.h"

namespace kolpin {

class FakePlatform : public Platform {
  public:
    struct Message {
        std::string text;
        MessageButtons buttons;
        std::string title;
    };

    // Clock: tick_count() returns ticks; each pump adds ticks_per_pump, then runs on_pump.
    uint32_t ticks = 0;
    uint32_t ticks_per_pump = 16;
    std::function<void()> on_pump;
    int64_t pumps = 0;
    // A wait that never ends fails the test at once instead of hanging it.
    int64_t max_pumps = 10'000'000;

    // Keys held at the moment of a poll; a test changes the set between turns
    // (for example from on_pump, which runs inside every wait).
    std::set<int16_t> held_keys;

    // Drawn surfaces, as the strip cell each 30 x 30 place shows: -1 nothing,
    // 0..5 a kind's picture, 6 the marked picture.
    int16_t area_pic[10][15];
    std::array<int16_t, 3> block_pic{-1, -1, -1};
    std::array<int16_t, 3> next_pic{-1, -1, -1};
    std::array<std::array<int16_t, 2>, 3> block_pic_pos{};  // left, top
    // Area_Pic as fifteen rows of ten characters at each refresh:
    // '.' nothing, '0'..'5' a kind's picture, '*' the marked picture.
    std::vector<std::string> board_drawings;
    std::string area_pic_text() const;

    std::map<Label, std::string> labels;
    std::map<Label, int> label_refreshes;
    std::map<Control, bool> enabled;
    std::map<Control, std::vector<std::string>> list_items;
    std::map<Control, int16_t> list_selection;
    int16_t check1 = 1;

    bool picture_loads = true;  // what load_picture answers
    std::vector<std::string> loaded_pictures;

    std::vector<Message> messages;
    std::deque<MessageAnswer> message_answers;  // when empty: Ok, or Yes for YesNo
    std::vector<std::string> input_prompts;
    std::deque<std::string> input_answers;  // when empty: "" (Cancel)

    // Random kinds: scripted ones first, then the real draw over a seeded generator.
    std::deque<int16_t> scripted_kinds;
    RandomKind random{12345};
    float clock_seconds = 43200.0f;  // seconds since midnight the draw reseeds from
    int64_t kinds_drawn = 0;

    std::string program_dir = ".";
    int program_fd = -1;  // program_folder_descriptor(); the test owns it
    std::string data_dir = "./data";
    bool installed_game = false;
    int end_program_calls = 0;

    // Media commands as sent; media_handler answers them (default: every command fails).
    std::vector<std::string> media_commands;
    std::function<int32_t(const std::string&, char*, int32_t)> media_handler;
    // Every pause_changed, in order (kept out of the trace: the window alone acts on it).
    std::vector<bool> pause_changes;
    // Every play_sound, in order, with the pumps served before it (also out of the trace).
    struct SoundPlayed {
        Sound sound;
        int16_t tiles, chain_wave;
        int64_t pumps;
    };
    std::vector<SoundPlayed> sounds;

    // Every call but the clock, the pump and the key query, in order, as short text
    // ("message:Sorry! You have lost", "media:open BGM01.mid alias BGM1", "draw", ...).
    std::vector<std::string> trace;

    FakePlatform();

    uint32_t tick_count() override { return ticks; }
    void pump_events() override;
    int16_t key_state(int16_t virtual_key) override;
    void copy_cell(Picture target, int16_t x, int16_t y, int16_t source_x) override;
    void clear_surface(Picture target) override;
    void refresh(Picture target) override;
    void refresh(Label target) override;
    void move_block_pic(int16_t i, int16_t left, int16_t top) override;
    void set_label_text(Label target, const std::string& text) override;
    void set_enabled(Control target, bool enabled) override;
    void add_list_item(Control list, const std::string& text) override;
    int16_t list_index(Control list) override;
    void set_list_index(Control list, int16_t index) override;
    int16_t check_value() override { return check1; }
    bool load_picture(const std::string& path) override;
    MessageAnswer message_box(const std::string& text, MessageButtons buttons,
                              const std::string& title) override;
    std::string input_box(const std::string& prompt) override;
    int16_t random_kind() override;
    // The seeded generator's state; the scripted kinds are the test's own to carry over.
    RandomState random_state() override { return random.state(); }
    void set_random_state(const RandomState& state) override { random.set_state(state); }
    std::string program_folder() override { return program_dir; }
    int program_folder_descriptor() override { return program_fd; }
    bool installed() override { return installed_game; }
    std::string data_folder() override { return data_dir; }
    void end_program() override;
    int32_t media_command(const std::string& command, char* reply, int32_t reply_length) override;
    void pause_changed(bool paused) override { pause_changes.push_back(paused); }
    void play_sound(Sound sound, int16_t tiles, int16_t chain_wave) override {
        sounds.push_back({sound, tiles, chain_wave, pumps});
    }
};

}  // namespace kolpin
