// Fuzz target: HoF.dat loaded, saved, entered into and reloaded, and the score text of any float.
//
// An input is an 8-byte header and then the bytes of a HoF.dat:
//   byte 0      what to do after the load and the plain save: bit 0 enters a game, bit 1 resets,
//               bit 2 lets a second copy of the game, loaded at the same time, enter a game
//               after the first copy's entry
//   bytes 1..4  the entered game's score, a little-endian float (the second copy's is half)
//   byte 5      the length of the typed name, taken from the bytes after the file (mod 48)
//   byte 6      when not 0, the number of the file operation that fails (counted from 1)
//   byte 7      how it fails (an errno value, or a link not followed, or a held lock)
// Everything a sound file relies on must come back unchanged: names byte for byte, finite
// scores bit for bit, the bytes past the tenth record. With a failing operation, no file is
// ever half written or left behind, and the table shown is the one in the file the game saves
// to, unless a message said otherwise. A file beyond the size bound is refused and left as it
// is. Anything else traps.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/score_text.h"
#include "hall_of_fame/file_layer.h"
#include "hall_of_fame/hall_of_fame.h"
#include "hall_of_fame/hof_text.h"
#include "platform/fake_platform.h"

namespace {

using kolpin::FakePlatform;
using kolpin::HallOfFame;

constexpr std::size_t header_bytes = 8;
constexpr std::size_t record_bytes = 24;
constexpr std::size_t table_bytes = 240;

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        __builtin_trap();
    }
}

uint32_t bits_at(const std::string& bytes, std::size_t at) {
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    }
    return bits;
}

float float_of(uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t bits_of(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The score text reads back as the value it stands for.
void check_score_text(float score) {
    const std::string text = kolpin::score_text(score);
    check(!text.empty() && text.size() < 48, "score text length");
    if (!std::isfinite(score)) {
        check(text == "NAN" || text == "INF" || text == "-INF", "text of a value that is none");
        return;
    }
    char* end = nullptr;
    const double back = std::strtod(text.c_str(), &end);
    check(*end == '\0', "score text is a number");
    if (score < 10000000.0f) {
        const double whole = std::nearbyint(double(score));
        check(back == whole && text != "-0", "score text below ten million");
    } else {
        check(text.find('E') != std::string::npos, "exponent form");
        check(std::fabs(back - double(score)) <= 5e-7 * double(score), "seven digits");
    }
}

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_all(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// One folder for the whole run, in memory where the system has such a place; removed at
// exit (the path is never freed, so the exit handler can still use it).
const std::string& work_folder() {
    static const std::string* const folder = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        auto* path = new std::string(std::string(base) + "/kolpin-hof-fuzz-XXXXXX");
        check(::mkdtemp(path->data()) != nullptr, "work folder");
        return path;
    }();
    static const bool removed_at_exit = [] {
        return std::atexit([] { std::filesystem::remove_all(*folder); }) == 0;
    }();
    (void)removed_at_exit;
    return *folder;
}

std::string nameless_record() {
    std::string bytes = "No Name";
    bytes.resize(20, ' ');
    return bytes + std::string(4, '\0');
}

// What a load and a save must give for file: each whole record of the first ten with its
// name bytes and, when finite, its score bits (else 0); a missing record as after a reset;
// the bytes past the tenth record as they were.
std::string expected_after_save(const std::string& file) {
    std::string bytes;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::size_t start = i * record_bytes;
        if (file.size() < start + record_bytes) {
            bytes += nameless_record();
            continue;
        }
        bytes.append(file, start, 20);
        const uint32_t bits = bits_at(file, start + 20);
        bytes.append(std::isfinite(float_of(bits)) ? file.substr(start + 20, 4)
                                                   : std::string(4, '\0'));
    }
    if (file.size() > table_bytes) {
        bytes.append(file, table_bytes);
    }
    return bytes;
}

void check_only_the_file_is_left(const std::string& folder) {
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        check(entry.path().filename() == "HoF.dat", "no temporary file is left");
        ++entries;
    }
    check(entries == 1, "HoF.dat is there");
}

