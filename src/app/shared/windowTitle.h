// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's web address, shown in the window's title after "Lumiweave  - ".
inline const QString webAddress = QStringLiteral("https://lumiweave.org");

// The window's caption.
inline const QString windowCaption = QStringLiteral("Lumiweave  - ") + webAddress;
// What the title bar adds while a run is paused.
inline const QString pausedSuffix = QStringLiteral(" (pozastaveno)");
