// SPDX-License-Identifier: GPL-3.0-or-later
// Run control in the real window: clicks, keys, drags and drops made while a run draws take
// effect after it as at the idle window; Esc stops a run, P pauses and continues it.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "userActions.h"
#include "waits.h"

#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <optional>

namespace {

// The dot in the middle of a selected option's circle.
bool isSelected(const QImage& shot, const QRect& option) {
    return countIn(shot, QRect(option.left() + 4, option.center().y() - 3, 5, 5), isInk) >= 6;
}

bool launchWithASlowRun(XSession& x) {
    return x.startMaximised() && slowDown(x);
}

struct RunEnd {
    double seconds; // from the click on "Start" to the end's captions
    QImage shot;    // the first shot with the captions
};

// Clicks "Start", gives the input words, and waits for the end of this first run; nothing if it
// did not end.
std::optional<RunEnd> firstRunWith(XSession& x, const QStringList& input) {
    QElapsedTimer timer;
    timer.start();
    if (!x.xdotool(clickAt(x, startButton) + input))
        return std::nullopt;
    QImage shot;
    if (!waitUntil(runTimeoutMs, [&] {
            shot = x.shot();
            return countIn(shot, globalVectorCaption, isInk) > 20;
        }))
        return std::nullopt;
    return RunEnd{timer.elapsed() / 1000.0, shot};
}

// No kinks: the corridors hold the straight line only.
bool corridorsAreStraight(const QImage& shot) {
    return countIn(shot, corridorBand, isInk) == 0;
}

// The next run, started by a click; its picture once it is done, or a null image.
QImage nextRun(XSession& x) {
    const QImage before = x.shot();
    if (!x.click(startButton) || !runStarted(x, before))
        return {};
    return whenIdle(x);
}

using Input = std::function<QStringList(XSession&)>;
// Given the shots at the run's end and once the drawing holds still after it.
using Check = std::function<void(XSession&, const QImage& atEnd, const QImage& afterRun)>;

} // namespace

class RunControlEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void inputDuringARunTakesEffectAfterIt_data() {
        QTest::addColumn<Input>("input");
        QTest::addColumn<Check>("check");

