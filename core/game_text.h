// The texts the rules show the player, in English, marked for the translators' tools.
#pragma once

#include <string>

// Marks an English text for lupdate (read as QT_TRANSLATE_NOOP); it is the text itself.
// The platform gives it in the player's language, under the same context.
#define KOLPIN_TEXT(context, text) text

namespace kolpin::game_text {

// The context every text below is translated in.
inline constexpr const char* context = "Game";

inline constexpr const char* lost = KOLPIN_TEXT("Game", "Sorry! You have lost");
inline constexpr const char* name_prompt =
    KOLPIN_TEXT("Game", "Congratulation! You entered the hall of Fame. Please enter your name.");
inline constexpr const char* reset_question =
    KOLPIN_TEXT("Game", "Do you wish to erase the High Score record?");
inline constexpr const char* reset_title = KOLPIN_TEXT("Game", "Reset High Score");
inline constexpr const char* pause = KOLPIN_TEXT("Game", "PAUSE");
// The name the table keeps for an empty place; the file holds it in English, the Hall of
// Fame window shows it in the player's language.
inline constexpr const char* no_name = KOLPIN_TEXT("Game", "No Name");
// The picture sets, in the order of their files.
inline constexpr const char* picture_sets[] = {
    KOLPIN_TEXT("Game", "Fruit"), KOLPIN_TEXT("Game", "Biscuit"), KOLPIN_TEXT("Game", "Flower"),
    KOLPIN_TEXT("Game", "Vegetable"), KOLPIN_TEXT("Game", "Jewelry")};
// %1: the start level.
inline constexpr const char* level = KOLPIN_TEXT("Game", "Level %1");
// %1: the file's path.
inline constexpr const char* picture_unreadable =
    KOLPIN_TEXT("Game", "The picture file could not be loaded:\n%1");
// Followed by one line per file, "path: reason".
inline constexpr const char* hall_unreadable =
    KOLPIN_TEXT("Game", "The Hall of Fame file cannot be read:\n");
inline constexpr const char* hall_kept_in_memory = KOLPIN_TEXT(
    "Game",
    "It is left as it is, and this session's scores cannot be saved: they are kept until Kolpin "
    "ends.");
// %1: the folder the Hall of Fame is saved in instead.
inline constexpr const char* hall_saved_elsewhere =
    KOLPIN_TEXT("Game", "It is left as it is; the Hall of Fame is saved in %1 instead.");
// Followed by one line per folder, "folder: reason".
inline constexpr const char* hall_unsaved =
    KOLPIN_TEXT("Game", "The Hall of Fame cannot be saved:\n");
inline constexpr const char* no_folder = KOLPIN_TEXT("Game", "(no folder)");
inline constexpr const char* hall_session_only =
    KOLPIN_TEXT("Game", "This session's scores are kept until Kolpin ends.");
// %1: the path of HoF.dat; followed by hall_saved_elsewhere.
inline constexpr const char* hall_link_not_followed =
    KOLPIN_TEXT("Game",
                "The Hall of Fame file %1 is a symbolic link that another user could have placed "
                "or changed, or one to a file that does not exist, so it is not followed.\n");
// %1: the game's folder; followed by hall_saved_elsewhere.
inline constexpr const char* hall_shared_folder =
    KOLPIN_TEXT("Game",
                "Other users may change the game's folder %1: no plugin is loaded from it, and "
                "its Hall of Fame file is only read.\n");
// Followed by one line per score, "name: score".
inline constexpr const char* hall_lost_at_end =
    KOLPIN_TEXT("Game",
                "These scores could not be saved: another copy of Kolpin keeps the Hall of Fame "
                "busy. Kolpin tries once more as it ends; if that fails too, they are lost:\n");
inline constexpr const char* hall_busy =
    KOLPIN_TEXT("Game",
                "The Hall of Fame cannot be saved now: another copy of Kolpin is saving it and "
                "does not finish.\nThis session's scores are kept, and saved with the next "
                "score.");

// The pattern with its first "%1" replaced by value.
inline std::string fill_in(std::string pattern, const std::string& value) {
    if (const auto at = pattern.find("%1"); at != std::string::npos) {
        pattern.replace(at, 2, value);
    }
    return pattern;
}

}  // namespace kolpin::game_text
