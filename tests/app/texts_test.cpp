// The texts a player reads in every language: the pause word after a landing, message boxes
// wide enough for their titles, the logo's name and the size note.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QTimer>

#include "app/language.h"
#include "app/main_form.h"
#include "app/player_menu.h"
#include "core/game_state.h"
#include "core/game_text.h"
#include "tests/support/window_rig.h"

namespace kolpin::test {
namespace {

// The English, then the languages shipped.
QStringList every_language() {
    return QStringList{QStringLiteral("en")} + shipped_languages();
}

QString accessible_name(QWidget* widget) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
    return read ? read->text(QAccessible::Name) : QString();
}

class TextsTest : public testing::TestWithParam<QString> {
  protected:
    void SetUp() override {
        if (GetParam() != QStringLiteral("en")) {
            ASSERT_TRUE(use_language(QLocale(GetParam()))) << GetParam().toStdString();
        }
    }
    void TearDown() override { use_language(QLocale(QLocale::English)); }
};

// A pause that came during a landing is shown by the status drawing, as P's is by the keys:
// both in the player's word.
TEST_P(TextsTest, APausedLandingShowsThePauseWordOfTheLanguage) {
    const std::map<QString, QString> word = {
        {"en", "PAUSE"}, {"de", "PAUSE"}, {"fr", "PAUSE"}, {"es", "PAUSA"}, {"it", "PAUSA"}};
    ASSERT_EQ(word.count(GetParam()), 1u) << "a language with no pause word in this table";
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    form.game().state.pause_flag = flag_true;
    form.game().display_status();
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Score_lbl"))->text(), word.at(GetParam()));
}

// Opens a message box through open() and gives its width and the width its title needs.
struct BoxWidths {
    int box = 0;
    int title = 0;
};
BoxWidths widths_of_box(const std::function<void()>& open) {
    BoxWidths seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || seen.box != 0) {
            return;
        }
        seen = {box->width(), QFontMetrics(box->font()).horizontalAdvance(box->windowTitle())};
        box->done(0);
    });
    poll.start();
    after(0, [&] {
        open();
        QCoreApplication::exit(0);
    });
    EXPECT_TRUE(run_event_loop(10000));
    return seen;
}

// A window manager puts its icon and buttons beside the title: the box leaves them 120
// pixels, and is never narrower than 260.
TEST_P(TextsTest, MessageBoxesAreWideEnoughForTheirTitles) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    Platform& platform = form.platform();
    const struct {
        std::string text, title;
        MessageButtons buttons;
    } boxes[] = {
        {platform.text(game_text::lost), "", MessageButtons::Ok},
        {platform.text(game_text::reset_question), platform.text(game_text::reset_title),
         MessageButtons::YesNo},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.text);
        const BoxWidths seen =
            widths_of_box([&] { platform.message_box(b.text, b.buttons, b.title); });
        EXPECT_GT(seen.title, 0);
        EXPECT_GE(seen.box, 260);
        EXPECT_GE(seen.box, seen.title + 120);
    }
}

// The logo is named, and the size note is in the player's language and fits the board.
TEST_P(TextsTest, TheLogoIsNamedAndTheSizeNoteIsTranslatedAndFits) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    auto* logo = form.findChild<QLabel*>(QStringLiteral("Picture1"));
    ASSERT_NE(logo, nullptr);
    const QString logo_name = accessible_name(logo);
    EXPECT_TRUE(logo_name.contains(QStringLiteral("Kolpin"))) << logo_name.toStdString();
    EXPECT_NE(logo_name, QStringLiteral("Kolpin"));

    auto* note = form.findChild<QLabel*>(QStringLiteral("Size_Note"));
    ASSERT_NE(note, nullptr);
    const QString english = QStringLiteral("The new size is taken when this game ends.");
    EXPECT_EQ(note->text() == english, GetParam() == QStringLiteral("en"))
        << note->text().toStdString();
    const QRect needed =
        QFontMetrics(note->font())
            .boundingRect(note->contentsRect(), Qt::TextWordWrap | Qt::AlignCenter, note->text());
    EXPECT_TRUE(note->contentsRect().contains(needed)) << note->text().toStdString();
}

