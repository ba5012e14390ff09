// SPDX-License-Identifier: GPL-3.0-or-later

#include "waits.h"

#include "XSession.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

bool waitUntil(int timeoutMs, const std::function<bool()>& waitFor) {
    QElapsedTimer timer;
    timer.start();
    while (true) {
        if (waitFor())
            return true;
        if (timer.elapsed() > timeoutMs)
            return false;
        // How often the condition is asked, not a wait for anything to be done.
        QThread::msleep(50);
    }
}

namespace {

QImage part(const QImage& shot, const QRect& area) {
    return area.isNull() ? shot : shot.copy(area);
}

} // namespace

QImage whenStill(XSession& x, const QRect& area, int stillMs, int timeoutMs) {
    QImage last = x.shot();
    QElapsedTimer still;
    still.start();
    const bool held = waitUntil(timeoutMs, [&] {
        const QImage now = x.shot();
        if (part(now, area) != part(last, area))
            still.restart();
        last = now;
        return still.elapsed() >= stillMs;
    });
    return held ? last : QImage();
}

QImage whenIdle(XSession& x, const QRect& area, int timeoutMs) {
    const auto idle = [&] {
        const auto state = x.programState();
        return state && state->value(0) == QStringLiteral("idle");
    };
    QImage shot;
    const bool settled = waitUntil(timeoutMs, [&] {
        if (!idle())
            return false;
        shot = x.shot();
        // What the program painted last reaches the screen; a repaint queued before it was asked
        // comes before its second answer.
        if (!idle())
            return false;
        const QImage again = x.shot();
        const bool same = part(again, area) == part(shot, area);
        shot = again;
        return same;
    });
    return settled ? shot : QImage();
}

QImage stillAfterStop(XSession& x, const QRect& area) {
    const QImage atStop = whenIdle(x);
    if (atStop.isNull())
        return {};
    // A fixed wait, to show that nothing more happens (see the header).
    QTest::qWait(1500);
    const QImage later = x.shot();
    return part(later, area) == part(atStop, area) ? later : QImage();
}

QImage afterChange(XSession& x, const QImage& before, const QRect& area) {
    if (!waitUntil(changeTimeoutMs, [&] { return part(x.shot(), area) != part(before, area); }))
        return {};
    return whenStill(x, area);
}
