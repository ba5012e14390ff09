// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/lessonFile.h"

#include <QByteArray>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <optional>

// What a program changing its zoom hands to the program it starts at the new zoom (Qt fixes its
// scale factor when the application starts): the lesson, and how the window stood.
struct HandOver {
    enum class Shown { Maximised, FullScreen, Normal };

    LessonFile lesson;
    Shown shown = Shown::Maximised;
    // Where the window's top-left corner stood on the screen, in the program's pixels at zoom 1.
    QPoint position;
    // The client area of a maximised window there, in the program's pixels at zoom 1.
    QSizeF clientAreaAtOne;
    // The object name of the control that had the focus; empty when none of the window's had.
    QString focus;
    // Whether the table of runs was open.
    bool runTableOpen = false;
    // Written by the new program once its window is on the screen, whole: the old one then ends.
    QString readyFile;
};

QByteArray encodeHandOver(const HandOver& handOver);
// The hand-over a file holds; nothing when it holds none (it is the program's own, so a damaged
// one is not explained: the program starts as usual).
std::optional<HandOver> decodeHandOver(const QByteArray& bytes);
