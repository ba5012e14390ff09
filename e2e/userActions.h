// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "XSession.h"

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <optional>

// What a user does to the window, as xdotool does it, and the runs it starts. Points are in the
// client area, in the program's pixels unless a zoom factor is given.

// Where a point of the client area lies on the screen, as xdotool's words "x y".
QString screenPoint(XSession& x, QPoint clientPoint);
// xdotool words: a click, a drag of the left button, a pause of the user's.
QStringList clickAt(XSession& x, QPoint clientPoint);
QStringList dragFrom(XSession& x, QPoint from, QPoint to);
QStringList pause(double seconds);

// A right click at a point.
bool rightClick(XSession& x, QPoint clientPoint);

// The slowdown's thumb dragged a little: a run of a few seconds, during which a test can act.
bool slowDown(XSession& x, double factor = 1);

// A run started some other way has ended: its captions are shown and the program is idle. The
// shot then; a null image if that did not come within the run's timeout.
QImage runEnded(XSession& x, double factor = 1);
// Start clicked, and the run's end as runEnded gives it; for a run whose paths differ from what
// was there before.
QImage runToTheEnd(XSession& x, double factor = 1);

// The tooltip shown when the pointer comes to rest at where, from a place away from it: the part
// of the screen it covers (kept as a screenshot named keptAs), or a null image.
QImage tooltipAt(XSession& x, QPoint where, const QString& keptAs);

// The id of the program's shown window whose title matches pattern (xdotool's --name), if one is
// shown.
std::optional<QString> shownWindow(XSession& x, const QString& pattern);
// The same once such a window is shown, or none if not within changeTimeoutMs. The search is
// tried again after a failure: xdotool ends on an X error when a window it reads is destroyed
// during the search (a dialog that has just closed, a completer's popup).
std::optional<QString> whenShown(XSession& x, const QString& pattern);
// The save dialog's title (and its message boxes'), as a pattern for xdotool's --name.
inline const QString saveDialogTitle = QStringLiteral("^Uložit obrázek$");

// The window's title says that a run is paused.
bool titleSaysPaused(XSession& x);

// A run has started: the paths between source and detector differ from before's (the prompt or
// the last run's paths are gone).
bool runStarted(XSession& x, const QImage& before, double factor = 1);
// A run in progress draws on: the drawing (the paths, the chains, the bars) differs from
// before's. The paths between source and detector alone may already be solid ink by then, when a
// run goes on after a pause that came late in it.
bool runDrawsOn(XSession& x, const QImage& before, double factor = 1);
