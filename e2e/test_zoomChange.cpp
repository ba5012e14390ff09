// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom changed in the middle of a lesson, in a real X window under openbox: the program hands
// the lesson over to a copy of itself at the new zoom, whose window shows exactly what a program
// started at that zoom shows after the same runs; F11 takes the window in and out of full screen;
// a step that does not fit the screen is refused with a notice.
#include "XSession.h"
#include "userActions.h"
#include "waits.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// A zoom change takes a start and a rebuild of the lesson: well under a second on a quiet
// machine, several on a loaded one.
constexpr int handOverTimeoutMs = 60000;

// A run started with PageDown, as a remote starts it, to its end: the shot then.
QImage pageDownRun(XSession& x) {
    if (!x.key(QStringLiteral("Next")))
        return {};
    // The run has begun once the program says it is busy, or it has already ended.
    waitUntil(changeTimeoutMs, [&] {
        const auto state = x.programState();
        return state && state->value(0) == QStringLiteral("busy");
    });
    return whenIdle(x);
}

// The lesson of every comparison: runs started with PageDown, each to its end.
bool playLesson(XSession& x, int runs) {
    for (int i = 0; i < runs; ++i)
        if (pageDownRun(x).isNull())
            return false;
    return true;
}

// What a program started at factor on screen shows after the lesson's runs.
QImage startedAt(const QString& factor, QSize screen, int runs) {
    XSession fresh;
    if (!fresh.startMaximised({QStringLiteral("--zoom"), factor}, screen) ||
        !playLesson(fresh, runs))
        return {};
    return whenIdle(fresh);
}

// A zoom key typed: the program hands over to a new one, whose window is then followed.
bool zoomKey(XSession& x, const QString& key) {
    return x.key(key) && x.followHandOver(handOverTimeoutMs);
}

// "Přizpůsobit obrazovce" chosen from the keyboard: "Zvětšení" is the lesson menu's sixth entry
// from its end ("O programu", "Nápověda", the lesson file's three), and its last entries are
// "Celá obrazovka", then "Přizpůsobit obrazovce" above it.
bool fitFromTheMenu(XSession& x) {
    // Each key but the last shows: the menu opens, the highlight moves, the submenu opens; the
    // next key waits for it, as the menu takes keys only once it is open.
    for (const char* key : {"Menu", "Up", "Up", "Up", "Up", "Up", "Up", "Right", "Up", "Up"}) {
        const QImage before = x.shot();
        if (!x.key(QString::fromLatin1(key)) || afterChange(x, before, before.rect()).isNull())
            return false;
    }
    return x.key(QStringLiteral("Return")) && x.followHandOver(handOverTimeoutMs);
}

} // namespace

class ZoomChangeTest : public QObject {
    Q_OBJECT