// The preview tells its three tiles, from the top, in the player's language, by the picture
// set drawn; cleared, it reads as its caption alone.
TEST_P(TextsTest, ThePreviewTellsItsTiles) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    Platform& platform = form.platform();
    auto* caption = form.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(caption, nullptr);
    const QString alone = accessible_name(caption);
    EXPECT_EQ(alone, caption->text());
    const struct {
        int set;
        int kinds[3];
        const char* english;
    } cases[] = {
        {1, {4, 5, 1}, "Next: orange, pear, banana"},
        {5, {5, 0, 0}, "Next: pearl, ruby heart, ruby heart"},
        {3, {3, 2, 1}, "Next: bluebell, forget-me-not, daisy"},
    };
    QSet<QString> told;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        ASSERT_TRUE(platform.load_picture(folder.path() + "/Images/sprite0" +
                                          std::to_string(c.set) + ".gif"));
        for (int i = 0; i < 3; ++i) {
            platform.copy_cell(Picture(int(Picture::Next_Pic0) + i), 0, 0,
                               int16_t(c.kinds[i] * cell_pixels));
        }
        const QString name = accessible_name(caption);
        if (GetParam() == QStringLiteral("en")) {
            EXPECT_EQ(name, QString::fromLatin1(c.english));
        } else {
            EXPECT_NE(name, QString::fromLatin1(c.english));
        }
        EXPECT_FALSE(name.contains(QLatin1Char('%'))) << name.toStdString();
        EXPECT_EQ(name.count(QStringLiteral(", ")), 2) << name.toStdString();
        told.insert(name);
    }
    EXPECT_EQ(told.size(), 3);  // each preview reads differently
    platform.clear_surface(Picture::Next_Pic1);
    EXPECT_EQ(accessible_name(caption), alone);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextsTest, testing::ValuesIn(every_language()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// The names of the children of an accessible node, and the roles beside them.
struct Children {
    QStringList names;
    QList<QAccessible::Role> roles;
};
Children children_of(QAccessibleInterface* node) {
    Children seen;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            seen.names << child->text(QAccessible::Name);
            seen.roles << child->role();
            EXPECT_EQ(node->indexOfChild(child), i);
            // A popup names the application as its parent, as Qt gives every window.
            if (child->role() != QAccessible::PopupMenu) {
                EXPECT_EQ(child->parent() ? child->parent()->object() : nullptr, node->object())
                    << child->text(QAccessible::Name).toStdString();
            }
        }
    }
    return seen;
}

// While the game's menu is open (a right click, Shift+F10) a screen reader walking from the
// main window finds it with its items; closed, it is gone from the tree.
TEST(AccessibleMenuTest, TheOpenMenuIsAChildOfTheMainWindow) {
    ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    const Children before = children_of(window);
    EXPECT_FALSE(before.roles.contains(QAccessible::PopupMenu));
    Children open, items;
    after(0, [&] {
        form.menu().open_at(form.mapToGlobal(QPoint(150, 200)));
        QCoreApplication::exit(0);
    });
    after(100, [&] {
        open = children_of(window);
        const int at = int(open.roles.indexOf(QAccessible::PopupMenu));
        if (at >= 0) {
            items = children_of(window->child(at));
        }
        if (QWidget* menu = QApplication::activePopupWidget()) {
            menu->close();
        }
    });
    ASSERT_TRUE(run_event_loop(5000));
    EXPECT_EQ(open.names.size(), before.names.size() + 1);
    EXPECT_TRUE(open.roles.contains(QAccessible::PopupMenu));
    EXPECT_TRUE(items.names.contains(QStringLiteral("Music (M)")))
        << items.names.join(", ").toStdString();
    EXPECT_TRUE(items.names.contains(QStringLiteral("How to play (F1)")));
    EXPECT_EQ(children_of(window).names, before.names);
}

}  // namespace
}  // namespace kolpin::test
