// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class LessonWindow;

// "Nová hodina": the window as at start-up (the prompt on an empty canvas, no diagram captions,
// an empty dispersion chart and no runs recorded) with the settings kept as they are, and the
// random source back at its fixed start, so the next run draws what it would after a fresh start.
void startNewLesson(LessonWindow& window);
