// HallOfFame: the ten-entry table `hof`, its file HoF.dat, the entry of a lost game and the reset.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace kolpin {

class FileLayer;
struct FilePlace;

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

    // Before the window closes: one more try to save what another copy kept from the file,
    // and, when that fails too, the player is shown the scores that may be lost.
    void save_before_closing();

    // The folder whose HoF.dat the next save writes; empty once the table lives in memory only.
    const std::string& save_folder() const { return save_folder_; }

  private:
    // Chooses where HoF.dat is read and saved and gives the bytes to load from.
    std::string find_place();
    // Reads the table from a file's bytes; what lies past the tenth record goes to tail_.
    void load_records(const std::string& bytes);
    // Saves the table, with entry (if any) entered into it first; falls back to the data
    // folder, and to memory only, as the place allows.
    void save(const hof_record* entry);
    // Under the lock of folder's HoF.dat: reads the file as it is now and, unless the table
    // is moving there from another place, takes that file's table (when there are entries to
    // enter) and its tail; enters the entries not yet saved and entry (then null); writes
    // table and tail through a temporary file. 0, or what stopped it (file_layer.h).
    int save_to(const std::string& folder, bool create_folder, bool moving,
                const hof_record*& entry);
    // The place of HoF.dat in folder: through the program folder's descriptor when folder is
    // the program folder, so a path swapped since the start changes nothing.
    int open_in(const std::string& folder, FilePlace& place);
    // Waits for the save lock of place in short steps that serve the window's events. 0 with
    // the lock (or -1 where none can be had), or table_busy when it did not come in time.
    int wait_for_lock(const FilePlace& place, int& lock);
    // Remembers place as the one the table is read from and saved to in folder.
    void remember_place(const std::string& folder, const FilePlace& place);
    // Puts entry in the place of the tenth and sorts, when its score is not below the tenth.
    void enter(const hof_record& entry);
    // Enters entry (then null) in the table shown and keeps it for the next save, or marks
    // the whole table for it; says once why (error: table_busy or lock_not_trusted, in folder).
    void keep_unsaved(const hof_record*& entry, int error, const std::string& folder);
    // As the program ends, one more try for what another copy kept from the file, with no
    // window left to serve while waiting or to show a message in.
    void save_unsaved_at_the_end();
    void show_message(const std::string& text);
    // What an entry holds after a reset, or when the file has no record for it.
    static hof_record nameless_entry();

    Platform& platform_;
    FileLayer* files_;
    std::unique_ptr<FileLayer> owned_files_;
    bool placed_ = false;
    bool memory_only_ = false;
    std::string save_folder_;
    // The bytes past the tenth record of the file the table was read from; they go with it.
    std::string tail_;
    // Folders found unwritable while choosing the place, with the reason (an errno).
    std::vector<std::pair<std::string, int>> unwritable_;
    // The folder and name the table of save_folder_ was found at: a later save that finds
    // HoF.dat leading elsewhere does not follow it.
    struct KnownPlace {
        std::string folder;
        uint64_t device = 0;
        uint64_t inode = 0;
        std::string name;
    };
    std::vector<KnownPlace> known_places_;
    // Entries shown but not yet in the file, because another copy held the lock; and whether
    // the whole table shown (after a reset) waits to be saved. The next save takes them.
    std::vector<hof_record> pending_;
    bool pending_table_ = false;
    bool busy_said_ = false;
    bool ending_ = false;
    bool link_said_ = false;
    bool saving_ = false;  // within save_to, which may serve the window's events
    // The program folder the table was placed from (empty for an installed game).
    std::string program_folder_;
};

}  // namespace kolpin
