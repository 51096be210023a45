// Gamepads through SDL's virtual joystick: a whole game from the pad, a pad plugged in during a
// game, and its buttons chosen on the Controls page; and the look for a pad's device node that
// decides when SDL is opened.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <fstream>

#include "app/controls_page.h"
#include "app/main_form.h"
#include "app/player_controls.h"
#include "app/player_menu.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_rig.h"

namespace kolpin {
namespace {

using test::after;
using test::ModalAnswerer;
using test::ProgramFolder;
using test::run_event_loop;

// A pad of the standard layout, as the controller database maps a virtual one: button n is
// SDL_GameControllerButton n, axis n is SDL_GameControllerAxis n.
class VirtualPad {
  public:
    VirtualPad() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) {
            joystick_ = SDL_JoystickOpen(index_);
        }
    }
    ~VirtualPad() {
        if (joystick_) {
            SDL_JoystickClose(joystick_);
        }
        if (index_ >= 0) {
            SDL_JoystickDetachVirtual(index_);
        }
    }
    bool ready() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis axis, int value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, Sint16(value));
    }

  private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class GamepadTest : public test::DefaultSettingsTest {
  protected:
    // The test holds its own reference to SDL's joystick part, so its virtual pads outlive
    // each window's.
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK), 0)
            << SDL_GetError();
    }
    static void TearDownTestSuite() {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    }
};

// Holds a pad button for a time that spans several turns, then calls then().
void hold_button(VirtualPad& pad, SDL_GameControllerButton button, int milliseconds,
                 std::function<void()> then) {
    pad.button(button, true);
    after(milliseconds, [&pad, button, then] {
        pad.button(button, false);
        then();
    });
}

// Moved, cycled, paused, resumed and pushed to its end from the pad alone.
TEST_F(GamepadTest, WholeGameFromThePad) {
    VirtualPad pad;
    ASSERT_TRUE(pad.ready()) << SDL_GetError();
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    ModalAnswerer answers;
    answers.names = {QStringLiteral("Pad")};
    // Level 6: a held push ends the game in seconds.
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(5);
    GameState& state = form.game().state;

    int x0 = 0, x_left = 0, x_stick_right = 0;
    std::array<int16_t, 3> tiles_before{}, tiles_after{};
    int16_t paused = 0, resumed = -1;
    int y_paused_a = 0, y_paused_b = 0;
    after(0, [&] { form.Start_Btn_Click(); });
    after(150, [&] {
        x0 = state.block_x;
        std::copy(std::begin(state.block), std::end(state.block), tiles_before.begin());
        hold_button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 300, [&] {
            x_left = state.block_x;
            // Past the key delay the first turn cycles; the next cycle would be 8 turns later.
            after(200, [&] {
                hold_button(pad, SDL_CONTROLLER_BUTTON_A, 100, [&] {
                    std::copy(std::begin(state.block), std::end(state.block), tiles_after.begin());
                    pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
                    after(300, [&] {
                        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
                        x_stick_right = state.block_x;
                        after(200, [&] {
                            hold_button(pad, SDL_CONTROLLER_BUTTON_START, 100, [&] {
                                paused = state.pause_flag;
                                y_paused_a = state.block_y;
                            });
                        });
                    });
                });
            });
        });
    });
    // A second press of Start, past the key delay, resumes; then the stick pushes to the end.
    after(3000, [&] {
        y_paused_b = state.block_y;
        hold_button(pad, SDL_CONTROLLER_BUTTON_START, 100, [&] {
            resumed = state.pause_flag;
            pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
        });
    });
    QTimer over;
    QObject::connect(&over, &QTimer::timeout, [&] {
        if (!form.game_running()) {
            pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
            QCoreApplication::exit(0);
        }
    });
    after(3400, [&] { over.start(50); });
    ASSERT_TRUE(run_event_loop(60000));
    EXPECT_LT(x_left, x0);
    // A cycle moves the bottom tile to the top.
    EXPECT_EQ(tiles_after[0], tiles_before[2]);
    EXPECT_EQ(tiles_after[1], tiles_before[0]);
    EXPECT_GT(x_stick_right, x_left);
    EXPECT_EQ(paused, flag_true);
    EXPECT_EQ(y_paused_b, y_paused_a);
    EXPECT_EQ(resumed, flag_false);
    ASSERT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(answers.seen[0].text, QStringLiteral("Sorry! You have lost"));
}

// A pad plugged in while a game runs moves the piece at once.
TEST_F(GamepadTest, PadPluggedInDuringAGameTakesOverAtOnce) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    std::unique_ptr<VirtualPad> pad;
    int x_before = 0, x_after = 0;
    after(0, [&] { form.Start_Btn_Click(); });
    after(300, [&] {
        pad = std::make_unique<VirtualPad>();
        x_before = form.game().state.block_x;
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    });
    // Found within a quarter second, it then moves the piece at once.
    after(1000, [&] {
        pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        x_after = form.game().state.block_x;
        EXPECT_EQ(form.platform().gamepad().pad_count(), 1);
        form.game().state.stop_game = flag_true;
    });
    after(1300, [&] { QCoreApplication::exit(0); });
    ASSERT_TRUE(run_event_loop(10000));
    ASSERT_TRUE(pad && pad->ready());
    EXPECT_GT(x_after, x_before);
    EXPECT_FALSE(form.game_running());
    pad.reset();
}

