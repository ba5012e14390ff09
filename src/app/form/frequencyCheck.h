// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// The frequency box stays a free text box, but a text in it that is no number (a "p" typed into
// it by a key meant for the run, say) shows as Qt's line edits show an unacceptable input: in red,
// with a tooltip that says what a run will do with it. A number, typed or chosen, looks as always.
void markTextsThatAreNoFrequency(QWidget& window);

// The tooltip the frequency box shows while its text is no number.
extern const char* const noFrequencyTip;
