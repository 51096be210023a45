// FakePlatform: records what the game asks of its surroundings and answers from a script.
#include "platform/fake_platform.h"

#include <stdexcept>

namespace kolpin {

// Stands in for the real surroundings by keeping every picture, label, list and message in plain
// members that can be inspected afterwards. Pictures hold cell numbers instead of pixels, with -1
// for nothing drawn. Answers come from queues and handlers filled beforehand, with a fixed default
// once a queue is empty, except that piece kinds then come from the random generator. Many of the
// calls also add a line to trace, which shows their order across different kinds of call. Time
// moves only in pump_events, so a run does not depend on the real clock there.
FakePlatform::FakePlatform() {
    for (auto& column : area_pic) {
        for (auto& cell : column) {
            cell = -1;
        }
    }
}

void FakePlatform::pump_events() {
    // Stops a loop that would wait for ever: with max_pumps at 3, three calls pass and the fourth
    // throws before the time moves.
    if (++pumps > max_pumps) {
        throw std::runtime_error("the event pump ran more than max_pumps times");
    }
    ticks += ticks_per_pump;
    // Runs after ticks has moved on, so the hook sees the new time and can change keys or answers
    // before the game's loop looks again.
    if (on_pump) {
        on_pump();
    }
}

int16_t FakePlatform::key_state(int16_t virtual_key) {
    return held_keys.count(virtual_key) ? key_state_down : int16_t(0);
}

void FakePlatform::copy_cell(Picture target, int16_t x, int16_t y, int16_t source_x) {
    // source_x is a pixel offset into a row of cell images, so dividing by the cell width gives
    // the cell's number.
    const int16_t cell = int16_t(source_x / cell_pixels);
    if (target == Picture::Area_Pic) {
        const int col = x / cell_pixels;
        const int row = y / cell_pixels;
        // Copies outside the 10 by 15 board are dropped, so a piece partly above it leaves only
        // its visible cells.
        if (col >= 0 && col < 10 && row >= 0 && row < 15) {
            area_pic[col][row] = cell;
        }
    } else if (target >= Picture::Next_Pic0) {
        // Relies on the order of Picture: the Next_Pic values follow one another and lie above the
        // Block_pic ones, so the difference is the slot.
        next_pic[int(target) - int(Picture::Next_Pic0)] = cell;
    } else {
        block_pic[int(target) - int(Picture::Block_pic0)] = cell;
    }
}

void FakePlatform::clear_surface(Picture target) {
    if (target == Picture::Area_Pic) {
        for (auto& column : area_pic) {
            for (auto& cell : column) {
                cell = -1;
            }
        }
        trace.push_back("clear:area");
    } else if (target >= Picture::Next_Pic0) {
        next_pic[int(target) - int(Picture::Next_Pic0)] = -1;
        trace.push_back("clear:next" + std::to_string(int(target) - int(Picture::Next_Pic0)));
    } else {
        // Unlike the other two cases, this leaves no line in trace.
        block_pic[int(target) - int(Picture::Block_pic0)] = -1;
    }
}

std::string FakePlatform::area_pic_text() const {
    std::string text;
    for (int row = 0; row < 15; ++row) {
        for (int col = 0; col < 10; ++col) {
            const int16_t cell = area_pic[col][row];
            // Shows cells 0 to 5 as their digit, 6 and above as a star and an undrawn cell as a
            // dot, one line per row from the top.
            text += cell < 0 ? '.' : cell >= 6 ? '*' : char('0' + cell);
        }
        text += '\n';
    }
    return text;
}

void FakePlatform::refresh(Picture target) {
    if (target == Picture::Area_Pic) {
        // Keeps a copy of the board as text, so later drawing does not change what this refresh
        // showed. Other pictures leave no record here.
        board_drawings.push_back(area_pic_text());
        trace.push_back("draw");
    }
}

void FakePlatform::refresh(Label target) {
    ++label_refreshes[target];
}

void FakePlatform::move_block_pic(int16_t i, int16_t left, int16_t top) {
    block_pic_pos[i] = {left, top};
}

void FakePlatform::set_label_text(Label target, const std::string& text) {
    labels[target] = text;
}

void FakePlatform::set_enabled(Control target, bool is_enabled) {
    enabled[target] = is_enabled;
}

void FakePlatform::add_list_item(Control list, const std::string& text) {
    list_items[list].push_back(text);
}

int16_t FakePlatform::list_index(Control list) {
    auto found = list_selection.find(list);
    // A list whose index was never set answers -1.
    return found == list_selection.end() ? int16_t(-1) : found->second;
}

void FakePlatform::set_list_index(Control list, int16_t index) {
    list_selection[list] = index;
}

bool FakePlatform::load_picture(const std::string& path) {
    loaded_pictures.push_back(path);
    trace.push_back("load:" + path);
    return picture_loads;
}

MessageAnswer FakePlatform::message_box(const std::string& text, MessageButtons buttons,
                                        const std::string& title) {
    messages.push_back({text, buttons, title});
    trace.push_back("message:" + text);
    if (!message_answers.empty()) {
        const MessageAnswer answer = message_answers.front();
        message_answers.pop_front();
        return answer;
    }
    // With no scripted answer left, a yes/no question gets Yes and any other box Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

std::string FakePlatform::input_box(const std::string& prompt) {
    input_prompts.push_back(prompt);
    trace.push_back("input:" + prompt);
    if (input_answers.empty()) {
        return {};
    }
    std::string answer = input_answers.front();
    input_answers.pop_front();
    return answer;
}

int16_t FakePlatform::random_kind() {
    ++kinds_drawn;
    // Scripted kinds go first and leave the generator where it was; it is drawn from only once
    // they run out.
    if (!scripted_kinds.empty()) {
        const int16_t kind = scripted_kinds.front();
        scripted_kinds.pop_front();
        return kind;
    }
    return random.draw(clock_seconds);
}

void FakePlatform::end_program() {
    // Only notes the call and returns, so the caller's code after it still runs.
    ++end_program_calls;
    trace.push_back("end");
}

int32_t FakePlatform::media_command(const std::string& command, char* reply, int32_t reply_length) {
    media_commands.push_back(command);
    trace.push_back("media:" + command);
    if (media_handler) {
        return media_handler(command, reply, reply_length);
    }
    return media_no_device;  // no media service: nothing ever opens, the game runs silent
}

}  // namespace kolpin
