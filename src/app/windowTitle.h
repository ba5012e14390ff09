#pragma once

#include <QString>

// The program's web address, shown in the window's title after "Lumiweave  - ".
inline const QString webAddress = QStringLiteral("https://lumiweave.org");
