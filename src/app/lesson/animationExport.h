// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QDateTime;
class QWidget;
class LessonWindow;
struct RecordedSettings;

// "Uložit běh jako animaci…": the finished run numbered `runNumber` (as the table numbers them),
// or the last finished run for 0, as an animated GIF. Asks for the speed (showing the length and
// the size to expect) and the file, warns before a file past sizeBoundBytes, and writes it off
// the window's thread behind a progress dialog with a cancel button; the window stays live and no
// run starts meanwhile. Dialogs open over parent.
void askAndSaveAnimation(LessonWindow& window, QWidget& parent, int runNumber = 0);
// The file name the save dialog suggests for a run's animation: when, the run's settings and the
// speed, in the program's language.
QString animationFileName(const RecordedSettings& settings, double speed, const QDateTime& now);
// Whether there is a finished run to save.
bool hasFinishedRun(const LessonWindow& window);

inline constexpr double animationSizeBoundBytes = 50.0 * 1000 * 1000;
