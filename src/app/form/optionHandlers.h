// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Controls;

// The handlers that write the run's settings as text into their boxes.
void onKinkOptionClick(Controls& controls, int kinks);
void onPathsOptionClick(Controls& controls, int paths);
void onSpeedOptionClick(Controls& controls, int slowdown);
void onScrollChange(Controls& controls);

// The window's loading: selecting the default options runs their handlers, which write the
// defaults (8 kinks, 100 paths, blue light, slowdown 1).
void loadSettings(Controls& controls);
