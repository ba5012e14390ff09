// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>

class QKeyEvent;
class QWidget;
class LessonWindow;

// F11 puts the window in full screen (no title bar; the drawing stays at the top left, where the
// layout puts it) and back, during a run too. Between runs Esc leaves full screen as well; during
// a run Esc stops the run and leaves full screen alone.
inline const QKeySequence fullScreenKey{Qt::Key_F11};

void toggleFullScreen(QWidget& window);
bool isFullScreenKey(const QKeyEvent& key);
void installFullScreenKeys(LessonWindow& window);
