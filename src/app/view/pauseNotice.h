// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class CanvasView;
class QPainter;

// Where the pause notice stands over the drawing, in the view's pixels (the program's, so that it
// grows with the zoom): right of the drawing's middle, between the dispersion chart and the bar
// chart, where the default run draws nothing, leaving the paths, chains and charts in view.
QRect pauseNoticeArea();

// Paints "Pozastaveno" and the key that continues the run over the drawing while the view is told
// that the run is paused; nothing when it is not, or when the view paints a picture to save or
// copy.
void paintPauseNotice(QPainter& painter, const CanvasView& view);
