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
// The tiles of each picture set, in the order of the strip's cells: the preview tells them.
inline constexpr const char* tile_names[][6] = {
    {KOLPIN_TEXT("Game", "cherries"), KOLPIN_TEXT("Game", "banana"), KOLPIN_TEXT("Game", "grapes"),
     KOLPIN_TEXT("Game", "watermelon"), KOLPIN_TEXT("Game", "orange"), KOLPIN_TEXT("Game", "pear")},
    {KOLPIN_TEXT("Game", "chip cookie"), KOLPIN_TEXT("Game", "cracker"),
     KOLPIN_TEXT("Game", "iced heart"), KOLPIN_TEXT("Game", "iced star"),
     KOLPIN_TEXT("Game", "gingerbread man"), KOLPIN_TEXT("Game", "iced ring")},
    {KOLPIN_TEXT("Game", "tulip"), KOLPIN_TEXT("Game", "daisy"),
     KOLPIN_TEXT("Game", "forget-me-not"), KOLPIN_TEXT("Game", "bluebell"),
     KOLPIN_TEXT("Game", "rose"), KOLPIN_TEXT("Game", "lily")},
    {KOLPIN_TEXT("Game", "tomato"), KOLPIN_TEXT("Game", "carrot"), KOLPIN_TEXT("Game", "aubergine"),
     KOLPIN_TEXT("Game", "corn cob"), KOLPIN_TEXT("Game", "broccoli"),
     KOLPIN_TEXT("Game", "garlic")},
    {KOLPIN_TEXT("Game", "ruby heart"), KOLPIN_TEXT("Game", "topaz triangle"),
     KOLPIN_TEXT("Game", "sapphire square"), KOLPIN_TEXT("Game", "emerald"),
     KOLPIN_TEXT("Game", "amethyst drop"), KOLPIN_TEXT("Game", "pearl")}};
// The preview as read aloud; %1, %2, %3: its tiles from the top.
inline constexpr const char* next_tiles = KOLPIN_TEXT("Game", "Next: %1, %2, %3");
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
