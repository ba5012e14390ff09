// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

// What widget shows when the pointer rests at point (in its coordinates): the tooltip's text,
// or nothing. The tip shown last is hidden first, since a tip fades out a little after it is
// told to hide.
inline QString tooltipAt(QWidget& widget, QPoint point) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("the last tip did not go");
    QHelpEvent event(QEvent::ToolTip, point, widget.mapToGlobal(point));
    QApplication::sendEvent(&widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
