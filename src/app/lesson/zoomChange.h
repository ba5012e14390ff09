// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "startup/handOver.h"

#include <QKeySequence>
#include <QList>

class QKeyEvent;
class LessonWindow;
class QWidget;

// The zoom commands of the lesson menu's "Zvětšení".
enum class ZoomRequest {
    Larger,  // Ctrl+Plus, Ctrl+=, keypad plus: a step of 0.25 larger, if the drawing still fits
    Smaller, // Ctrl+Minus, keypad minus: a step smaller, down to 1
    One,     // Ctrl+0: zoom 1
    Fit,     // "Přizpůsobit obrazovce": the largest step that fits, as --zoom fit takes it
};

QList<QKeySequence> zoomKeys(ZoomRequest request);
// Whether a key is one of the zoom commands': during a paused run they are refused with a
// notice, not held for after the run.
bool isZoomKey(const QKeyEvent& key);
// The command of a zoom key, whatever the Shift key (a plus is typed with it on most keyboards).
std::optional<ZoomRequest> zoomRequestOf(const QKeyEvent& key);

// Qt fixes its scale factor when the application starts, so the program changes its zoom by
// handing the lesson over to a copy of itself started at the new zoom: the window, its picture
// rebuilt from the lesson's record, its settings, focus and random source, where it stood. This
// program ends once the new window is on the screen, whole. A step the screen cannot take, or
// one past 1 or 4, is refused with a notice; a zoom already in use does nothing.
void changeZoom(LessonWindow& window, ZoomRequest request);
// During a paused run: a short notice that the zoom changes only between runs.
void refuseZoomDuringPause(QWidget& window);

// The program started with a hand-over: takes the lesson and shows the window as the old one
// stood, then tells the old program that the window is whole.
void showHandedOver(LessonWindow& window, const HandOver& handOver);
// The hand-over in the file a program changing its zoom wrote; the file is removed.
std::optional<HandOver> takeHandOver(const QString& path);
