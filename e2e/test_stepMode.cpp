// SPDX-License-Identifier: GPL-3.0-or-later

// Stepping a run in the real window: Shift+PageDown starts a run that waits before its first
// path, PageDown draws one path at a time with its highlight and readout over the drawing, P
// lets the run go on, and the picture it ends with is the one the same run draws unstepped; a
// remote's PageDown (and the Right arrow) steps a run paused with P, Esc stops it.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "userActions.h"
#include "waits.h"

#include <QTest>

namespace {

const QPoint pointerAway(1200, 760);
// Where the paths are drawn, where the readout stands, and the bar of corridor 1.
const QRect pathArea(60, 130, 350, 150);
const QRect readoutArea(540, 305, 200, 100);
const QRect firstBar(70, 400, 16, 90);
// The picture outside the settings panel, and the dispersion chart beside it.
const QRect drawingBelowPanel(0, 100, 790, 500);
const QRect chartBesidePanel(440, 45, 340, 55);

bool isHighlight(QColor c) {
    return c == QColor(255, 0, 255);
}

// The readout's ground: the light yellow of the tooltips.
bool isReadoutGround(QColor c) {
    return c.red() > 240 && c.green() > 240 && c.blue() > 180 && c.blue() < 240;
}

bool parkPointer(XSession& x) {
    return x.xdotool(QStringLiteral("mousemove %1").arg(screenPoint(x, pointerAway)).split(' '));
}

// After a key that steps: the next settled picture whose paths differ, with the run paused again.
QImage afterStep(XSession& x, const QImage& before) {
    if (!waitUntil(changeTimeoutMs, [&] {
            return x.shot().copy(pathArea) != before.copy(pathArea) && titleSaysPaused(x);
        }))
        return {};
    return whenStill(x, QRect());
}

} // namespace

class StepModeEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void aSteppedRunShowsEachPathAndEndsAsTheSameRunUnstepped() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        QVERIFY2(x.click(op2z.center()) && x.click(op5.center()) && parkPointer(x),
                 qPrintable(x.error()));

        QVERIFY2(x.key(QStringLiteral("shift+Next")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] {
                               return titleSaysPaused(x) &&
                                      countIn(x.shot(), readoutArea, isReadoutGround) > 2000;
                           }),
                 "the stepped run does not wait before its first path");
        QImage shot = whenStill(x, drawingBelowPanel);
        x.keep(shot, QStringLiteral("step-0-before-the-first-path"));
        QCOMPARE(countIn(shot, pathArea, isHighlight), 0);

        // Five steps: the five paths of corridor 1, the last with the corridor's bar.
        for (int step = 1; step <= 5; ++step) {
            QVERIFY2(x.key(step % 2 ? QStringLiteral("Next") : QStringLiteral("Right")),
                     qPrintable(x.error()));
            shot = afterStep(x, shot);
            QVERIFY2(!shot.isNull(), qPrintable(QStringLiteral("step %1 drew nothing").arg(step)));
            x.keep(shot, QStringLiteral("step-%1").arg(step));
            QVERIFY2(countIn(shot, pathArea, isHighlight) > 300, qPrintable(QString::number(step)));
            QVERIFY(countIn(shot, readoutArea, isReadoutGround) > 2000);
            QVERIFY(countIn(shot, readoutArea, isInk) > 200);
            const bool barMarked = countIn(shot, firstBar, isHighlight) > 40;
            QVERIFY2(barMarked == (step == 5), qPrintable(QString::number(step)));
        }

        // P: the run goes on to its end, without the highlight or the readout.
        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        const QImage stepped = runEnded(x);
        QVERIFY2(!stepped.isNull(), "the run did not end after P");
        x.keep(stepped, QStringLiteral("stepped-run-ended"));
        QCOMPARE(countIn(stepped, stepped.rect(), isHighlight), 0);
        QCOMPARE(countIn(stepped, readoutArea, isReadoutGround), 0);

        // The same run again (a new lesson starts the random source again), not stepped.
        QVERIFY2(x.key(QStringLiteral("ctrl+n")), qPrintable(x.error()));
        QVERIFY(waitUntil(changeTimeoutMs,
                          [&] { return countIn(x.shot(), globalVectorCaption, isInk) == 0; }));
        const QImage cleared = x.shot();
        QVERIFY2(x.click(startButton) && parkPointer(x), qPrintable(x.error()));
        QVERIFY2(runStarted(x, cleared), "the unstepped run did not start");
        const QImage unstepped = runEnded(x);
        QVERIFY2(!unstepped.isNull(), "the unstepped run did not end");
        x.keep(unstepped, QStringLiteral("unstepped-run-ended"));
        // Only the focus differs in the settings panel (Start was clicked this time).
        QVERIFY(stepped.copy(drawingBelowPanel) == unstepped.copy(drawingBelowPanel));
        QVERIFY(stepped.copy(chartBesidePanel) == unstepped.copy(chartBesidePanel));
    }

    void aRemotesPageDownStepsAPausedRun() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        // A slower run, so that P comes in its middle.
        QVERIFY2(slowDown(x), qPrintable(x.error()));
        const QImage idle = x.shot();
        QVERIFY2(x.click(startButton) && parkPointer(x), qPrintable(x.error()));
        QVERIFY2(runStarted(x, idle), "no run started");
        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return titleSaysPaused(x); }), "no pause");
        QImage shot = whenStill(x, drawingBelowPanel);
        QCOMPARE(countIn(shot, shot.rect(), isHighlight), 0);

        QVERIFY2(x.key(QStringLiteral("Next")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] { return countIn(x.shot(), pathArea, isHighlight) > 300; }),
                 "PageDown did not step the paused run");
        shot = whenStill(x, drawingBelowPanel);
        x.keep(shot, QStringLiteral("remote-step"));
        QVERIFY(titleSaysPaused(x));
        QVERIFY(countIn(shot, readoutArea, isReadoutGround) > 2000);
        QVERIFY2(x.key(QStringLiteral("Right")), qPrintable(x.error()));
        shot = afterStep(x, shot);
        QVERIFY2(!shot.isNull(), "the Right arrow did not step the paused run");
        x.keep(shot, QStringLiteral("remote-step-right"));
        QVERIFY(countIn(shot, pathArea, isHighlight) > 300);

        // Esc stops the run: the highlight and the readout go, no run's end is drawn.
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] {
                               const QImage now = x.shot();
                               return !titleSaysPaused(x) &&
                                      countIn(now, now.rect(), isHighlight) == 0;
                           }),
                 "the highlight stayed after Esc");
        shot = whenIdle(x);
        QVERIFY2(!shot.isNull(), "the program did not become idle after Esc");
        x.keep(shot, QStringLiteral("remote-step-stopped"));
        QCOMPARE(countIn(shot, readoutArea, isReadoutGround), 0);
        QCOMPARE(countIn(shot, globalVectorCaption, isInk), 0);
    }
};

QTEST_GUILESS_MAIN(StepModeEndToEnd)
#include "test_stepMode.moc"
