// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The classic desktop look the window was designed for: bevelled buttons, etched frames with
// their captions in the top border, the classic grey colour scheme, and metric-compatible
// substitutes for the window's fonts where the system lacks them, so captions wrap as designed.
// Call once the application object exists.
void applyClassicLook();

// The family the window draws face ("Times New Roman", "Arial", "MS Sans Serif") with: the face
// where the system has it, else its first substitute that the system has; the face itself before
// applyClassicLook or where none is installed. Qt, asked for a face it lacks, searches
// fontconfig's fallbacks afresh for every size and weight of it; this is found once.
QString classicFamily(const QString& face);
