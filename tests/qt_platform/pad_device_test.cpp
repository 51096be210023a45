// The gamepad's look at the device folder, without Qt: a pipe named like an event node in
// /dev/input never keeps the caller waiting, and a pad SDL cannot serve is said once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "qt_platform/gamepad.h"
#include "tests/support/temp_folder.h"

namespace kolpin {
namespace {

#ifdef KOLPIN_TEST_NO_SDL

// Built against a library name that does not exist: SDL is missing.
TEST(PadWithoutSdl, APluggedPadIsSaidOnceAndNoPadIsSilence) {
    test::TempFolder empty;
    testing::internal::CaptureStderr();
    {
        // The Controls page asks whether pads can be read at all: no pad, nothing to say.
        Gamepad gamepad(empty.path());
        EXPECT_FALSE(gamepad.available());
        gamepad.poll();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    test::TempFolder input;
    ASSERT_EQ(::symlink("/dev/null", input.file("js0").c_str()), 0);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        Gamepad gamepad(input.path());
        for (int poll = 0; poll < 4; ++poll) gamepad.poll();
        EXPECT_FALSE(gamepad.available());
        EXPECT_TRUE(gamepad.held_keys().empty());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kolpin: A gamepad is plugged in but cannot be read: " KOLPIN_SDL_LIBRARY
              " not found\n");
}

#else

// What the child plants in its /dev/input: a pipe named like an event node, alone, beside a
// device node, or after SDL has started on the device node.
enum class Planted { pipe, pipe_and_device, pipe_after_start };

bool make_device_node(const char* path) {
    return ::mknod(path, S_IFCHR | 0666, makedev(1, 3)) == 0 || ::symlink("/dev/null", path) == 0;
}

// Runs in a child with a private mount namespace and a fresh tmpfs over /dev/input holding
// the planted nodes: polls a gamepad there and asks whether pads can be read, as the window
// does. Exit 0 when that returned as it should, 77 when the machine allows no such namespace.
[[noreturn]] void look_through_planted_input(Planted planted) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        _exit(77);
    }
    ::mkdir("/dev/input", 0755);
    if (::mount("tmpfs", "/dev/input", "tmpfs", 0, "mode=755") != 0) {
        _exit(77);
    }
    if (planted != Planted::pipe && !make_device_node("/dev/input/event1")) {
        _exit(3);
    }
    if (planted != Planted::pipe_after_start && ::mkfifo("/dev/input/event0", 0666) != 0) {
        _exit(3);
    }
    Gamepad gamepad;
    for (int poll = 0; poll < 12; ++poll) gamepad.poll();
    if (planted == Planted::pipe_after_start) {
        // SDL started on the device node; then the pipe comes.
        if (!gamepad.available()) {
            _exit(5);
        }
        if (::mkfifo("/dev/input/event0", 0666) != 0) {
            _exit(3);
        }
        for (int poll = 0; poll < 12; ++poll) gamepad.poll();
    }
    const bool available = gamepad.available();
    gamepad.poll();
    _exit(available ? 4 : 0);
}

TEST(PadDeviceFolder, APipeNamedLikeAnEventNodeNeverKeepsTheCallerWaiting) {
    for (const Planted planted :
         {Planted::pipe, Planted::pipe_and_device, Planted::pipe_after_start}) {
        const int which = int(planted);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            look_through_planted_input(planted);
        }
        int status = 0;
        pid_t ended = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the look waited in the open of the pipe (case " << which << ")";
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) {
            GTEST_SKIP() << "no private mount namespace on this machine";
        }
        // 4: SDL was left on over the pipe; 5: SDL did not start on the device node alone;
        // 3: the nodes could not be made.
        EXPECT_EQ(WEXITSTATUS(status), 0) << "case " << which;
    }
}

#endif

}  // namespace
}  // namespace kolpin