void check_same_table(const HallOfFame& a, const HallOfFame& b) {
    for (std::size_t i = 0; i < a.hof.size(); ++i) {
        // A typed character the code page cannot hold stays in the table shown, and is a
        // question mark in the file; so the names are compared as the file holds them.
        check(kolpin::cp1252_from_wide(a.hof[i].name) == kolpin::cp1252_from_wide(b.hof[i].name),
              "a reload gives the names saved");
        check(bits_of(a.hof[i].score) == bits_of(b.hof[i].score), "a reload gives the scores");
    }
}

// The real file system, except that one call, the fail_at-th, fails with failure.
class FailingFiles : public kolpin::PosixFileLayer {
  public:
    FailingFiles(int fail_at, int failure) : fail_at_(fail_at), failure_(failure) {}
    bool failed() const { return calls_ >= fail_at_; }

    int open_place(const std::string& path, kolpin::FilePlace& place) override {
        return fails() ? failure_ : PosixFileLayer::open_place(path, place);
    }
    int read_file(const kolpin::FilePlace& place, std::string& bytes, kolpin::FileId& id) override {
        return fails() ? failure_ : PosixFileLayer::read_file(place, bytes, id);
    }
    int file_id(const kolpin::FilePlace& place, kolpin::FileId& id) override {
        return fails() ? failure_ : PosixFileLayer::file_id(place, id);
    }
    int folder_writable(const kolpin::FilePlace& place) override {
        return fails() ? failure_ : PosixFileLayer::folder_writable(place);
    }
    int file_writable(const kolpin::FilePlace& place) override {
        return fails() ? failure_ : PosixFileLayer::file_writable(place);
    }
    int create_folders(const std::string& folder) override {
        return fails() ? failure_ : PosixFileLayer::create_folders(folder);
    }
    int try_lock(const kolpin::FilePlace& place, int& lock) override {
        if (fails()) {
            lock = -1;
            return failure_;
        }
        return PosixFileLayer::try_lock(place, lock);
    }
    int write_temp_file(const kolpin::FilePlace& place, const std::string& bytes,
                        std::string& temp_name) override {
        return fails() ? failure_ : PosixFileLayer::write_temp_file(place, bytes, temp_name);
    }
    int rename_file(const kolpin::FilePlace& place, const std::string& temp_name) override {
        return fails() ? failure_ : PosixFileLayer::rename_file(place, temp_name);
    }
    int remove_file(const kolpin::FilePlace& place, const std::string& temp_name) override {
        return fails() ? failure_ : PosixFileLayer::remove_file(place, temp_name);
    }

  private:
    bool fails() { return ++calls_ == fail_at_; }
    int calls_ = 0;
    int fail_at_;
    int failure_;
};

int failure_of(unsigned char byte) {
    static const int failures[] = {EIO,
                                   EACCES,
                                   ENOSPC,
                                   EROFS,
                                   ENOENT,
                                   EPERM,
                                   ENOTDIR,
                                   ELOOP,
                                   EDQUOT,
                                   EINTR,
                                   EBUSY,
                                   kolpin::link_not_followed,
                                   kolpin::table_busy};
    return failures[byte % (sizeof failures / sizeof failures[0])];
}

// The bytes a table is saved as, before any tail.
std::string bytes_of(const HallOfFame& hall) {
    std::string bytes;
    for (const kolpin::hof_record& entry : hall.hof) {
        bytes += kolpin::cp1252_from_wide(entry.name);
        const uint32_t bits = bits_of(entry.score);
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(char((bits >> (8 * i)) & 0xFF));
        }
    }
    return bytes;
}

