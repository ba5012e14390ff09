// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/lessonRecord.h"

class Controls;
class QWidget;

// Puts settings into the window's boxes, options and scroll bar as a teacher's clicks would leave
// them, without running the options' handlers (no preview wave is drawn).
void showSettings(QWidget& window, Controls& controls, const WindowSettings& settings);

// Hides the captions and boxes a run shows (as at start-up).
void hideRunCaptions(Controls& controls);
