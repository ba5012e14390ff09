// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes encoded in memory to path through QSaveFile, replacing the file only once all of
// them are written. On failure returns the reason in the system's words (a full disk, a folder
// that cannot be written) and leaves any file of that name as it was.
QString writeWholeFile(const QString& path, const QByteArray& bytes);