// Every file in folder (which need not exist) is HoF.dat, and HoF.dat is either what it was
// or a whole table followed by the tail it had (or by none, where a table started afresh
// because the file could not be read).
void check_folder_after_failure(const std::string& folder, const std::string& before,
                                const std::string& tail, bool fresh_allowed) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name == "data") {
            continue;
        }
        check(name == "HoF.dat", "a failed save leaves no temporary or lock file");
        const std::string now = read_all(entry.path().string());
        check(now == before || (fresh_allowed && now.size() == table_bytes) ||
                  (now.size() == table_bytes + tail.size() &&
                   now.compare(table_bytes, std::string::npos, tail) == 0),
              "a failed save leaves the old file or a whole new one");
    }
}

// One file operation fails somewhere in a load, a save, an entry and a reset.
void run_with_a_failure(const std::string& file, float score, const std::string& typed,
                        unsigned what, int fail_at, int failure) {
    const std::string& folder = work_folder();
    const std::string data = folder + "/data";
    FakePlatform platform;
    platform.program_dir = folder;
    platform.data_dir = data;
    FailingFiles files(fail_at, failure);
    HallOfFame hall(platform, files);
    hall.Open_File();
    hall.save_file();
    platform.input_answers.push_back(typed);
    hall.enter_hof(score);
    if (what & 2) {
        platform.message_answers.push_back(kolpin::MessageAnswer::Yes);
        hall.Stage_Lbl_DblClick();
    }
    const std::string tail = file.size() > table_bytes ? file.substr(table_bytes) : "";
    check_folder_after_failure(folder, file, tail, false);
    check_folder_after_failure(data, "", tail, true);
    std::size_t said = 0;
    for (const FakePlatform::Message& message : platform.messages) {
        said += message.title.empty();  // not the reset's own question
    }
    check(said <= 2, "a failure is said once, and a file it cannot read once");
    if (!files.failed() || said != 0) {
        return;
    }
    // Nothing was said: the table shown is the one saved, where the game saves it.
    check(!hall.save_folder().empty(), "a table kept in memory only is said");
    const std::string saved = read_all(hall.save_folder() + "/HoF.dat");
    check(saved.compare(0, table_bytes, bytes_of(hall)) == 0, "the table shown is the one saved");
}

