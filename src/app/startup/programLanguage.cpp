// SPDX-License-Identifier: GPL-3.0-or-later

#include "programLanguage.h"

#include "startup/qtTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// Settles which language the program speaks and installs the translators for it. Names are cut
// down to a bare language code before they are compared, and the code chosen also picks the
// catalogue to load.
const QString czech = QStringLiteral("cs");

// "en-GB", "en_US.UTF-8" and "en" all speak "en".
QString languageOf(const QString& name) {
    // The cuts run in turn: "en_US.UTF-8" becomes "en_US.UTF" at the dash, then "en" at the
    // underscore.
    return name.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
}

} // namespace

QStringList programLanguages() {
    return {czech, QStringLiteral("en")};
}

ChosenLanguage chooseLanguage(const QString& asked, const QStringList& localeLanguages) {
    const QStringList known = programLanguages();
    if (known.contains(languageOf(asked)))
        return {languageOf(asked)};
    for (const QString& name : localeLanguages) {
        if (known.contains(languageOf(name)))
            return {languageOf(name)};
    }
    return {czech, true};
}

bool loadProgramCatalogue(QCoreApplication& application, const QString& language) {
    auto* translator = new QTranslator(&application);
    // Czech's catalogue holds only the plural forms ("1 běh", "2 běhy", "5 běhů").
    if (!translator->load(QStringLiteral("lumiweave_") + language, QStringLiteral(":/i18n"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool loadProgramTranslation(QCoreApplication& application, const ChosenLanguage& chosen) {
    // Qt searches the translator installed last first, so the program's own texts take precedence
    // over Qt's. A failure here does not change the result returned.
    loadQtTranslation(application, chosen.byDefault ? QLocale() : QLocale(chosen.language));
    return loadProgramCatalogue(application, chosen.language);
}
