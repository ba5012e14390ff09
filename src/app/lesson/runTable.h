// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class LessonWindow;

// "Tabulka běhů": a window of its own listing the lesson's finished runs, kept up to date as runs
// finish and emptied by a new lesson. Its columns sort; Ctrl+A selects every row, Ctrl+C copies
// the selected rows (all when none is) as tab-separated text, Ctrl+S or its menu saves them all
// as CSV in the locale's way. Opens it, or brings it forward.
void showRunTable(LessonWindow& window);

// Writes text as a UTF-8 file (with a byte-order mark, which spreadsheets read as the encoding)
// through saveFile (records/savedFile.h): a failed write leaves an existing file as it was, and
// only a regular file is replaced. Returns why it failed, or nothing.
QString writeCsv(const QString& text, const QString& path);
