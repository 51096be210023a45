// The player's language: the game's translations and the toolkit's, chosen from the desktop's.
#pragma once

#include <QLocale>
#include <QStringList>

namespace kolpin {

// The languages shipped besides English, as their codes.
QStringList shipped_languages();

// The shipped language the game speaks for locale, by the first of its languages that is
// English or one of ours; empty for English.
QString chosen_language(const QLocale& locale);

// The locale of messages the environment names: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty; "C" when none is.
QString messages_locale_name();

// The desktop's locale for the game's texts: the system's (LANGUAGE, LC_MESSAGES, LANG), but
// English whatever LANGUAGE lists when the locale of messages is C or POSIX, as in gettext.
QLocale desktop_locale();

// Installs the translations for locale (by default the desktop's) into the running
// application; English, the source language, needs none. Earlier ones installed by this
// function are removed first. True when a game translation was found.
bool use_language(const QLocale& locale = desktop_locale());

}  // namespace kolpin
