// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/gifWriter.h"
#include "records/animationFrames.h"
#include "records/lessonRecord.h"

#include <QImage>
#include <functional>
#include <vector>

// What an animation of one finished run of a lesson is made from.
struct AnimationSource {
    LessonRecord record; // the lesson up to and with the run
    int event = 0;       // the run's index in the record
    QImage start;        // the canvas as the lesson began: the prompt on grey, window's pixel ratio
    QSize clientSize;    // the window's client area the runs reported
};

// The record's last finished run, or -1.
int lastFinishedRunEvent(const LessonRecord& record);
// The event of the run numbered `number` among the finished runs (as the table numbers them), or
// -1.
int finishedRunEvent(const LessonRecord& record, int number);
// The source for the run at event: the record cut after it.
AnimationSource animationSourceFor(const LessonRecord& record, int event, const QImage& start,
                                   QSize clientSize);

// The frames an animation of the run will have, before any is drawn.
std::vector<PlannedFrame> plannedFrames(const AnimationSource& source,
                                        const AnimationTiming& timing);

struct Animation {
    QSize size; // device pixels
    std::vector<QRgb> palette;
    std::vector<GifFrame> frames;
    QImage first; // the pictures the first and last frames show
    QImage last;
};

// Told after each frame is taken, with the frames taken and planned; returns false to give up.
using AnimationProgress = std::function<bool(int done, int planned)>;
struct AnimationCancelled {};

// The lesson played again, without delays, onto a canvas of the window's image size and pixel
// ratio; the run's frames taken from its drawn extent as planned. Frames where the picture did
// not change are joined to the one before. Throws AnimationCancelled when progress says so.
Animation renderAnimation(const AnimationSource& source, const std::vector<PlannedFrame>& plan,
                          const AnimationProgress& progress = {});

// The run's animation encoded and written as the file at path (through saveFile, so a failure
// leaves any old file as it was). Returns why it failed, or nothing; throws AnimationCancelled
// when progress says so (nothing is written then).
QString saveAnimation(const AnimationSource& source, const std::vector<PlannedFrame>& plan,
                      const QString& path, const AnimationProgress& progress = {});
