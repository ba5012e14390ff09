// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The "O programu" text, as HTML: the program's version, its licence, its web address and the
// version of Qt it runs on.
QString aboutHtml();

class QWidget;

// Shows the text in a message box over window, without blocking.
void showAbout(QWidget& window);