        const Check zeroKinksNext = [](XSession& x, const QImage&, const QImage& after) {
            QVERIFY(isSelected(after, op0z));
            QVERIFY(!isSelected(after, op8z));
            const QImage next = nextRun(x);
            x.keep(next, QStringLiteral("held-next-run"));
            QVERIFY(corridorsAreStraight(next));
        };
        QTest::newRow("option early")
            << Input([](XSession& x) { return pause(0.3) + clickAt(x, op0z.center()); })
            << zeroKinksNext;
        QTest::newRow("option mid-run")
            << Input([](XSession& x) { return pause(1.5) + clickAt(x, op0z.center()); })
            << zeroKinksNext;
        QTest::newRow("two options 0.2 s apart") << Input([](XSession& x) {
            return pause(0.4) + clickAt(x, op1.center()) + pause(0.2) + clickAt(x, op0z.center());
        }) << Check([zeroKinksNext](XSession& x, const QImage& atEnd, const QImage& after) {
            QVERIFY(isSelected(after, op1));
            QVERIFY(!isSelected(after, op100));
            zeroKinksNext(x, atEnd, after);
        });
        QTest::newRow("Red then a kink option") << Input([](XSession& x) {
            return pause(0.3) + clickAt(x, redOption.center()) + pause(0.3) +
                   clickAt(x, op0z.center());
        }) << Check([zeroKinksNext](XSession& x, const QImage& atEnd, const QImage& after) {
            QVERIFY(isSelected(after, redOption));
            QVERIFY(!isSelected(after, blueOption));
            // The display shows the text of 0.5, three characters wide.
            QVERIFY(countIn(after, frequencyDisplay, isInk) > 12);
            zeroKinksNext(x, atEnd, after);
        });
        QTest::newRow("double click") << Input([](XSession& x) {
            return pause(0.5) + QStringLiteral("mousemove %1 click --repeat 2 --delay 80 1")
                                    .arg(screenPoint(x, op0z.center()))
                                    .split(' ');
        }) << zeroKinksNext;
        QTest::newRow("Space on the focused Start") << Input([](XSession&) {
            return pause(0.5) + QStringList{"key", "space"};
        }) << Check([](XSession&, const QImage& atEnd, const QImage& after) {
            // A second run followed by itself: other random paths.
            QVERIFY(after.copy(corridorBand) != atEnd.copy(corridorBand));
        });
        QTest::newRow("drag of the scroll bar thumb") << Input([](XSession& x) {
            return pause(0.5) + dragFrom(x, thumbAtStart + QPoint(slowdownDrag, 0),
                                         QPoint(scrollBar.right() - 20, thumbAtStart.y()));
        }) << Check([](XSession&, const QImage&, const QImage& after) {
            // The thumb stands near the right end: its edge's dark pixels are there.
            const QRect rightPart(scrollBar.right() - 40, scrollBar.top() + 2, 22,
                                  scrollBar.height() - 4);
            const QRect leftPart(scrollBar.left() + 18, scrollBar.top() + 2, 22,
                                 scrollBar.height() - 4);
            QVERIFY(countIn(after, rightPart, [](QColor c) { return c.lightness() < 150; }) >
                    countIn(after, leftPart, [](QColor c) { return c.lightness() < 150; }));
        });
    }

    void inputDuringARunTakesEffectAfterIt() {
        QFETCH(Input, input);
        QFETCH(Check, check);
        XSession x;
        QVERIFY2(launchWithASlowRun(x), qPrintable(x.error()));
        const std::optional<RunEnd> end = firstRunWith(x, input(x));
        QVERIFY2(end, "the run did not end");
        QVERIFY2(end->seconds > 2.5, qPrintable(QString::number(end->seconds)));
        const QImage after = whenIdle(x);
        QVERIFY2(!after.isNull(), "the held input was not applied");
        x.keep(after, QStringLiteral("held-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
        check(x, end->shot, after);
    }

    void aClickJustBeforeTheEndTakesEffect() {
        XSession x;
        QVERIFY2(launchWithASlowRun(x), qPrintable(x.error()));
        const std::optional<RunEnd> first = firstRunWith(x, {});
        QVERIFY2(first, "the first run did not end");
        const QImage firstEnd = whenIdle(x);
        QVERIFY2(x.xdotool(clickAt(x, startButton) + pause(first->seconds - 0.4) +
                           clickAt(x, op0z.center())),
                 qPrintable(x.error()));
        QVERIFY2(runStarted(x, firstEnd), "the second run did not start");
        const QImage after = whenIdle(x);
        QVERIFY2(!after.isNull(), "the second run did not end");
        QVERIFY(isSelected(after, op0z));
        QVERIFY(!isSelected(after, op8z));
        QVERIFY(corridorsAreStraight(nextRun(x)));
    }

    void textDroppedOnTheFrequencyDisplayDuringARunIsRefused() {
        XSession x;
        QVERIFY2(launchWithASlowRun(x), qPrintable(x.error()));
        // Another program's window at the screen's bottom left offers "17".
        QVERIFY2(x.startHelper(QStringLiteral(DRAG_SOURCE_BINARY), {QStringLiteral("17")}),
                 qPrintable(x.error()));
        std::optional<QString> source;
        QVERIFY(waitUntil(changeTimeoutMs,
                          [&] { return (source = shownWindow(x, "^drag source$")).has_value(); }));
        const int bottom = defaultScreen.height() - 80;
        QVERIFY2(x.xdotool({"windowmove", *source, "0", QString::number(bottom)}),
                 qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] { return x.shownArea(*source).value_or(QRect()).top() >= bottom; }),
                 "the drag source did not move to the screen's bottom");
        const QString from = QStringLiteral("60 %1").arg(defaultScreen.height() - 50);
        const auto dropWords = [&] {
            return QStringLiteral("mousemove %1 mousedown 1 sleep 0.2 mousemove_relative 10 0 "
                                  "sleep 0.2 mousemove %2 sleep 0.3 mousemove %3 sleep 0.3 "
                                  "mouseup 1")
                .arg(from, screenPoint(x, frequencyDisplay.center() + QPoint(0, 1)),
                     screenPoint(x, frequencyDisplay.center()))
                .split(' ');
        };
        const QImage before = x.shot();
        QVERIFY2(firstRunWith(x, pause(0.5) + dropWords()), "the run did not end");
        const QImage after = whenIdle(x);
        QVERIFY2(!after.isNull(), "the program did not become idle after the run");
        x.keep(after, QStringLiteral("drop-during-run"));
        QCOMPARE(after.copy(frequencyDisplay), before.copy(frequencyDisplay));
        // The run drew with the factor 1 to its end: the global chain and the Cornu spiral.
        QVERIFY(countIn(after, QRect(392, 304, 113, 19), isInk) > 20);

        // The same drop between runs goes into the box.
        QVERIFY2(x.xdotool(dropWords()), qPrintable(x.error()));
        // The box's cursor may blink: any shot with the dropped text will do.
        QImage afterIdleDrop;
        QVERIFY(waitUntil(changeTimeoutMs, [&] {
            afterIdleDrop = x.shot();
            return afterIdleDrop.copy(frequencyDisplay) != before.copy(frequencyDisplay);
        }));
        x.keep(afterIdleDrop, QStringLiteral("drop-between-runs"));
    }

    void escStopsARunAndTheNextRunIsComplete() {
        XSession x;
        QVERIFY2(launchWithASlowRun(x), qPrintable(x.error()));
        QVERIFY2(x.xdotool(clickAt(x, startButton) + pause(0.5) + QStringList{"key", "Escape"}),
                 qPrintable(x.error()));
        // Stopped: nothing more is drawn; what was drawn stays; no marker, no captions.
        const QImage later = stillAfterStop(x, drawing);
        QVERIFY2(!later.isNull(), "the run did not stop, or drew on after it stopped");
        x.keep(later, QStringLiteral("stopped"));
        QVERIFY(countIn(later, QRect(70, 150, 330, 100), isInk) > 50);
        QCOMPARE(countIn(later, dispersionChart,
                         [](QColor c) { return c.blue() > 150 && c.red() < 100; }),
                 0);
        QCOMPARE(countIn(later, globalVectorCaption, isInk), 0);

        const QImage complete = nextRun(x);
        QVERIFY2(!complete.isNull(), "the next run did not end");
        x.keep(complete, QStringLiteral("after-stop-next-run"));
        QVERIFY(countIn(complete, globalVectorCaption, isInk) > 20);
        // One blue marker, in the column of 8 kinks.
        const QRect column8(706, 60, 9, 190);
        QVERIFY(countIn(complete, column8, [](QColor c) { return c == QColor(0, 0, 255); }) > 0);
        QCOMPARE(countIn(complete, dispersionChart.adjusted(0, 0, -46, 0),
                         [](QColor c) { return c == QColor(0, 0, 255); }),
                 0);
    }

    void pauseHoldsThePictureAndTheRunEndsAsIfUnpaused() {
        // The same first run without a pause, for its picture and its length.
        QImage unpaused;
        double unpausedSeconds = 0;
        {
            XSession x;
            QVERIFY2(launchWithASlowRun(x), qPrintable(x.error()));
            const std::optional<RunEnd> end = firstRunWith(x, {});
            QVERIFY2(end, "the unpaused run did not end");
            unpausedSeconds = end->seconds;
            unpaused = whenIdle(x);
        }
        XSession x;
        QVERIFY2(launchWithASlowRun(x), qPrintable(x.error()));
        QElapsedTimer timer;
        timer.start();
        QVERIFY2(x.xdotool(clickAt(x, startButton) + pause(0.6) + QStringList{"key", "p"}),
                 qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return titleSaysPaused(x); }),
                 "P did not pause the run");
        // The drawing once the pause notice is painted over it.
        const QImage pausedFirst = whenStill(x, drawing);
        QVERIFY2(!pausedFirst.isNull(), "the paused drawing did not hold still");
        // A fixed wait, to show that nothing more happens during the pause; it also makes the
        // paused run longer by 3 s.
        QTest::qWait(3000);
        const QImage pausedLater = x.shot();
        QCOMPARE(pausedLater.copy(drawing), pausedFirst.copy(drawing));
        x.keep(pausedLater, QStringLiteral("paused"));
        x.xdotool({"key", "p"});
        QVERIFY(waitUntil(runTimeoutMs,
                          [&] { return countIn(x.shot(), globalVectorCaption, isInk) > 20; }));
        const double pausedSeconds = timer.elapsed() / 1000.0;
        const QImage done = whenIdle(x);
        QVERIFY(!titleSaysPaused(x));
        QCOMPARE(done.copy(drawing), unpaused.copy(drawing));
        // The run is longer by the pause of over 3 s: its delays did not count the pause. The
        // two runs are timed in two programs, a second apart, so the margin allows for a load
        // that slows one of them.
        const double longer = pausedSeconds - unpausedSeconds;
        QVERIFY2(longer > 1.5, qPrintable(QString::number(longer)));
    }
};

QTEST_GUILESS_MAIN(RunControlEndToEnd)
#include "test_runControl.moc"
