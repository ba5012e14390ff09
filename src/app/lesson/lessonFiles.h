// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/lessonFile.h"

#include <QString>

class LessonWindow;
class QWidget;

// The lesson as the window holds it now: its record and the settings in their boxes.
LessonFile currentLesson(LessonWindow& window);

// Writes the current lesson to path; returns why it could not (empty when it could).
QString saveLessonFile(LessonWindow& window, const QString& path);
// Replaces the current lesson with the one in the file: the picture rebuilt, the markers, the
// table, the settings and the random source. Returns why it could not, leaving the current lesson
// as it was (empty when it could).
QString openLessonFile(LessonWindow& window, const QString& path);

// "Uložit hodinu…" and "Otevřít hodinu…": Qt's file dialog, window-modal and not blocking; a
// failure says so in a message box.
void askAndSaveLesson(LessonWindow& window);
void askAndOpenLesson(LessonWindow& window);

// A lesson that could not be opened or saved, told in a message box over the window.
void showLessonError(QWidget& window, const QString& title, const QString& what,
                     const QString& reason);
