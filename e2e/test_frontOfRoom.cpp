// SPDX-License-Identifier: GPL-3.0-or-later

// Teaching from the front of the room, in the real window: the dispersion chart read against
// its labelled lines agrees with the marker's tooltip; the captions take no focus, typing or
// paste and their right button opens the lesson menu; Return and Enter press the focused
// button; runs stopped with Esc get no number; the start-up prompt is spelt right.
#include "XSession.h"
#include "app/classicLook.h"
#include "screenChecks.h"
#include "shownText.h"
#include "support/chartReading.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>
#include <QToolTip>

namespace {

constexpr QSize screenSize(1280, 800);
constexpr int runTimeoutMs = 60000;

const QPoint startButton(672, 24);
const QRect konecButton(712, 8, 65, 33);
const QRect op0z(192, 32, 33, 17);
const QRect prompt(112, 216, 369, 41);
// The captions, and a blank stretch of the drawing.
const QRect captionAreas[] = {
    {432, 0, 161, 25}, {592, 48, 81, 22}, globalVectorCaption, {392, 304, 129, 19}};
const QPoint blankDrawing(600, 450);
// The thumb at the slowdown's left end, and how far to drag it for a run of a few seconds.
const QPoint thumbAtStart(470, 32);
constexpr int slowdownDrag = 4;

QString point(XSession& x, QPoint clientPoint) {
    const QPoint p = x.onScreen(clientPoint);
    return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
}

bool moveTo(XSession& x, QPoint clientPoint) {
    return x.xdotool(QStringLiteral("mousemove --sync %1").arg(point(x, clientPoint)).split(' '));
}

// The program as a Czech classroom runs it: numbers with a decimal comma.
bool launch(XSession& x) {
    x.setProgramVariable(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
    x.setProgramVariable(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
    return x.startServer(screenSize) && x.startWindowManager() && x.launchProgram(true);
}

bool runEnded(XSession& x) {
    return waitUntil(runTimeoutMs,
                     [&] { return countIn(x.shot(), globalVectorCaption, isInk) > 20; });
}

// The smallest rectangle holding every pixel that differs between two shots.
QRect changedArea(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

// Waits until the whole client area has held still for stillMs; returns the shot.
QImage waitForStill(XSession& x, int stillMs = 800) {
    QImage last = x.shot();
    QElapsedTimer still;
    still.start();
    waitUntil(runTimeoutMs, [&] {
        const QImage now = x.shot();
        if (now != last) {
            last = now;
            still.restart();
        }
        return still.elapsed() >= stillMs;
    });
    return last;
}

// The tooltip shown when the pointer comes to rest at where: the part of the screen it covers,
// or a null image.
QImage tooltipAt(XSession& x, QPoint where, const QString& name) {
    if (!moveTo(x, QPoint(5, 600)))
        return {};
    const QImage before = waitForStill(x, 600);
    if (!moveTo(x, where))
        return {};
    const QImage tip = waitForChange(x, before, QRect(where - QPoint(40, 40), QSize(480, 160)));
    x.keep(tip, name);
    const QRect shown = changedArea(before, tip);
    return shown.width() > 40 ? tip.copy(shown) : QImage();
}

// The font the program writes its tooltips in.
QFont tipFont() {
    return QToolTip::font();
}

QString ratioText(int hundredths) {
    QLocale czech(QLocale::Czech, QLocale::Czechia);
    return czech.toString(hundredths / 100.0, 'g', 3);
}

// The ratio a marker's tooltip names, read among every ratio from 1 to 4: the tooltip of the
// first run, with 8 kinks and 100 paths in blue light, says "…, poměr 2,93".
std::optional<double> tooltipRatio(const QImage& tip) {
    const QString line = QStringLiteral("Běh 1: 8 zlomů, 100 tras, modré světlo, poměr ");
    const auto where = shownText::bestMatch(tip, {line + QStringLiteral("2")}, tipFont());
    if (!where)
        return std::nullopt;
    QStringList candidates;
    for (int hundredths = 100; hundredths < 400; ++hundredths)
        candidates << line + ratioText(hundredths);
    const auto match = shownText::bestMatch(tip, candidates, tipFont(),
                                            QRect(where->at - QPoint(1, 1), QSize(3, 3)));
    if (!match || match->mismatches >= match->runnerUp)
        return std::nullopt;
    qInfo("the tooltip reads \"%s\" (off by %d, the next best by %d)",
          qPrintable(candidates[match->index]), match->mismatches, match->runnerUp);
    return (100 + match->index) / 100.0;
}

} // namespace

class FrontOfRoomEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { applyClassicLook(); }

    // The default run's blue marker (8 kinks), read against the lines labelled 1 and 3 as a
    // class reads it, has the ratio its tooltip names. The grid has lines at 1, 1.5, 2, 2.5 and
    // 3, and each label's digit sits on its line.
    void theChartReadsAsTheMarkersTooltipSays() {
        XSession x;
        QVERIFY2(launch(x), qPrintable(x.error()));
        QVERIFY2(x.click(startButton), qPrintable(x.error()));
        QVERIFY2(runEnded(x), "the run did not end within a minute");
        const QImage shot = waitForStill(x);
        x.keep(shot, QStringLiteral("chart"));
        const chart::Reading reading = chart::read(shot, 8);
        QCOMPARE(reading.lines, (std::vector<int>{70, 112, 155, 197, 240}));
        QCOMPARE(reading.labelledLines, (std::vector<int>{70, 155, 240}));
        for (std::size_t i = 0; i < reading.labels.size(); ++i)
            QVERIFY2(std::abs(reading.labels[i] - (reading.labelledLines[i] + 0.5)) <= 1,
                     qPrintable(QString::number(reading.labels[i])));
        QVERIFY(reading.ratio);

        const std::vector<double> marker =
            chart::inkMiddles(shot, chart::markerColumn(8), chart::isMarkerBlue);
        QCOMPARE(marker.size(), size_t(1));
        const QImage tip = tooltipAt(x, QPoint(710, static_cast<int>(marker.front())),
                                     QStringLiteral("chart-marker-tip"));
        QVERIFY2(!tip.isNull(), "no tooltip on the marker");
        const std::optional<double> told = tooltipRatio(tip);
        QVERIFY2(told, "the tooltip names no ratio");
        QVERIFY2(std::abs(*reading.ratio - *told) <= 0.02,
                 qPrintable(QStringLiteral("read %1, told %2").arg(*reading.ratio).arg(*told)));
    }

    // After a run every caption shows. Tab with a letter typed at each stop goes twice round the
    // controls: the letters reach the frequency box, no caption. A right click on a caption
    // opens the lesson menu, the same menu as on the blank drawing.
    void captionsTakeNoFocusNoTypingAndOpenTheLessonMenu() {
        XSession x;
        QVERIFY2(launch(x), qPrintable(x.error()));
        QVERIFY2(x.click(startButton), qPrintable(x.error()));
        QVERIFY2(runEnded(x), "the run did not end within a minute");
        const QImage before = waitForStill(x);
        QStringList tabbing{QStringLiteral("key")};
        for (int i = 0; i < 30; ++i)
            tabbing << QStringLiteral("Tab") << QStringLiteral("x");
        QVERIFY2(x.xdotool(tabbing), qPrintable(x.error()));
        const QImage typed = waitForStill(x);
        x.keep(typed, QStringLiteral("captions-after-typing"));
        for (const QRect& caption : captionAreas)
            QVERIFY2(
                typed.copy(caption) == before.copy(caption),
                qPrintable(
                    QStringLiteral("caption at %1,%2 changed").arg(caption.x()).arg(caption.y())));
        QVERIFY(typed.copy(frequencyDisplay) != before.copy(frequencyDisplay));

        QVERIFY2(moveTo(x, blankDrawing) && x.xdotool({"click", "3"}), qPrintable(x.error()));
        const QImage onDrawing = waitForChange(x, typed, typed.rect());
        const QRect menu = changedArea(typed, onDrawing);
        const QImage lessonMenu = onDrawing.copy(menu);
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY(waitUntil(changeTimeoutMs, [&] { return x.shot() == typed; }));
        for (const QRect& caption : captionAreas) {
            const QPoint at = caption.center();
            QVERIFY2(moveTo(x, at) && x.xdotool({"click", "3"}), qPrintable(x.error()));
            const QImage open = waitForChange(x, typed, typed.rect());
            x.keep(open, QStringLiteral("menu-on-caption-%1-%2").arg(at.x()).arg(at.y()));
            const QRect opened = changedArea(typed, open);
            QCOMPARE(opened.size(), menu.size());
            QVERIFY(open.copy(opened) == lessonMenu);
            QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
            QVERIFY(waitUntil(changeTimeoutMs, [&] { return x.shot() == typed; }));
        }
    }

    // Start has the focus at start-up: Return runs it, and so does the keypad's Enter, and the
    // button looks the same throughout. Konec, given the focus with a press released away from
    // it, ends the program on Return.
    void returnAndEnterPressTheFocusedButton() {
        XSession x;
        QVERIFY2(launch(x), qPrintable(x.error()));
        const QRect start(640, 8, 65, 32);
        const QImage idle = x.shot();
        QVERIFY2(x.key(QStringLiteral("Return")), qPrintable(x.error()));
        QVERIFY2(runEnded(x), "Return started no run");
        const QImage first = waitForStill(x);
        x.keep(first, QStringLiteral("after-return"));
        QVERIFY(first.copy(start) == idle.copy(start));
        const chart::Reading afterOne = chart::read(first, 8);
        QVERIFY(afterOne.ratio);

        QVERIFY2(x.key(QStringLiteral("KP_Enter")), qPrintable(x.error()));
        // The next run clears and redraws the corridors.
        const QRect corridors(70, 150, 330, 100);
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] { return x.shot().copy(corridors) != first.copy(corridors); }),
                 "Enter started no second run");
        // The captions show from the first run on: the second has ended when all holds still.
        const QImage second = waitForStill(x);
        x.keep(second, QStringLiteral("after-enter"));
        QVERIFY(second.copy(start) == idle.copy(start));

