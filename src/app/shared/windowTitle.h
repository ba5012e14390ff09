// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// The program's web address, shown in the window's title after "Lumiweave  - ".
inline const QString webAddress = QStringLiteral("https://lumiweave.org");

// The window's caption, in the language installed.
inline QString windowCaption() {
    return QCoreApplication::translate("windowTitle", "Lumiweave  - %1").arg(webAddress);
}
// What the title bar adds while a run is paused.
inline QString pausedSuffix() {
    return QCoreApplication::translate("windowTitle", " (pozastaveno)");
}
