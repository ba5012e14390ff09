// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"

#include <QString>
#include <cstdint>
#include <vector>

class Controls;

// The settings a run reads, as it read them: the kinks, paths and slowdown boxes hold the whole
// numbers the options and the scroll bar write; the frequency box holds whatever text was in it;
// the light is the selected option (a typed "0.5" under the blue option stays blue).
struct RecordedSettings {
    int kinks = 8;
    int paths = 100;
    int slowdown = 1;
    QString frequencyText;
    bool red = false;
};

// How a run ended. A stopped run is kept with the number of calls it made to the canvas, the
// random source and the controls' texts before it stopped: playing it again stops at the same call,
// leaving the same pixels, drawing state and random source.
enum class RunEnd { Finished, Stopped };

struct RecordedRun {
    RecordedSettings settings;
    std::uint64_t randomState = 0; // the random source's state at its start
    float canvasWidth = 0;         // the client area's width the run cleared to
    RunEnd end = RunEnd::Finished;
    std::int64_t stoppedAfterCalls = 0; // for a stopped run
    bool stepped = false;               // stepped through at some point
    double seconds = 0; // from Start to the end, pauses included, as the table shows
};

// One event that drew: a preview wave ("Red"/"Blue") or a run.
struct LessonEvent {
    enum class Kind { Preview, Run };
    Kind kind = Kind::Run;
    bool red = false; // the preview's light
    RecordedRun run;  // for a run
};

// Everything a lesson drew, in order, from the canvas wiped to the prompt with the drawing state
// the lesson started with (startLesson): the fill colour of the light selected then.
struct LessonRecord {
    Colour startFill = 0;
    std::vector<LessonEvent> events;
};

// The most a lesson file may hold, and so the most the program rebuilds: events (runs and preview
// waves), and the length of a typed frequency text.
inline constexpr int maxLessonEvents = 2000;
inline constexpr int maxFrequencyTextLength = 200;

// The window's settings as its boxes, options and scroll bar hold them: what a lesson file keeps
// besides the record, so that an opened lesson goes on with them.
struct WindowSettings {
    int kinks = 8;       // the kink option selected, and the box's number
    int paths = 100;     // the paths option selected: 1, 5, 10, 20, 50 or 100
    int slowdown = 1;    // the slowdown box's number, 1 to 4000
    int speedOption = 0; // "Rychlá", "Pomalejší", "Pomalá": 0, 1, 2; -1 for none
    int scroll = 1;      // the slowdown's scroll bar, 1 to 4000
    bool red = false;    // the light option
    QString frequencyText;
};
inline constexpr int pathOptionValues[] = {1, 5, 10, 20, 50, 100};
WindowSettings windowSettingsOf(const Controls& controls);

// The settings the run would read from these controls now.
RecordedSettings settingsOf(const Controls& controls);
// The fill colour a lesson starts with when this light's option is selected.
Colour startFillFor(bool red);
