// Loads the game's translations (built into the program) and the toolkit's (from Qt's folder).
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace kolpin {

namespace {

// The toolkit's own button texts in our dialogs, carried in our translations too, so a
// machine without Qt's translations still shows every button in the player's language.
[[maybe_unused]] constexpr const char* toolkit_texts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};

std::vector<std::unique_ptr<QTranslator>>& installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

}  // namespace

QStringList shipped_languages() {
    // The build's list of translations, as "de,fr,...".
    return QStringLiteral(KOLPIN_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The first of the locale's languages (in the desktop's order) that the game speaks:
// empty for English, which needs no file, and for a locale with none of ours.
QString chosen_language(const QLocale& locale) {
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (language == QStringLiteral("C") || language == QStringLiteral("en")) {
            return {};
        }
        if (shipped_languages().contains(language)) {
            return language;
        }
    }
    return {};
}

QString messages_locale_name() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return QStringLiteral("C");
}

QLocale desktop_locale() {
    // Only the plain C locale: C.UTF-8 names a codeset, and LANGUAGE still counts with it.
    const QString name = messages_locale_name();
    if (name == QStringLiteral("C") || name == QStringLiteral("POSIX")) {
        return QLocale::c();
    }
    return QLocale::system();
}

bool use_language(const QLocale& locale) {
    for (const auto& translator : installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed().clear();
    const QString language = chosen_language(locale);
    if (language.isEmpty()) {
        return false;
    }
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QStringLiteral("kolpin_") + language, QStringLiteral(":/i18n"))) {
        return false;
    }
    // The toolkit's first: a translator installed later is asked first, so ours wins.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        installed().push_back(std::move(toolkit));
    }
    QCoreApplication::installTranslator(game.get());
    installed().push_back(std::move(game));
    return true;
}

}  // namespace kolpin