  private slots:
    void aZoomChangeShowsWhatAStartAtThatZoomShows_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("fit");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QStringLiteral("2");
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << QStringLiteral("4");
    }

    // 1 → 2 → 1.5 → fit → 1, each compared pixel for pixel with a program started at that zoom
    // after the same runs; then the next run, against the same next run without any change.
    void aZoomChangeShowsWhatAStartAtThatZoomShows() {
        QFETCH(QSize, screen);
        QFETCH(QString, fit);
        constexpr int runs = 2;
        XSession x;
        QVERIFY2(x.startMaximised({}, screen), qPrintable(x.error()));
        QVERIFY2(playLesson(x, runs), "the lesson's runs did not end");

        struct Step {
            QString zoom;
            std::function<bool()> change;
        };
        const std::vector<Step> steps{
            {QStringLiteral("2"),
             [&] {
                 for (int i = 0; i < 4; ++i)
                     if (!zoomKey(x, QStringLiteral("ctrl+plus")))
                         return false;
                 return true;
             }},
            {QStringLiteral("1.5"),
             [&] {
                 return zoomKey(x, QStringLiteral("ctrl+minus")) &&
                        zoomKey(x, QStringLiteral("ctrl+minus"));
             }},
            {fit, [&] { return fitFromTheMenu(x); }},
            {QStringLiteral("1"), [&] { return zoomKey(x, QStringLiteral("ctrl+0")); }},
        };
        for (const Step& step : steps) {
            QVERIFY2(step.change(),
                     qPrintable(QStringLiteral("to zoom %1: %2").arg(step.zoom, x.error())));
            const QImage changed = whenIdle(x);
            QVERIFY(!changed.isNull());
            x.keep(changed, QStringLiteral("zoom-change-%1-%2").arg(screen.width()).arg(step.zoom));
            const QImage started = startedAt(step.zoom, screen, runs);
            QVERIFY2(!started.isNull(), qPrintable(step.zoom));
            x.keep(started,
                   QStringLiteral("zoom-started-%1-%2").arg(screen.width()).arg(step.zoom));
            QCOMPARE(changed.size(), started.size());
            // Qt paints whole pixels of the program's: at zoom 4 a client area of 2141 device
            // rows gets 535 of them, and its last device row is left as the X server had it (black
            // in a fresh start, the old window's grey after a change). Compared are the rows Qt
            // paints.
            const int painted =
                int(std::floor(changed.height() / step.zoom.toDouble()) * step.zoom.toDouble());
            QVERIFY2(
                changed.copy(0, 0, changed.width(), painted) ==
                    started.copy(0, 0, started.width(), painted),
                qPrintable(QStringLiteral("zoom %1 differs from a start at it").arg(step.zoom)));
        }
        // The random source carried across four hand-overs: the next run is the one a program
        // that never changed its zoom draws next.
        const QImage next = pageDownRun(x);
        QVERIFY(!next.isNull());
        QCOMPARE(next, startedAt(QStringLiteral("1"), screen, runs + 1));
    }

    // At most one screenshot taken during a change shows neither the old window nor the new one
    // whole; the focus is where it was.
    void aChangeShowsAtMostOneUnfinishedFrame() {
        XSession x;
        QVERIFY2(x.startMaximised({}, QSize(1920, 1080)), qPrintable(x.error()));
        QVERIFY(playLesson(x, 1));
        // The focus moved off Start: the new window has it where the old one had it.
        QVERIFY(x.key(QStringLiteral("Tab")));
        const auto focusOf = [&] {
            const auto state = x.programState();
            return state ? state->filter(QStringLiteral("focus ")).join(';') : QString();
        };
        const QString focus = focusOf();
        QVERIFY2(!focus.isEmpty() && !focus.startsWith(QStringLiteral("focus cmdStart")),
                 qPrintable(focus));
        QVERIFY(!whenIdle(x).isNull());
        const QImage before = x.screenShot();
        QVERIFY2(x.key(QStringLiteral("ctrl+plus")), qPrintable(x.error()));
        std::vector<QImage> frames;
        // Until the old program has ended and the screen holds still.
        waitUntil(handOverTimeoutMs, [&] {
            frames.push_back(x.screenShot());
            const size_t n = frames.size();
            return x.programId() == 0 && n >= 3 && frames[n - 1] == frames[n - 2] &&
                   frames[n - 1] != before;
        });
        QVERIFY2(x.followHandOver(handOverTimeoutMs), qPrintable(x.error()));
        QVERIFY(!whenIdle(x).isNull());
        QCOMPARE(focusOf(), focus);
        const QImage after = x.screenShot();
        int unfinished = 0;
        for (const QImage& frame : frames)
            if (frame != before && frame != after) {
                x.keep(frame, QStringLiteral("zoom-change-frame-%1").arg(unfinished));
                ++unfinished;
            }
        QVERIFY2(
            unfinished <= 1,
            qPrintable(
                QStringLiteral("%1 unfinished frames of %2").arg(unfinished).arg(frames.size())));
    }

    // F11 takes the window to the whole screen without a title bar and back; Esc leaves full
    // screen between runs, and during a run only stops the run.
    void f11GoesFullScreenAndBack() {
        const QSize screen(1920, 1080);
        XSession x;
        QVERIFY2(x.startMaximised({}, screen), qPrintable(x.error()));
        const QRect maximised = x.clientArea();
        QVERIFY(maximised.top() > 0); // below the title bar
        const auto area = [&] { return x.shownArea(x.windowId()); };
        QVERIFY2(x.key(QStringLiteral("F11")), qPrintable(x.error()));
        QVERIFY(waitUntil(changeTimeoutMs, [&] { return area() == QRect(QPoint(0, 0), screen); }));
        // A slow run: Esc stops it, and the window stays full screen.
        QVERIFY(slowDown(x));
        QVERIFY(x.key(QStringLiteral("Next")));
        QVERIFY(waitUntil(changeTimeoutMs, [&] {
            const auto state = x.programState();
            return state && state->value(0) == QStringLiteral("busy");
        }));
        QVERIFY(x.key(QStringLiteral("Escape")));
        QVERIFY(!whenIdle(x).isNull());
        QCOMPARE(area(), QRect(QPoint(0, 0), screen));
        // Between runs Esc leaves full screen, and F11 comes back to it and leaves it.
        QVERIFY(x.key(QStringLiteral("Escape")));
        QVERIFY(waitUntil(changeTimeoutMs, [&] { return area() == maximised; }));
        QVERIFY(x.key(QStringLiteral("F11")));
        QVERIFY(waitUntil(changeTimeoutMs, [&] { return area() == QRect(QPoint(0, 0), screen); }));
        QVERIFY(x.key(QStringLiteral("F11")));
        QVERIFY(waitUntil(changeTimeoutMs, [&] { return area() == maximised; }));
    }

    // Ctrl+Plus during a paused run is refused with the notice and forgotten; during a drawing
    // run it waits for the run's end and then changes the zoom.
    void aChangeWaitsForTheRunAndIsRefusedDuringAPause() {
        XSession x;
        QVERIFY2(x.startMaximised({}, QSize(1920, 1080)), qPrintable(x.error()));
        const qint64 program = x.programId();
        const auto busy = [&] {
            const auto state = x.programState();
            return state && state->value(0) == QStringLiteral("busy");
        };
        QVERIFY(slowDown(x));
        QVERIFY(x.key(QStringLiteral("Next")));
        QVERIFY(waitUntil(changeTimeoutMs, busy));
        QVERIFY(x.key(QStringLiteral("p")));
        QVERIFY(x.key(QStringLiteral("ctrl+plus")));
        QVERIFY2(whenShown(x, QStringLiteral("^Zvětšení$")), "no notice during the pause");
        x.keep(x.screenShot(), QStringLiteral("zoom-refused-in-a-pause"));
        // The notice closed, the run goes on and ends; the program stays.
        QVERIFY(x.key(QStringLiteral("Return")));
        QVERIFY(waitUntil(changeTimeoutMs,
                          [&] { return !shownWindow(x, QStringLiteral("^Zvětšení$")); }));
        QVERIFY(x.key(QStringLiteral("p")));
        QVERIFY(!whenIdle(x).isNull());
        QCOMPARE(x.programId(), program);

        // During a drawing run the key waits; at the run's end the zoom changes.
        QVERIFY(x.key(QStringLiteral("Next")));
        QVERIFY(waitUntil(changeTimeoutMs, busy));
        QVERIFY(x.key(QStringLiteral("ctrl+plus")));
        QVERIFY(busy());
        QCOMPARE(x.programId(), program);
        QVERIFY2(x.followHandOver(runTimeoutMs + handOverTimeoutMs), qPrintable(x.error()));
        QVERIFY(!whenIdle(x).isNull());
    }

    // The zoom chosen in the window is the next start's, unless --zoom says otherwise.
    void theNextStartTakesTheZoomChosenUnlessTheCommandLineSaysOtherwise() {
        const QSize screen(1920, 1080);
        XSession x;
        QVERIFY2(x.startMaximised({}, screen), qPrintable(x.error()));
        const QImage atOne = whenIdle(x);
        QVERIFY(!atOne.isNull());
        QVERIFY2(zoomKey(x, QStringLiteral("ctrl+plus")), qPrintable(x.error()));
        const QImage changed = whenIdle(x);
        QVERIFY(!changed.isNull() && changed != atOne);

        QVERIFY2(x.launchProgram(true), qPrintable(x.error()));
        QCOMPARE(whenIdle(x), changed);
        QVERIFY2(x.launchProgram(true, {QStringLiteral("--zoom"), QStringLiteral("1")}),
                 qPrintable(x.error()));
        QCOMPARE(whenIdle(x), atOne);
    }

    // On 1280 x 800 the drawing fits at 1.5 and not at 1.75: Ctrl+Plus there is refused with the
    // notice, and the program stays.
    void aStepThatDoesNotFitIsRefusedWithTheNotice() {
        XSession x;
        QVERIFY2(
            x.startMaximised({QStringLiteral("--zoom"), QStringLiteral("1.5")}, QSize(1280, 800)),
            qPrintable(x.error()));
        const qint64 program = x.programId();
        QVERIFY(x.key(QStringLiteral("ctrl+plus")));
        const auto notice = whenShown(x, QStringLiteral("^Zvětšení$"));
        QVERIFY2(notice, "no notice");
        x.keep(x.screenShot(), QStringLiteral("zoom-refused"));
        QCOMPARE(x.programId(), program);
    }
};

QTEST_GUILESS_MAIN(ZoomChangeTest)
#include "test_zoomChange.moc"
