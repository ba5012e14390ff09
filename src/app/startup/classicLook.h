// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The classic desktop look the window was designed for: bevelled buttons, etched frames with
// their captions in the top border, the classic grey colour scheme, and metric-compatible
// substitutes for the window's fonts where the system lacks them, so captions wrap as designed.
// Call once the application object exists.
void applyClassicLook();
