// Under LANGUAGE=de a game played to the name prompt shows German texts only.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <vector>

#include "app/command_line.h"
#include "app/language.h"
#include "app/main_form.h"
#include "app/player_menu.h"
#include "hall_of_fame/hi_frm.h"
#include "tests/support/window_rig.h"
#include "text_fit.h"

namespace kolpin::test {
namespace {

// The program's name, the music's synthesizer and the keys' names: the same in every language.
const QSet<QString> proper_names = {
    QStringLiteral("Kolpin"), QStringLiteral("FluidSynth"), QStringLiteral("MIDI"),
    QStringLiteral("Ver"),    QStringLiteral("OK"),         QStringLiteral("M"),
    QStringLiteral("F1"),     QStringLiteral("F11"),
};

// The text less every path under the folders this run made (the program's folder, the settings
// and data folders, the temporary folder they are in): their names are random, not the
// program's words.
QString without_run_paths(QString text, const QStringList& roots) {
    for (const QString& root : roots) {
        if (!root.isEmpty()) {
            text.remove(
                QRegularExpression(QRegularExpression::escape(root) + QStringLiteral("\\S*")));
        }
    }
    return text;
}

QSet<QString> words_of(const QString& text) {
    QSet<QString> words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z\\x{00C0}-\\x{024F}]+"));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        words.insert(match.next().captured().toLower());
    }
    return words;
}

// The English words of the program, less those the German translation uses as well
// ("Pause" is German too) and the proper names: a text that holds one is English left over.
QSet<QString> english_only_words() {
    QFile file(QStringLiteral(KOLPIN_SOURCE_DIR "/app/translations/kolpin_de.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QSet<QString> english, german;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QStringLiteral("source")) {
            english.unite(words_of(reader.readElementText()));
        } else if (reader.name() == QStringLiteral("translation")) {
            german.unite(words_of(reader.readElementText()));
        }
    }
    english.subtract(german);
    for (const QString& name : proper_names) {
        english.remove(name.toLower());
    }
    // Markup of the help page, not words.
    english.subtract({QStringLiteral("b"), QStringLiteral("tt"), QStringLiteral("nbsp"),
                      QStringLiteral("minus")});
    return english;
}

// The desktop's locale to the game's language: ours when it is one of ours, English for C,
// for English of any country, and for a language not shipped.
TEST(LanguageChoiceTest, ShippedLanguagesAreTakenAndEveryOtherGivesEnglish) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"de_DE", "de"}, {"de_AT", "de"}, {"fr_FR", "fr"}, {"fr_CA", "fr"},
        {"es_ES", "es"}, {"es_MX", "es"}, {"it_IT", "it"}, {"C", ""},
        {"en_US", ""},   {"en_GB", ""},   {"pt_BR", ""},   {"ja_JP", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(chosen_language(QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.language));
    }
    // English needs no translation: nothing is installed, every text stays the source.
    EXPECT_FALSE(use_language(QLocale::c()));
    EXPECT_EQ(QCoreApplication::translate("Main_Form", "Start Game"), QStringLiteral("Start Game"));
    EXPECT_TRUE(use_language(QLocale(QStringLiteral("de_DE"))));
    EXPECT_EQ(QCoreApplication::translate("Main_Form", "Start Game"),
              QStringLiteral("Spiel starten"));
    EXPECT_FALSE(use_language(QLocale(QStringLiteral("en_US"))));
    EXPECT_EQ(QCoreApplication::translate("Main_Form", "Start Game"), QStringLiteral("Start Game"));
}

// The command line answers in German too: the help, and a refused argument.
TEST(GermanGameTest, TheCommandLineAnswersInGerman) {
    ASSERT_TRUE(use_language());
    const struct {
        std::vector<const char*> arguments;
        const char* out_holds;
        const char* err_holds;
    } cases[] = {
        {{"kolpin", "--help"}, "Aufruf: kolpin", ""},
        {{"kolpin", "--help"}, "Optionen:", ""},
        {{"kolpin", "--frog"}, "", "unbekanntes Argument '--frog'"},
        {{"kolpin", "--version", "--no-music"}, "", "nimmt kein weiteres Argument"},
    };
    const QSet<QString> english = english_only_words();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const CommandLine read = read_command_line(int(c.arguments.size()), c.arguments.data());
        const std::string& out = read.output;
        const std::string& err = read.error_output;
        EXPECT_NE(out.find(c.out_holds), std::string::npos) << out;
        EXPECT_NE(err.find(c.err_holds), std::string::npos) << err;
        const QSet<QString> left = words_of(QString::fromStdString(out + err)).intersect(english);
        EXPECT_TRUE(left.isEmpty())
            << QStringList(left.values()).join(QLatin1Char(' ')).toStdString();
    }
}

TEST(GermanGameTest, TheDesktopsLanguageIsTaken) {
    ASSERT_EQ(qEnvironmentVariable("LANGUAGE"), QStringLiteral("de"));
    EXPECT_EQ(chosen_language(QLocale::system()), QStringLiteral("de"));
    EXPECT_TRUE(use_language());
}

TEST(GermanGameTest, AGameToTheNamePromptShowsNoEnglish) {
    ASSERT_TRUE(use_language());
    const QSet<QString> english = english_only_words();
    ASSERT_TRUE(english.contains(QStringLiteral("sorry")));  // the list is the program's words

    test::ProgramFolder folder;
    Main_Form form(folder.path());
    form.show();
    QStringList seen = shown_texts(form);
    int modals = 0;
    bool hall_seen = false;
    bool help_seen = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            return;
        }
        seen << shown_texts(*modal);
        ++modals;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->defaultButton()->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            input->setTextValue(QStringLiteral("Spieler"));
            input->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // The Hall of Fame, and How to play with its page.
            for (const QTextBrowser* page : dialog->findChildren<QTextBrowser*>()) {
                seen << page->toPlainText();
                help_seen = true;
            }
            hall_seen = hall_seen || dialog->objectName() == QStringLiteral("Hi_Frm");
            dialog->reject();
        }
    });
    poll.start();
    // Level 6 and a held Down end the game in a few seconds; on the way the Hall of Fame is
    // opened and the window read while the game runs.
    form.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(5);
    after(300, [&] {
        seen << shown_texts(form);
        // The menu's items, as its actions hold them.
        for (const QAction* action : form.findChildren<QAction*>()) {
            seen << action->text();
        }
        form.Command1_Click();
        form.menu().show_help();
    });
    after(0, [&] {
        with_down_held(form, [&] { form.Start_Btn_Click(); });
        QCoreApplication::exit(0);
    });
    ASSERT_TRUE(run_event_loop(60000));
    EXPECT_TRUE(hall_seen);
    EXPECT_TRUE(help_seen);
    EXPECT_EQ(modals, 4);  // the Hall of Fame, How to play, the lost game, the name prompt

    ASSERT_FALSE(seen.isEmpty());
    const QStringList run_roots = {QString::fromStdString(folder.path()),
                                   qEnvironmentVariable("XDG_CONFIG_HOME"),
                                   qEnvironmentVariable("XDG_DATA_HOME"), QDir::tempPath()};
    for (const QString& text : seen) {
        const QSet<QString> left = words_of(without_run_paths(text, run_roots)).intersect(english);
        EXPECT_TRUE(left.isEmpty())
            << text.toStdString() << " holds English: "
            << QStringList(left.values()).join(QLatin1Char(' ')).toStdString();
    }
}

}  // namespace
}  // namespace kolpin::test
