// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;
class QWindow;

// The modal dialog that blocks input to a window, or null: the application-modal dialog shown,
// unless the window is the dialog or one of its own; a window-modal one blocks only its parents.
QWindow* blockingModalWindow(QWindow* window);

// While the program lives as long as owner: when the window system gives the focus to a window
// that a modal dialog blocks, the focus goes on to the dialog. Qt asks for the focus of any
// window clicked, and whether the window manager grants it to a blocked one or gives it to its
// dialog depends on which request it meets first; keys typed into a blocked window come to
// nothing, and the dialog would seem deaf to them, Escape included.
void keepTheFocusOnModalDialogs(QWidget& owner);
