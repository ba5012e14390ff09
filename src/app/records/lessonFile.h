// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/lessonRecord.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A lesson file: the lesson's record and the window's settings, as JSON (docs/lesson-file.md).
struct LessonFile {
    WindowSettings settings;
    LessonRecord record;
};

inline constexpr int lessonFormatVersion = 1;

QByteArray encodeLesson(const LessonFile& lesson);

// The lesson a file holds, or why it holds none: a Czech sentence that says what is wrong and
// what was expected.
struct LessonReading {
    std::optional<LessonFile> lesson;
    QString error;
};
LessonReading decodeLesson(const QByteArray& bytes);
