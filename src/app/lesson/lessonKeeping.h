// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

class LessonWindow;

// Where the lesson is kept without asking, in the user's data folder
// (QStandardPaths::AppDataLocation): the lesson in progress, written after every run and preview
// wave, and the last lesson closed normally or by "Nová hodina".
QString unsavedLessonPath();
QString lastLessonPath();

// Keeps the window's lesson: writes the lesson in progress after every event that drew, off the
// window's thread; on "Nová hodina" and at a normal end (Konec, the close button) keeps the
// closed lesson as the last one and removes the copy in progress. The copy in progress is still
// there at the next start only when the program ended otherwise (killed, crashed, power lost).
void keepLessonSafe(LessonWindow& window);
// The program ends having handed its lesson to a copy of itself at another zoom, which keeps it
// from now on: the end leaves the copy in progress alone and keeps no last lesson.
void leaveLessonToSuccessor();

// At start-up: when a lesson in progress was left behind, asks "Obnovit neuloženou hodinu z
// <čas>?" (Ano, the default, opens it; Ne discards it). Nothing otherwise.
void offerToRestore(LessonWindow& window);
// The question's text for a copy made at this time.
QString restoreQuestion(const QDateTime& madeAt);

// "Otevřít poslední hodinu".
void openLastLesson(LessonWindow& window);