// The file after an entry of score into the table before: the tenth record makes room for
// the new one, every other record stays.
void check_one_record_in(const std::string& before, const std::string& after, float score) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < 9; ++i) {
        kept.push_back(before.substr(i * record_bytes, record_bytes));
    }
    std::vector<std::string> added;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string record = after.substr(i * record_bytes, record_bytes);
        const auto found = std::find(kept.begin(), kept.end(), record);
        if (found != kept.end()) {
            kept.erase(found);
        } else {
            added.push_back(record);
        }
    }
    check(kept.empty() && added.size() == 1, "one record in, the tenth out");
    check(bits_at(added[0], 20) == bits_of(score), "the new record has the score");
    for (std::size_t c = 0; c < 20; ++c) {
        const auto byte = static_cast<unsigned char>(added[0][c]);
        check(byte >= 0x20 && byte != 0x7F, "a typed name holds no control byte");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; at + 4 <= input.size() && at < 256; at += 4) {
        check_score_text(float_of(bits_at(input, at)));
    }
    if (input.size() < header_bytes) {
        return 0;
    }
    const auto what = static_cast<unsigned char>(input[0]);
    float score = float_of(bits_at(input, 1));
    if (!std::isfinite(score)) {
        score = 0.0f;  // a game's score is always a number
    }
    std::string file = input.substr(header_bytes);
    const std::size_t name_length =
        std::min<std::size_t>(static_cast<unsigned char>(input[5]) % 48, file.size());
    const std::string typed = file.substr(file.size() - name_length);
    if (what & 1) {
        file.resize(file.size() - name_length);
    }

    const std::string& folder = work_folder();
    const std::string path = folder + "/HoF.dat";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    write_all(path, file);

    if (file.size() > kolpin::max_table_file_bytes) {
        // Far beyond any table: refused as damaged, said once, the file left as it is.
        FakePlatform platform;
        platform.program_dir = folder;
        platform.data_dir = folder + "/data";
        HallOfFame hall(platform);
        hall.Open_File();
        hall.save_file();
        check(platform.messages.size() == 1, "a file beyond the bound is said once");
        check(read_all(path) == file, "a file beyond the bound is left as it is");
        return 0;
    }
    const int fail_at = static_cast<unsigned char>(input[6]);
    if (fail_at != 0) {
        run_with_a_failure(file, score, typed, what, fail_at,
                           failure_of(static_cast<unsigned char>(input[7])));
        return 0;
    }

    FakePlatform platform;
    platform.program_dir = folder;
    platform.data_dir = folder + "/data";
    HallOfFame hall(platform);
    hall.Open_File();
    // A second copy of the game, started at the same time as the first.
    FakePlatform second_platform;
    second_platform.program_dir = folder;
    second_platform.data_dir = folder + "/data";
    HallOfFame second(second_platform);
    // The second copy shows the file's table only once it has saved: an entry turned away
    // before any save leaves it showing the table it loaded.
    bool second_saved = false;
    if (what & 4) {
        second.Open_File();
    }
    for (const kolpin::hof_record& entry : hall.hof) {
        check(entry.name.size() == 20, "names are 20 characters");
        check(std::isfinite(entry.score), "scores are numbers");
        check_score_text(entry.score);
    }
    hall.save_file();
    const std::string expected = expected_after_save(file);
    check(read_all(path) == expected, "a load and a save keep every byte that is sound");
    check_only_the_file_is_left(folder);

    if (what & 1) {
        platform.input_answers.push_back(typed);
        const bool qualifies = !(score < hall.hof[9].score);
        hall.enter_hof(score);
        const std::string saved = read_all(path);
        check(saved.size() == expected.size(), "an entry keeps the length");
        check(saved.compare(table_bytes, std::string::npos, expected, table_bytes) == 0,
              "an entry keeps the bytes past the table");
        if (!qualifies) {
            check(saved == expected, "a score below the tenth changes nothing");
        } else {
            check_one_record_in(expected, saved, score);
        }
        check(platform.input_prompts.size() == (qualifies ? 1u : 0u),
              "asked only when it qualifies");
    }
    if (what & 4) {
        // Its table is the one both loaded; its entry goes into the file as the first copy
        // left it, and the first copy's entry stays.
        const std::string before = read_all(path);
        const float second_score = score * 0.5f;
        const bool tried = !(second_score < second.hof[9].score);
        second_saved = tried;
        float file_tenth = float_of(bits_at(before, table_bytes - 4));
        if (!std::isfinite(file_tenth)) {
            file_tenth = 0.0f;
        }
        second_platform.input_answers.push_back("second copy");
        second.enter_hof(second_score);
        const std::string after = read_all(path);
        check(after.compare(table_bytes, std::string::npos, before, table_bytes) == 0,
              "a second copy's entry keeps the bytes past the table");
        if (tried && !(second_score < file_tenth)) {
            check_one_record_in(before, after, second_score);
        } else {
            check(after == before, "a score below the file's tenth changes nothing");
        }
        // A score below the tenth of the table it shows is turned away before any save.
        check(!tried || after.compare(0, table_bytes, bytes_of(second)) == 0,
              "the second copy shows the table it saved");
        check(second_platform.messages.empty(), "no message for the second copy");
        check_only_the_file_is_left(folder);
    }
    if (what & 2) {
        platform.message_answers.push_back(kolpin::MessageAnswer::Yes);
        hall.Stage_Lbl_DblClick();
        std::string reset;
        for (int i = 0; i < 10; ++i) {
            reset += nameless_record();
        }
        check(read_all(path) == reset + expected.substr(table_bytes), "a reset keeps the tail");
    }
    check_only_the_file_is_left(folder);

    FakePlatform again;
    again.program_dir = folder;
    again.data_dir = folder + "/data";
    HallOfFame reloaded(again);
    reloaded.Open_File();
    check_same_table(second_saved && !(what & 2) ? second : hall, reloaded);
    check(again.messages.empty() && platform.messages.size() == ((what & 2) ? 1u : 0u),
          "no message about the file");
    return 0;
}
