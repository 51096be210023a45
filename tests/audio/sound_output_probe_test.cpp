// The look for a sound server or sound card that decides whether FluidSynth is loaded at all.
#include "audio/sound_output_probe.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

namespace kolpin::test {
namespace {

namespace fs = std::filesystem;

// A folder with a listening unix socket at pulse/native and a sound device folder beside it.
class SoundPlacesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root / "runtime/pulse");
        fs::create_directories(root / "snd");
        fs::create_directories(root / "empty");
        socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket_fd, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (root / "runtime/pulse/native").string();
        // The strict bound leaves a byte for the closing zero. The copy writes none itself; it
        // comes from the zeroed address.
        ASSERT_LT(path.size(), sizeof address.sun_path);
        path.copy(address.sun_path, path.size());
        // Binding is what creates the socket's node in the folder. No listen follows, so a case
        // that expects true cannot depend on a connection being accepted.
        ASSERT_EQ(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        std::ofstream(root / "runtime/plain-file") << "not a socket";
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when an ASSERT in SetUp has failed, so the descriptor may
        // still be -1 here.
        if (socket_fd >= 0)
            ::close(socket_fd);
    }

    // Nothing anywhere: no server named, an empty runtime folder, no devices, no system socket.
    SoundPlaces nowhere() const {
        SoundPlaces places;
        // Points into a string of the fixture, not a local one, so it stays valid after this
        // function returns.
        places.xdg_runtime_dir = missing_runtime.c_str();
        places.sound_devices = (root / "empty").string();
        places.system_sockets = {(root / "none/native").string()};
        return places;
    }

    // Must stay declared before root, which is initialised from it: members are built in the order
    // of their declaration.
    test::TempFolder folder;
    fs::path root = folder.path();
    int socket_fd = -1;
    std::string missing_runtime = "/nonexistent-kolpin-runtime";
};

TEST_F(SoundPlacesTest, NothingToPlayToLoadsNothing) {
    // The baseline for the table below: since nowhere() alone gives false, a true there comes from
    // the place which that case adds.
    EXPECT_FALSE(sound_output_may_exist(nowhere()));
}

TEST_F(SoundPlacesTest, EachPlaceOfAServerOrCardCounts) {
    const std::string socket = (root / "runtime/pulse/native").string();
    const std::string runtime = (root / "runtime").string();
    const std::string plain = (root / "runtime/plain-file").string();
    const std::string missing = (root / "runtime/missing").string();
    const std::string unix_socket = "unix:" + socket;
    const std::string unix_missing = "unix:" + missing;
    // Addresses are parted by a space. The dead one stands first, so the probe has to go on past a
    // failure to find the live one.
    const std::string list = unix_missing + " " + unix_socket;
    // The folder that holds the socket node itself, while the user's runtime folder above is its
    // parent: the probe has to find the same socket from either level.
    const std::string pulse_dir = (root / "runtime/pulse").string();
    // A null pointer means that the variable is not set, which differs from the empty string of
    // the last case. The table keeps bare pointers into the strings above, so these must outlive
    // it.
    struct Case {
        const char* what;
        const char* server;
        const char* pulse_runtime;
        const char* xdg_runtime;
        bool card;
        bool system_socket;
        bool expected;
    };
    const Case cases[] = {
        {"server named by its socket", unix_socket.c_str(), nullptr, nullptr, false, false, true},
        {"server named by a bare path", socket.c_str(), nullptr, nullptr, false, false, true},
        {"server named on a host", "tcp:sound.example:4713", nullptr, nullptr, false, false, true},
        {"a missing socket, then a live one", list.c_str(), nullptr, nullptr, false, false, true},
        {"server named, socket missing", unix_missing.c_str(), nullptr, nullptr, false, false,
         false},
        {"server named at a plain file", plain.c_str(), nullptr, nullptr, false, false, false},
        {"server named, socket missing, a card", unix_missing.c_str(), nullptr, nullptr, true,
         false, true},
        {"server's runtime path", nullptr, pulse_dir.c_str(), nullptr, false, false, true},
        {"the user's runtime folder", nullptr, nullptr, runtime.c_str(), false, false, true},
        {"a server for the whole system", nullptr, nullptr, nullptr, false, true, true},
        {"a sound card only", nullptr, nullptr, nullptr, true, false, true},
        {"empty server address", "", nullptr, nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no place set by one case carries over to the next.
        SoundPlaces places = nowhere();
        places.pulse_server = c.server;
        places.pulse_runtime_path = c.pulse_runtime;
        // Unlike the two fields above, a null here keeps the nonexistent folder that nowhere() has
        // set.
        if (c.xdg_runtime != nullptr)
            places.xdg_runtime_dir = c.xdg_runtime;
        if (c.card) {
            places.sound_devices = (root / "snd").string();
            // An empty ordinary file is enough to stand for a playback device, so the name has to
            // decide and not the kind of file.
            std::ofstream(root / "snd/pcmC0D0p");
        }
        if (c.system_socket)
            places.system_sockets = {socket};
        EXPECT_EQ(sound_output_may_exist(places), c.expected) << c.what;
        // A card is no place for the sound effects, which need the server: in this table each
        // case with a card has no server.
        EXPECT_EQ(sound_server_may_exist(places), c.card ? false : c.expected) << c.what;
        // Runs for cases without a card as well: removing a file that does not exist only returns
        // false.
        fs::remove(root / "snd/pcmC0D0p");
    }
}

TEST_F(SoundPlacesTest, ACaptureDeviceIsNoPlaceToPlayTo) {
    SoundPlaces places = nowhere();
    places.sound_devices = (root / "snd").string();
    // In ALSA's device names a final "c" marks capture and a final "p" playback; the other three
    // carry no sound stream. All four lie in the folder together when the probe looks.
    for (const char* name : {"pcmC0D0c", "controlC0", "seq", "timer"})
        std::ofstream(root / "snd" / name);
    EXPECT_FALSE(sound_output_may_exist(places));
    // The same places object is asked again, so the folder must be read afresh on each call. Card
    // 1, device 3 shows that the match is not tied to the first card.
    std::ofstream(root / "snd/pcmC1D3p");
    EXPECT_TRUE(sound_output_may_exist(places));
}

}  // namespace
}  // namespace kolpin::test
