// main() of the window tests: a QApplication on Qt's offscreen platform unless a display is chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "qt_platform/qt_platform.h"
#include "tests/support/temp_folder.h"

namespace {
// A game that one test closes is kept in the data folder; the next test starts without it,
// as a first run does. A test of the kept game writes the file it wants itself.
class ForgetKeptGame : public testing::EmptyTestEventListener {
  public:
    explicit ForgetKeptGame(std::string data) : data_(std::move(data)) {}
    void OnTestStart(const testing::TestInfo&) override {
        std::filesystem::remove(std::filesystem::path(data_) / "kolpin" / "kept-game");
    }

  private:
    std::string data_;
};
}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The player's own settings and data are never read or written by a test.
    const kolpin::test::TempFolder config, data;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path()));
    QApplication application(argc, argv);
    kolpin::use_program_font();
    // Each test ends its own event loop; a window closing must not end a later one.
    application.setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetKeptGame(data.path()));
    return RUN_ALL_TESTS();
}
