// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

class QCoreApplication;

// Installs Qt's own translation (its dialogs' buttons and questions, the text boxes' menus) for
// the language of the locale, from the folder where Qt keeps its translations. Where Qt has
// none for the language, its texts stay in English; false then.
bool loadQtTranslation(QCoreApplication& application, const QLocale& locale = QLocale());
