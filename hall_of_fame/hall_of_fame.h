// HallOfFame: the ten-entry table `hof`, its file HoF.dat, the entry of a lost game and the reset.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace kolpin {

class FileLayer;

constexpr int hof_name_length = 20;
constexpr int hof_entries = 10;

struct hof_record {
    std::wstring name;  // always exactly hof_name_length characters (the fixed-length store)
    float score = 0.0f;
};

// The fixed-length store: left-aligned, filled with blanks or cut to 20 characters.
std::wstring fixed_length(const std::wstring& text);

class HallOfFame {
public:
    // Uses the real file system.
    explicit HallOfFame(Platform& platform);
    // Uses the given file layer (tests inject failures through it).
    HallOfFame(Platform& platform, FileLayer& files);
    ~HallOfFame();

    std::array<hof_record, hof_entries> hof;

    void Open_File();
    void save_file();
    void sort_data();
    // The Hall of Fame entry of a lost game with the game's final score.
    void enter_hof(float score);
    // The double-click on the stage counter: asks, then resets the table and saves it.
    void Stage_Lbl_DblClick();

private:
    Platform& platform_;
    FileLayer* files_;
    FileLayer* owned_files_ = nullptr;
};

}  // namespace kolpin
