// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Czech tooltips on every control a teacher touches. An option button without its own tooltip
// shows its frame's.
void setControlTooltips(QWidget& window);
