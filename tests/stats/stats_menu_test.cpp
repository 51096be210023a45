// The Statistics window and the chain's label in the main window: Ctrl+I opens the window and
// holds a game, Escape closes it and nothing of it is left; a game ended by closing the window
// is recorded; "Chain N" shows from the second wave while the setting wants it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include "app/main_form.h"
#include "app/player_menu.h"
#include "app/settings.h"
#include "stats/stats_window.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

class StatsMenuTest : public DefaultSettingsTest {
  protected:
    void SetUp() override {
        DefaultSettingsTest::SetUp();
        QFile::remove(record_file());
    }
    void TearDown() override {
        QFile::remove(record_file());
        DefaultSettingsTest::TearDown();
    }
    static QString record_file() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/kolpin/games.csv");
    }
};

QAction* action(Main_Form& form, const char* name) {
    return form.findChild<QAction*>(QLatin1String(name));
}

int block_top(Main_Form& form) {
    return surface_named(form, "Block_pic0")->y();
}

TEST_F(StatsMenuTest, CtrlIHoldsTheGameEscapeClosesAndTheEndedGameIsRecorded) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    // Not kept for a later run, the game closed ends here.
    form.settings().set_keep_game(false);
    form.show();
    form.activateWindow();
    ASSERT_NE(action(form, "Statistics_Action"), nullptr);
    EXPECT_EQ(action(form, "Statistics_Action")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_EQ(form.findChild<QDialog*>(QStringLiteral("Stats_Window")), nullptr)
        << "made only when opened";
    QString title;
    bool modal = false, closed_by_escape = false;
    int top_when_opened = 0, top_before_close = 0, top_after = 0;
    // The window itself, whether or not the platform has made it the active modal yet.
    const auto stats_window = []() -> StatsWindow* {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* stats = dynamic_cast<StatsWindow*>(top); stats && stats->isVisible())
                return stats;
        }
        return nullptr;
    };
    const auto give_up = [&] { form.close(); };
    after(0, [&] { form.Start_Btn_Click(); });
    after(200, [&] { QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier); });
    once([&] { return stats_window() != nullptr; },
         [&] {
             title = stats_window()->windowTitle();
             modal = stats_window()->isModal();
             top_when_opened = block_top(form);
             // Nearly two fall steps of stage 1, about 1.6 s each, with the window open.
             after(3000, [&] {
                 top_before_close = block_top(form);
                 if (StatsWindow* stats = stats_window())
                     QTest::keyClick(stats, Qt::Key_Escape);
                 // Once its loop has returned, the window is gone: nothing of it is kept.
                 once(
                     [&] {
                         return stats_window() == nullptr &&
                                QApplication::activeModalWidget() == nullptr &&
                                form.findChild<QDialog*>(QStringLiteral("Stats_Window")) == nullptr;
                     },
                     [&] {
                         closed_by_escape = true;
                         // The game goes on: the piece falls again.
                         const auto moved_on = [&] {
                             top_after = block_top(form);
                             form.close();
                         };
                         once([&] { return block_top(form) > top_before_close; }, moved_on, 8000,
                              moved_on);
                     },
                     8000, give_up);
             });
         },
         8000, give_up);
    // Longer than every wait above together, so that none is left when the loop ends.
    ASSERT_TRUE(run_event_loop(30000));
    EXPECT_EQ(title, QStringLiteral("Statistics"));
    EXPECT_TRUE(modal);
    EXPECT_TRUE(closed_by_escape);
    EXPECT_EQ(top_before_close, top_when_opened);
    EXPECT_GT(top_after, top_before_close);

    QFile record(record_file());
    ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << record_file().toStdString();
    const QStringList lines =
        QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",1,1,1,yes,ended,0,1,0,0,0,0,0,0,")))
        << lines[1].toStdString();
}

// A game kept when the window closes has not ended: it is recorded when it does.
TEST_F(StatsMenuTest, AGameKeptForLaterIsNotRecordedYet) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    ASSERT_TRUE(form.settings().keep_game()) << "kept by default";
    after(0, [&] { form.Start_Btn_Click(); });
    after(500, [&] { form.close(); });
    ASSERT_TRUE(run_event_loop(10000));
    EXPECT_FALSE(QFile::exists(record_file()));
    EXPECT_TRUE(
        QFile::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                      QStringLiteral("/kolpin/kept-game")));
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/kolpin/kept-game"));
}

TEST_F(StatsMenuTest, TheChainShowsFromItsSecondWaveWhileTheSettingWantsIt) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    auto* chain = form.findChild<QLabel*>(QStringLiteral("Chain_Lbl"));
    ASSERT_NE(chain, nullptr);
    struct Step {
        int16_t waves;
        bool shown;
        const char* text;
    };
    const Step steps[] = {
        {1, false, ""}, {2, true, "Chain 2"}, {3, true, "Chain 3"}, {0, false, ""}};
    for (const Step& step : steps) {
        form.show_chain(step.waves);
        EXPECT_EQ(chain->isVisible(), step.shown) << step.waves;
        if (step.shown) {
            EXPECT_EQ(chain->text(), QString::fromLatin1(step.text));
            EXPECT_EQ(chain->accessibleName(), QString::fromLatin1(step.text));
        }
    }
    // The window with the chain shown, for the docs when asked.
    form.show_chain(3);
    const QString pictures = qEnvironmentVariable("KOLPIN_DOCS_PICTURES");
    if (!pictures.isEmpty()) {
        form.grab().save(pictures + QStringLiteral("/chain.png"));
    }
    form.show_chain(0);
    QAction* show_chains = action(form, "Show_Chains_Action");
    ASSERT_NE(show_chains, nullptr);
    EXPECT_TRUE(show_chains->isChecked()) << "on by default";
    form.show_chain(2);
    show_chains->trigger();
    EXPECT_FALSE(chain->isVisible()) << "unticked, a shown chain goes";
    form.show_chain(3);
    EXPECT_FALSE(chain->isVisible());
    ASSERT_TRUE(form.settings().settle());
    EXPECT_FALSE(settings_file().value(QStringLiteral("game/show_chains")).toBool());
    show_chains->trigger();
    form.show_chain(2);
    EXPECT_TRUE(chain->isVisible());
}

}  // namespace
}  // namespace kolpin::test
