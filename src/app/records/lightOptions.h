// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Canvas;
class Controls;

// "Red" and "Blue": write the frequency factor and draw a preview wave of the light's colour on
// the line where a run draws its own wave. "Red" also hides the Cornu caption.
void onRedClick(Controls& controls, Canvas& canvas);
void onBlueClick(Controls& controls, Canvas& canvas);
