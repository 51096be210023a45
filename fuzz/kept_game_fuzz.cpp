// Fuzz target: the kept game's file read, and a game carried on from whatever it lets through.
//
// An input is one byte and then the bytes of a kept-game file:
//   byte 0   bit 0: the header's size and checksum are made right first, so the fuzzer reaches
//            the blocks and the values behind them; bit 1: Down is held in the carried game
// The file is taken from a data folder as the game takes it at its start. A file that is set
// aside must be gone from its place; a game taken must be one a game can stand in, must read
// back to the same bytes, and is then played for a hundred turns over the scripted fake: any
// read or write outside the board is a sanitizer report. Anything else traps.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/game.h"
#include "hall_of_fame/hall_of_fame.h"
#include "kept_game/kept_game_file.h"
#include "platform/fake_platform.h"

namespace {

constexpr std::size_t header_size = 24;
constexpr int turns_played = 100;

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        __builtin_trap();
    }
}

const std::string& work_folder() {
    static const std::string* const folder = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        auto* path = new std::string(std::string(base) + "/kolpin-kept-fuzz-XXXXXX");
        check(::mkdtemp(path->data()) != nullptr, "work folder");
        return path;
    }();
    static const bool removed_at_exit = [] {
        return std::atexit([] { std::filesystem::remove_all(*folder); }) == 0;
    }();
    (void)removed_at_exit;
    return *folder;
}

void put32(std::string& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + std::size_t(i)] = char((value >> (8 * i)) & 0xFF);
    }
}

void make_header_right(std::string& bytes) {
    if (bytes.size() < header_size) {
        return;
    }
    put32(bytes, 12, uint32_t(bytes.size()));
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = header_size; i < bytes.size(); ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    put32(bytes, 16, ~crc);
}

void play_on(const kolpin::KeptGame& kept, bool down_held, const std::string& folder) {
    kolpin::FakePlatform platform;
    platform.program_dir = folder;
    platform.data_dir = folder + "/data";
    platform.picture_loads = true;
    platform.max_pumps = 100'000;
    if (down_held) {
        platform.held_keys = {kolpin::vk::Down};
    }
    kolpin::HallOfFame hall(platform);
    kolpin::Game game(platform, hall);
    int turns = 0;
    platform.media_handler = [&](const std::string& command, char*, int32_t) -> int32_t {
        if (command.starts_with("STATUS ") && ++turns == turns_played) {
            game.Form_Unload();
        }
        return kolpin::media_no_device;
    };
    game.Form_Load();
    game.state = kept.state;
    platform.set_random_state(kept.random);
    check(game.show_kept_game(), "a kept game is shown");
    game.resume_kept_game();
    check(turns <= turns_played, "the game ends when it is told to");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const auto what = static_cast<unsigned char>(data[0]);
    std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    if (what & 1) {
        make_header_right(file);
    }
    const std::string& folder = work_folder();
    const std::string data_folder = folder + "/data";
    std::filesystem::remove_all(data_folder);
    std::filesystem::create_directories(data_folder);
    std::ofstream(data_folder + "/" + kolpin::kept_game_file_name, std::ios::binary) << file;

    kolpin::PosixFileLayer files;
    const kolpin::TakenGame taken = kolpin::take_kept_game(files, data_folder);
    check(!std::filesystem::exists(data_folder + "/" + kolpin::kept_game_file_name),
          "the file goes, taken or set aside");
    if (taken.outcome != kolpin::TakenGame::Outcome::taken) {
        check(taken.outcome == kolpin::TakenGame::Outcome::set_aside, "a file is never ignored");
        return 0;
    }
    check(kolpin::playable(taken.game.state), "a taken game is playable");
    const std::string again = kolpin::encode_kept_game(taken.game);
    kolpin::KeptGame reread;
    check(kolpin::decode_kept_game(again, reread) == kolpin::KeptGameProblem::none,
          "written again, it reads");
    check(kolpin::encode_kept_game(reread) == again, "written again, the same bytes");
    play_on(taken.game, (what & 2) != 0, folder);
    return 0;
}
