// SPDX-License-Identifier: GPL-3.0-or-later

#include "userActions.h"

#include "places.h"
#include "screenChecks.h"
#include "shared/windowTitle.h"
#include "waits.h"

// xdotool's mousemove takes screen coordinates here, so the client point is translated first. The
// result is two words, "x y", which the callers splice into a command line and split at the
// blanks.
QString screenPoint(XSession& x, QPoint clientPoint) {
    const QPoint p = x.onScreen(clientPoint);
    return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
}

QStringList clickAt(XSession& x, QPoint clientPoint) {
    return QStringLiteral("mousemove %1 click 1").arg(screenPoint(x, clientPoint)).split(' ');
}

QStringList dragFrom(XSession& x, QPoint from, QPoint to) {
    // The button is held across the move, and the pauses keep press, move and release from
    // arriving back to back.
    return QStringLiteral("mousemove %1 mousedown 1 sleep 0.1 mousemove %2 sleep 0.1 mouseup 1")
        .arg(screenPoint(x, from), screenPoint(x, to))
        .split(' ');
}

QStringList pause(double seconds) {
    return {QStringLiteral("sleep"), QString::number(seconds)};
}

bool rightClick(XSession& x, QPoint clientPoint) {
    return x.moveTo(clientPoint) && x.xdotool({QStringLiteral("click"), QStringLiteral("3")});
}

// The drag starts where the thumb stands at the start, so it takes hold only while the thumb has
// not been moved yet.
bool slowDown(XSession& x, double factor) {
    return x.xdotool(dragFrom(x, scaled(thumbAtStart, factor),
                              scaled(thumbAtStart + QPoint(slowdownDrag, 0), factor)));
}

QImage runEnded(XSession& x, double factor) {
    const QRect caption = scaled(globalVectorCaption, factor);
    // The threshold grows with the area, so by the square of the zoom: 20 pixels at 1, 45 at 1.5,
    // 80 at 2.
    const int ink = int(20 * factor * factor);
    if (!waitUntil(runTimeoutMs, [&] { return countIn(x.shot(), caption, isInk) > ink; }))
        return {};
    return whenIdle(x);
}

bool titleSaysPaused(XSession& x) {
    return x.currentTitle().endsWith(pausedSuffix());
}

bool runStarted(XSession& x, const QImage& before, double factor) {
    const QRect paths = scaled(corridors, factor);
    return waitUntil(changeTimeoutMs, [&] { return x.shot().copy(paths) != before.copy(paths); });
}

bool runDrawsOn(XSession& x, const QImage& before, double factor) {
    const QRect area = scaled(drawing, factor);
    return waitUntil(changeTimeoutMs, [&] { return x.shot().copy(area) != before.copy(area); });
}

QImage runToTheEnd(XSession& x, double factor) {
    // Taken before the click, so that a change made before the first poll still counts as the
    // start.
    const QImage before = x.shot();
    if (!x.click(scaled(startButton, factor)) || !runStarted(x, before, factor))
        return {};
    return runEnded(x, factor);
}

QImage tooltipAt(XSession& x, QPoint where, const QString& keptAs) {
    if (!x.moveTo(QPoint(5, 600)))
        return {};
    // A tip shown before has gone.
    const QImage before = whenStill(x, QRect(), 600);
    if (before.isNull() || !x.moveTo(where))
        return {};
    // Watched is the area from 40 pixels left of and above the pointer to 440 right and 120 below.
    const QImage tip = afterChange(x, before, QRect(where - QPoint(40, 40), QSize(480, 160)));
    if (tip.isNull())
        return {};
    x.keep(tip, keptAs);
    const QRect shown = changedArea(before, tip);
    // A change at most 40 pixels wide does not count as a tip and gives a null image, though the
    // shot is already kept.
    return shown.width() > 40 ? tip.copy(shown) : QImage();
}

std::optional<QString> shownWindow(XSession& x, const QString& pattern) {
    const auto found = x.xdotoolOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                        QStringLiteral("--name"), pattern});
    if (!found || found->trimmed().isEmpty())
        return std::nullopt;
    // The search prints one window id per line; the first is taken when several match.
    return found->trimmed().section('\n', 0, 0);
}

std::optional<QString> whenShown(XSession& x, const QString& pattern) {
    std::optional<QString> id;
    // Each poll overwrites id, so after a timeout it is empty.
    waitUntil(changeTimeoutMs, [&] { return (id = shownWindow(x, pattern)).has_value(); });
    return id;
}
