// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages the program speaks: Czech, the language of its texts in the code, and those with
// a catalogue (translations/lumiweave_<language>.ts, built into the program).
QStringList programLanguages();

struct ChosenLanguage {
    QString language;
    // Chosen for want of any other: Qt's own texts then follow the locale, as they always did
    // (in English under C or German, where the program speaks Czech).
    bool byDefault = false;
    bool operator==(const ChosenLanguage&) const = default;
};

// The language the program speaks: the one asked for (--lang) where it is one of
// programLanguages(), else the first of the locale's languages (QLocale::uiLanguages(), "en-GB",
// "cs-CZ"...) that is one of them, else Czech. An empty request means none.
ChosenLanguage chooseLanguage(const QString& asked, const QStringList& localeLanguages);

// Installs the program's catalogue for the language (for Czech, the one with its plural forms)
// from the program's resources; false where there is none.
bool loadProgramCatalogue(QCoreApplication& application, const QString& language);

// Installs the program's catalogue for the language (for Czech, the one with its plural forms)
// and Qt's own (its dialogs' texts) for the same language, or for the locale where the language
// was chosen by default. The numbers keep following the locale whatever the language.
// False where the program's catalogue could not be loaded.
bool loadProgramTranslation(QCoreApplication& application, const ChosenLanguage& chosen);
