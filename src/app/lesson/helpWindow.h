// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Opens the help window beside window, or brings it to the front when it is open. It does not
// block: the lesson goes on while it is shown.
void showHelp(QWidget& window);