// On the Controls page a pad button is chosen by pressing it; one in use is refused; the new
// button holds the action in the next game, the old one nothing.
TEST_F(GamepadTest, ButtonsAreChosenOnTheControlsPage) {
    VirtualPad pad;
    ASSERT_TRUE(pad.ready()) << SDL_GetError();
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    QString refused, taken;
    after(0, [&] {
        form.findChild<QAction*>(QStringLiteral("Controls_Action"))->trigger();
        QCoreApplication::exit(0);
    });
    after(100, [&] {
        auto* page = dynamic_cast<ControlsPage*>(QApplication::activeModalWidget());
        ASSERT_NE(page, nullptr);
        page->findChild<QPushButton*>(QStringLiteral("Pad_2"))->click();  // cycle
        pad.button(SDL_CONTROLLER_BUTTON_START, true);
    });
    after(250, [&] {
        auto* page = dynamic_cast<ControlsPage*>(QApplication::activeModalWidget());
        ASSERT_NE(page, nullptr);
        refused = page->message();
        pad.button(SDL_CONTROLLER_BUTTON_START, false);
        pad.button(SDL_CONTROLLER_BUTTON_Y, true);
    });
    after(400, [&] {
        auto* page = dynamic_cast<ControlsPage*>(QApplication::activeModalWidget());
        ASSERT_NE(page, nullptr);
        taken = page->message();
        pad.button(SDL_CONTROLLER_BUTTON_Y, false);
        page->reject();
    });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_TRUE(refused.contains(QStringLiteral("Pause and resume"))) << refused.toStdString();
    EXPECT_TRUE(taken.contains(QStringLiteral("Y (north)"))) << taken.toStdString();
    EXPECT_EQ(form.menu().controls().choices().pad[size_t(PadAction::cycle)],
              int(SDL_CONTROLLER_BUTTON_Y));
    QSettings stored = test::settings_file();
    EXPECT_EQ(stored.value("gamepad/cycle").toString(), QStringLiteral("y"));

    Gamepad& gamepad = form.platform().gamepad();
    struct Case {
        SDL_GameControllerButton button;
        bool holds_cycle;
    };
    for (const Case& c :
         {Case{SDL_CONTROLLER_BUTTON_A, false}, Case{SDL_CONTROLLER_BUTTON_Y, true}}) {
        pad.button(c.button, true);
        gamepad.poll();
        EXPECT_EQ(gamepad.held_keys().count(vk::Up) == 1, c.holds_cycle) << int(c.button);
        pad.button(c.button, false);
        gamepad.poll();
        EXPECT_EQ(gamepad.held_keys().count(vk::Up), 0u);
    }
}

// SDL is opened only when the device folder holds a node a pad may be read through: a device
// node (here /dev/null, through a link), never a pipe or a file of such a name.
TEST(PadDeviceLook, FindsJoystickAndReadableEventDeviceNodesOnly) {
    enum class Node { file, pipe, device };
    const struct {
        std::vector<std::pair<const char*, Node>> nodes;
        bool pad;
        const char* not_a_device;  // what not_a_device_node names, or ""
    } cases[] = {
        {{}, false, ""},
        {{{"mice", Node::file}, {"mouse0", Node::file}, {"by-id", Node::file}}, false, ""},
        {{{"mice", Node::file}, {"js0", Node::device}}, true, ""},
        {{{"event3", Node::device}}, true, ""},  // readable by this test: a node SDL could read
        {{{"js0", Node::file}}, false, "js0"},
        {{{"event0", Node::pipe}}, false, "event0"},
        {{{"event0", Node::pipe}, {"event1", Node::device}}, true, "event0"},
    };
    for (const auto& one : cases) {
        test::TempFolder folder;
        for (const auto& [name, node] : one.nodes) {
            const std::string path = folder.file(name);
            if (node == Node::file) {
                std::ofstream(path) << "";
            } else if (node == Node::pipe) {
                ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
            } else {
                ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0);
            }
        }
        const std::string named = *one.not_a_device ? folder.file(one.not_a_device) : "";
        EXPECT_EQ(pad_may_be_attached(folder.path()), one.pad) << one.nodes.size() << " nodes";
        EXPECT_EQ(not_a_device_node(folder.path()), named) << one.nodes.size() << " nodes";
    }
    EXPECT_FALSE(pad_may_be_attached("/nonexistent/input"));
}

}  // namespace
}  // namespace kolpin