        const QPoint konec = konecButton.center();
        QVERIFY2(x.xdotool(QStringLiteral("mousemove --sync %1 mousedown 1 mousemove --sync %2 "
                                          "mouseup 1")
                               .arg(point(x, konec), point(x, blankDrawing))
                               .split(' ')),
                 qPrintable(x.error()));
        // A fixed wait, only to show that nothing more happens: the press alone ends nothing.
        QVERIFY2(!x.waitForExit(500), "the press away from Konec ended the program");
        QVERIFY2(x.key(QStringLiteral("Return")), qPrintable(x.error()));
        QCOMPARE(x.waitForExit(changeTimeoutMs), std::optional<int>(0));
    }

    // Two runs stopped with Esc, then a finished one: its marker's tooltip says "Běh 1".
    void runsStoppedWithEscGetNoNumber() {
        XSession x;
        QVERIFY2(launch(x), qPrintable(x.error()));
        QVERIFY2(x.xdotool(QStringLiteral("mousemove %1 mousedown 1 sleep 0.1 mousemove %2 sleep "
                                          "0.1 mouseup 1")
                               .arg(point(x, thumbAtStart),
                                    point(x, thumbAtStart + QPoint(slowdownDrag, 0)))
                               .split(' ')),
                 qPrintable(x.error()));
        for (int stopped = 0; stopped < 2; ++stopped) {
            // Away from Start first, so that the click on it is a move and a click.
            QVERIFY2(moveTo(x, blankDrawing), qPrintable(x.error()));
            const QImage idle = waitForStill(x, 500);
            QVERIFY2(x.click(startButton), qPrintable(x.error()));
            QVERIFY2(waitUntil(changeTimeoutMs,
                               [&] {
                                   return x.shot().copy(QRect(70, 150, 330, 100)) !=
                                          idle.copy(QRect(70, 150, 330, 100));
                               }),
                     "no run started");
            QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
            const QImage stoppedShot = waitForStill(x, 800);
            QCOMPARE(countIn(stoppedShot, globalVectorCaption, isInk), 0);
        }
        // No kinks: the marker lies at the foot of the chart's axis, ratio 1.
        QVERIFY2(x.click(op0z.center()) && x.click(startButton), qPrintable(x.error()));
        QVERIFY2(runEnded(x), "the run did not end within a minute");
        waitForStill(x);
        const QImage tip = tooltipAt(x, QPoint(550, 240), QStringLiteral("first-finished-run-tip"));
        QVERIFY2(!tip.isNull(), "no tooltip on the marker");
        QStringList runs;
        for (int run = 1; run <= 3; ++run)
            runs << QStringLiteral("Běh %1: 0 zlomů, 100 tras, modré světlo, poměr 1").arg(run);
        const auto run = shownText::bestMatch(tip, runs, tipFont());
        QVERIFY(run);
        QVERIFY2(run->index == 0 && run->mismatches < run->runnerUp,
                 qPrintable(QStringLiteral("read Běh %1 (off by %2, the next best by %3)")
                                .arg(run->index + 1)
                                .arg(run->mismatches)
                                .arg(run->runnerUp)));
    }

    // The start-up screen's largest text reads "Klepněte na tlačítko Start".
    void thePromptIsSpeltRight() {
        XSession x;
        QVERIFY2(launch(x), qPrintable(x.error()));
        const QImage startUp = x.shot();
        x.keep(startUp, QStringLiteral("prompt"));
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(24);
        font.setBold(true);
        const auto shown = shownText::bestMatch(startUp.copy(prompt),
                                                {QStringLiteral("Klepněte na tlačítko Start"),
                                                 QStringLiteral("Klepněte na tlačitko Start")},
                                                font);
        QVERIFY(shown);
        QVERIFY2(shown->index == 0 && shown->mismatches < shown->runnerUp,
                 qPrintable(QStringLiteral("candidate %1, off by %2, the next best by %3")
                                .arg(shown->index)
                                .arg(shown->mismatches)
                                .arg(shown->runnerUp)));
    }

    // Twenty quick runs with no kinks land on one marker: its tooltip names the latest 15 and
    // counts the 5 before them, "… a dalších 5 běhů" (the fewest runs that give that line).
    void aTooltipNamesTheLatestRunsAndCountsTheRest() {
        XSession x;
        QVERIFY2(launch(x), qPrintable(x.error()));
        const QRect onePath(24, 32, 33, 13);
        QVERIFY2(x.click(op0z.center()) && x.click(onePath.center()), qPrintable(x.error()));
        // A quick run ends before a screenshot could see it. Tab, held during the run and applied
        // after it, moves the focus away from the option "1" and Shift+Tab back: the run has
        // ended when the focus has moved.
        const QRect options(16, 16, 305, 73);
        QImage idle = waitForStill(x, 500);
        const QImage onOption = idle.copy(options);
        QImage away;
        constexpr int runs = 20;
        for (int run = 1; run <= runs; ++run) {
            const bool tab = run % 2 == 1;
            QVERIFY2(x.xdotool({QStringLiteral("key"), QStringLiteral("Next"),
                                tab ? QStringLiteral("Tab") : QStringLiteral("shift+Tab")}),
                     qPrintable(x.error()));
            const QImage before = idle.copy(options);
            idle = waitForChange(x, idle, options);
            const QImage now = idle.copy(options);
            QVERIFY2(now != before, qPrintable(QStringLiteral("run %1 did not end").arg(run)));
            if (away.isNull())
                away = now;
            QVERIFY2(now == (tab ? away : onOption),
                     qPrintable(QStringLiteral("the focus went astray after run %1").arg(run)));
        }
        const QImage tip = tooltipAt(x, QPoint(550, 240), QStringLiteral("tooltip-of-20-runs"));
        QVERIFY2(!tip.isNull(), "no tooltip on the marker");
        // Its lines of text: runs of pixel rows with ink inside the frame, an accent a pixel or
        // two above its letter counted with it. 16: the count and the latest 15 runs.
        std::vector<QRect> lines;
        const QRect inside = tip.rect().adjusted(2, 2, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (countIn(tip, QRect(inside.left(), y, inside.width(), 1), isInk) == 0)
                continue;
            if (!lines.empty() && lines.back().bottom() >= y - 3)
                lines.back().setBottom(y);
            else
                lines.emplace_back(0, y, tip.width(), 1);
        }
        QCOMPARE(lines.size(), size_t(16));
        // Read the first line among the counts, and the last among the runs.
        const auto lineRead = [&](const QRect& band, const QString& pattern) -> int {
            const QImage line = tip.copy(band);
            const auto where = shownText::bestMatch(line, {pattern.arg(runs)}, tipFont());
            if (!where)
                return 0;
            QStringList candidates;
            for (int n = 1; n <= runs + 5; ++n)
                candidates << pattern.arg(n);
            const auto match = shownText::bestMatch(line, candidates, tipFont(),
                                                    QRect(where->at - QPoint(1, 1), QSize(3, 3)));
            if (!match || match->mismatches >= match->runnerUp)
                return 0;
            qInfo("the tooltip reads \"%s\" (off by %d, the next best by %d)",
                  qPrintable(candidates[match->index]), match->mismatches, match->runnerUp);
            return match->index + 1;
        };
        const QRect firstLine = lines.front().adjusted(0, -4, 0, 4);
        const QRect lastLine = lines.back().adjusted(0, -4, 0, 4);
        QCOMPARE(lineRead(firstLine, QStringLiteral("… a dalších %1 běhů")), runs - 15);
        QCOMPARE(
            lineRead(lastLine, QStringLiteral("Běh %1: 0 zlomů, 1 trasa, modré světlo, poměr 1")),
            runs);
    }
};

int main(int argc, char* argv[]) {
    // This process draws the texts it looks for; the program runs on its own X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    FrontOfRoomEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_frontOfRoom.moc"
