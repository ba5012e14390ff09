// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

// What a key does to a run in progress, from every window of the program: the keyboard's run
// keys and what a presenter's remote sends (PageDown "next", PageUp "back", B or "." for "black
// screen", F5 and Shift+F5 "start the presentation", Esc "end it").
enum class RunKey {
    None,        // not a run key: held for after the run, as any input
    Stop,        // Esc
    PauseOrGoOn, // P, Pause; B and "." too, unless typed into a text box
    Next,        // PageDown: pauses a drawing run, steps a paused one
    Back,        // PageUp: lets a paused run go on
    Step,        // Shift+PageDown: steps a paused run
    Right,       // the Right arrow: steps a paused run; for the controls when the run is not
                 // paused or stepped
    Start,       // F5, Shift+F5: start a run between runs, and nothing during one
};

// intoText: the focus is in a box that takes typed text (the frequency box), where B and "." are
// typed, not run keys.
RunKey runKeyOf(int key, Qt::KeyboardModifiers modifiers, bool intoText);
