// Hall of Fame test helpers: hand-built records and tables, a file layer that fails, and a
// Hall of Fame in temporary folders with the next run of the game beside it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "hall_of_fame/file_layer.h"
#include "hall_of_fame/hall_of_fame.h"
#include "platform/fake_platform.h"
#include "tests/support/temp_folder.h"

namespace kolpin::test {

inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the files in a folder, sorted.
inline std::vector<std::string> folder_listing(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One 24-byte record: the name's bytes as given, filled with 0x20 to 20, then the
// score's IEEE single bit pattern, least significant byte first.
inline std::string record(const std::string& name_bytes, uint32_t score_bits) {
    std::string bytes = name_bytes;
    bytes.resize(20, ' ');
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(char((score_bits >> (8 * i)) & 0xFF));
    }
    return bytes;
}

// IEEE single bit patterns of the scores the tests use.
namespace bits {
constexpr uint32_t zero = 0x00000000;
constexpr uint32_t ten = 0x41200000;
constexpr uint32_t twenty = 0x41A00000;
constexpr uint32_t thirty = 0x41F00000;
constexpr uint32_t thirty_five = 0x420C0000;
constexpr uint32_t forty = 0x42200000;
constexpr uint32_t forty_five = 0x42340000;
constexpr uint32_t fifty = 0x42480000;
constexpr uint32_t one_thousand = 0x447A0000;
constexpr uint32_t minus_two_and_a_half = 0xC0200000;
}  // namespace bits

inline std::string no_name_record() {
    return record("No Name", bits::zero);
}

// A table of ten equal records.
inline std::string ten_records(const std::string& name_bytes, uint32_t score_bits) {
    std::string bytes;
    for (int i = 0; i < 10; ++i) {
        bytes += record(name_bytes, score_bits);
    }
    return bytes;
}

inline std::string reset_file() {
    return ten_records("No Name", bits::zero);
}

// The real file system, except where a test says an operation fails.
class FaultyFiles : public PosixFileLayer {
  public:
    std::set<std::string> unwritable_folders;  // folder_writable, create_folders, temp writes fail
    std::set<std::string> unreadable_files;    // read_file fails with EACCES
    bool fail_rename = false;                  // renames fail with EIO, after the temp write
    std::vector<std::string> temp_files;       // every temporary file written, as a path

    int read_file(const FilePlace& place, std::string& bytes, FileId& id) override {
        if (unreadable_files.count(place.path()) != 0) {
            return EACCES;
        }
        return PosixFileLayer::read_file(place, bytes, id);
    }
    int folder_writable(const FilePlace& place) override {
        return unwritable_folders.count(place.folder_path) != 0
                   ? EACCES
                   : PosixFileLayer::folder_writable(place);
    }
    int create_folders(const std::string& folder) override {
        return under_unwritable(folder + "/x") ? EACCES : PosixFileLayer::create_folders(folder);
    }
    int write_temp_file(const FilePlace& place, const std::string& bytes,
                        std::string& temp_name) override {
        if (under_unwritable(place.path())) {
            return EACCES;
        }
        const int error = PosixFileLayer::write_temp_file(place, bytes, temp_name);
        if (error == 0) {
            temp_files.push_back(place.folder_path + "/" + temp_name);
        }
        return error;
    }
    int rename_file(const FilePlace& place, const std::string& temp_name) override {
        return fail_rename ? EIO : PosixFileLayer::rename_file(place, temp_name);
    }

  private:
    // Whether path lies in, or below, a folder the test made unwritable.
    bool under_unwritable(const std::string& path) const {
        for (const std::string& folder : unwritable_folders) {
            if (path.compare(0, folder.size() + 1, folder + "/") == 0) {
                return true;
            }
        }
        return false;
    }
};

// A Hall of Fame over a fake platform whose program folder and data folder are
// fresh temporary folders (the data folder "data/kolpin" not yet existing).
struct HofWorld {
    TempFolder program;
    TempFolder home;
    FakePlatform platform;
    FaultyFiles files;
    HallOfFame hall{platform, files};

    HofWorld() {
        platform.program_dir = program.path();
        platform.data_dir = home.path() + "/data/kolpin";
    }
    std::string program_file() const { return program.path() + "/HoF.dat"; }
    std::string data_file() const { return home.path() + "/data/kolpin/HoF.dat"; }
};

// The next run of the game on the same folders and files: a platform and a Hall of Fame of its
// own, so what it reads is only what the earlier run left on disk.
struct NextRun {
    FakePlatform platform;
    HallOfFame hall;

    explicit NextRun(HofWorld& world) : hall(platform, world.files) {
        platform.program_dir = world.platform.program_dir;
        platform.data_dir = world.platform.data_dir;
    }
};

}  // namespace kolpin::test
