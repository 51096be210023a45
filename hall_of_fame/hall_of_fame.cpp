// HallOfFame: the table, its sort, the entry of a lost game and the reset.
#include "hall_of_fame/hall_of_fame.h"

#include <utility>

#include "core/game_text.h"
#include "hall_of_fame/file_layer.h"
#include "hall_of_fame/hof_text.h"

namespace kolpin {

std::wstring fixed_length(const std::wstring& text) {
    std::wstring stored = text.substr(0, hof_name_length);
    stored.resize(hof_name_length, L' ');
    return stored;
}

namespace {

// A typed name keeps no control character (C0, DEL, C1): each becomes one blank, so the
// name stays on one line wherever it is shown.
std::wstring blank_controls(std::wstring text) {
    for (wchar_t& c : text) {
        const auto code = static_cast<unsigned>(c);
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
            c = L' ';
        }
    }
    return text;
}

}  // namespace

hof_record HallOfFame::nameless_entry() {
    return {fixed_length(L"No Name"), 0.0f};
}

HallOfFame::HallOfFame(Platform& platform)
    : platform_(platform), files_(nullptr), owned_files_(std::make_unique<PosixFileLayer>()) {
    files_ = owned_files_.get();
    hof.fill(nameless_entry());
}

HallOfFame::HallOfFame(Platform& platform, FileLayer& files) : platform_(platform), files_(&files) {
    hof.fill(nameless_entry());
}

HallOfFame::~HallOfFame() {
    save_unsaved_at_the_end();
}

void HallOfFame::sort_data() {
    // An exchange sort, not a stable one: equal scores are never exchanged with each
    // other, but an exchange with a third entry can still change their order.
    for (int i = 0; i <= hof_entries - 2; ++i) {
        for (int j = i + 1; j <= hof_entries - 1; ++j) {
            if (hof[j].score > hof[i].score) {
                std::swap(hof[i], hof[j]);
            }
        }
    }
}

void HallOfFame::enter_hof(float score) {
    // Equal to the tenth qualifies: only a lower score is turned away.
    if (score < hof[hof_entries - 1].score) {
        return;
    }
    const std::string answer = platform_.input_box(platform_.text(game_text::name_prompt));
    const hof_record entry{fixed_length(blank_controls(wide_from_utf8(answer))), score};
    platform_.play_sound(Sound::name_entered, 0, 0);
    // Entered into the file's table as it is at the save, which another copy of the game
    // may have changed since this one read it.
    save(&entry);
}

void HallOfFame::enter(const hof_record& entry) {
    if (entry.score < hof[hof_entries - 1].score) {
        return;
    }
    hof[hof_entries - 1] = entry;
    sort_data();
}

void HallOfFame::Stage_Lbl_DblClick() {
    if (platform_.message_box(platform_.text(game_text::reset_question), MessageButtons::YesNo,
                              platform_.text(game_text::reset_title)) != MessageAnswer::Yes) {
        return;
    }
    hof.fill(nameless_entry());
    save_file();
}

}  // namespace kolpin
