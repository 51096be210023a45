// Every text of every window and message fits its control in every shipped language, at 100 %.
#include "text_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>
#include <fstream>
#include <map>

#include "app/help_window.h"
#include "app/language.h"
#include "app/main_form.h"
#include "app/player_menu.h"
#include "core/game_text.h"
#include "hall_of_fame/hi_frm.h"
#include "kept_game/kept_game_file.h"
#include "platform/platform.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

// The languages checked: English, the source, and every shipped translation.
QStringList every_language() {
    return QStringList{QStringLiteral("en")} + shipped_languages();
}

// Opens a modal window with open(), checks its texts once it shows, and closes it.
QStringList cut_in_modal(const std::function<void()>& open) {
    QStringList cut;
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || seen) {
            return;
        }
        seen = true;
        cut << cut_texts(*modal);
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->done(0);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    });
    poll.start();
    after(0, [&] {
        open();
        QCoreApplication::exit(0);
    });
    EXPECT_TRUE(run_event_loop(10000));
    EXPECT_TRUE(seen) << "no modal window opened";
    return cut;
}

class TextFitTest : public testing::TestWithParam<QString> {
  protected:
    void SetUp() override {
        const QString language = GetParam();
        if (language != QStringLiteral("en")) {
            ASSERT_TRUE(use_language(QLocale(language))) << language.toStdString();
        }
    }
    void TearDown() override { use_language(QLocale(QLocale::English)); }
};

TEST_P(TextFitTest, MainWindowAtStartAndDuringAPause) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    EXPECT_EQ(cut_texts(form), QStringList());
    // The score box shows the pause word in place of the score.
    Platform& platform = form.platform();
    platform.set_label_text(Label::Score_lbl, platform.text(game_text::pause));
    EXPECT_EQ(cut_texts(form), QStringList());
}

TEST_P(TextFitTest, HallOfFameWindowAndHelpPage) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    Hi_Frm hall(form.hall());
    EXPECT_EQ(cut_texts(hall), QStringList());
    HelpWindow help(QStringLiteral("/home/player/.local/share/kolpin/HoF.dat"),
                    QStringLiteral("/home/player/.config/kolpin/kolpin.ini"));
    help.show();
    EXPECT_EQ(cut_texts(help), QStringList());
}

TEST_P(TextFitTest, EveryMessageAndTheNamePrompt) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    Platform& platform = form.platform();
    const std::string path = "/usr/share/games/kolpin/Images/sprite01.gif";
    const std::string folder_name = "/home/player/.local/share/kolpin";
    const std::string messages[] = {
        platform.text(game_text::lost),
        game_text::fill_in(platform.text(game_text::picture_unreadable), path),
        platform.text(game_text::hall_unreadable) + folder_name + "/HoF.dat: Permission denied\n" +
            platform.text(game_text::hall_kept_in_memory),
        platform.text(game_text::hall_unreadable) + folder_name + "/HoF.dat: Permission denied\n" +
            game_text::fill_in(platform.text(game_text::hall_saved_elsewhere), folder_name),
        platform.text(game_text::hall_unsaved) + platform.text(game_text::no_folder) +
            ": Read-only file system\n" + platform.text(game_text::hall_session_only),
    };
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        EXPECT_EQ(cut_in_modal([&] { platform.message_box(message, MessageButtons::Ok, ""); }),
                  QStringList());
    }
    EXPECT_EQ(cut_in_modal([&] {
                  platform.message_box(platform.text(game_text::reset_question),
                                       MessageButtons::YesNo,
                                       platform.text(game_text::reset_title));
              }),
              QStringList());
    EXPECT_EQ(cut_in_modal([&] { platform.input_box(platform.text(game_text::name_prompt)); }),
              QStringList());
    EXPECT_EQ(cut_in_modal([&] { form.menu().show_about(); }), QStringList());
}

// A game kept from an earlier run: its hint over the board, and the message for a kept file
// that cannot be used, with the longest reason and the set-aside file named.
TEST_P(TextFitTest, KeptGameHintAndItsMessage) {
    ProgramFolder folder;
    std::string data;
    {
        Main_Form probe(folder.path());
        data = probe.platform().data_folder();
    }
    KeptGame kept;
    for (auto& column : kept.state.area) {
        std::fill(std::begin(column), std::end(column), empty_cell);
    }
    kept.state.stage = 1;
    kept.state.bgm_no = 1;
    kept.state.pic_no = 1;
    kept.state.block_x = spawn_x;
    kept.state.block_y = 90;
    kept.state.fall_delay = start_fall_delay;
    kept.state.key_delay = start_key_delay;
    PosixFileLayer files;
    ASSERT_EQ(save_kept_game(files, data, kept), 0);
    {
        Main_Form form(folder.path());
        form.show();
        ASSERT_TRUE(form.kept_game_waiting());
        EXPECT_EQ(cut_texts(form), QStringList());
    }

    // Of a newer version, the longest reason.
    std::ofstream(data + "/" + kept_game_file_name, std::ios::binary)
        << std::string("KOLPKEPT\x09", 9) << std::string(15, '\0');
    Main_Form form(folder.path());
    form.show();
    QStringList cut;
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || seen) {
            return;
        }
        seen = true;
        cut << cut_texts(*box);
        box->done(0);
    });
    poll.start();
    after(1000, [] { QCoreApplication::exit(0); });
    EXPECT_TRUE(run_event_loop(10000));
    EXPECT_TRUE(seen) << "no message for the damaged file";
    EXPECT_EQ(cut, QStringList());
}

// The columns of a drawn widget that hold ink (anything but black), in device pixels; first
// is -1 when there is none.
struct InkColumns {
    int first = -1;
    int last = -1;
};

InkColumns ink_columns(const QImage& image) {
    InkColumns ink;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if ((image.pixel(x, y) & 0xffffff) != 0) {
                ink.first = ink.first < 0 ? x : ink.first;
                ink.last = x;
                break;
            }
        }
    }
    return ink;
}

// The preview's caption: its word in each language, drawn whole between the board and the
// stage's caption, with a column to spare from the stage's ink. The zoom is the scale the test
// runs at (QT_SCALE_FACTOR: 1, and 1.5 and 2, the steps a fit to the screen takes too).
TEST_P(TextFitTest, ThePreviewsCaptionIsWholeBetweenTheBoardAndTheStage) {
    const std::map<QString, QString> words = {
        {QStringLiteral("en"), QStringLiteral("Next")},
        {QStringLiteral("de"), QStringLiteral("Nächster")},
        {QStringLiteral("fr"), QStringLiteral("Suivante")},
        {QStringLiteral("es"), QStringLiteral("Siguiente")},
        {QStringLiteral("it"), QStringLiteral("Prossimo")},
    };
    ASSERT_EQ(words.count(GetParam()), 1u) << "no word for this language in the table";
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    auto* caption = form.findChild<QLabel*>(QStringLiteral("Label2"));
    auto* stage = form.findChild<QLabel*>(QStringLiteral("Label1_1"));
    auto* board = form.findChild<QWidget*>(QStringLiteral("Area_Pic"));
    ASSERT_TRUE(caption && stage && board);
    EXPECT_EQ(caption->text(), words.at(GetParam()));

    const QImage drawn = caption->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    const InkColumns ink = ink_columns(drawn);
    ASSERT_GE(ink.first, 0) << "nothing drawn";
    // Whole: no column cut at either edge of its box, and as wide as the font draws the word.
    EXPECT_GT(ink.first, 0);
    EXPECT_LT(ink.last, drawn.width() - 1);
    const QRectF font_ink = QFontMetricsF(caption->font()).tightBoundingRect(caption->text());
    EXPECT_GE((ink.last - ink.first + 1) / ratio, font_ink.width() - 1.0);
    EXPECT_GT(caption->x(), board->geometry().right());
    const InkColumns stage_ink = ink_columns(stage->grab().toImage());
    ASSERT_GE(stage_ink.first, 0);
    EXPECT_LT(caption->x() * ratio + ink.last + ratio, stage->x() * ratio + stage_ink.first)
        << "the caption touches the stage's caption";
    EXPECT_EQ(cut_texts(*caption), QStringList());

    if (GetParam() == QStringLiteral("en")) {
        // In English, pixel for pixel what a plain label inside the dotted frame draws.
        QWidget* content = caption->parentWidget();
        const QRect around(300, 172, 56, 32);
        const QImage shown = content->grab(around).toImage();
        caption->hide();
        QLabel plain(caption->text(), content);
        plain.setGeometry(312, 184, 31, 17);
        plain.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        plain.setFont(caption->font());
        plain.setPalette(caption->palette());
        plain.show();
        EXPECT_EQ(shown, content->grab(around).toImage());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFitTest, testing::ValuesIn(every_language()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// The check itself: a translation planted too long for its button is reported, by name.
TEST(TextFitCheckTest, AnOverLongTranslationIsFound) {
    QTranslator planted;
    ASSERT_TRUE(planted.load(QStringLiteral(KOLPIN_OVERLONG_QM)));
    QCoreApplication::installTranslator(&planted);
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    const QStringList cut = cut_texts(form);
    QCoreApplication::removeTranslator(&planted);
    ASSERT_EQ(cut.size(), 3) << cut.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(cut[0].startsWith(QStringLiteral("Label1_1: ")));   // a bold counter caption
    EXPECT_TRUE(cut[1].startsWith(QStringLiteral("Frame2: ")));     // a frame's caption
    EXPECT_TRUE(cut[2].startsWith(QStringLiteral("Start_Btn: ")));  // a button
}

}  // namespace
}  // namespace kolpin::test
