// SPDX-License-Identifier: GPL-3.0-or-later

// Teaching from the front of the room, in the real window: the dispersion chart read against
// its labelled lines agrees with the marker's tooltip; the captions take no focus, typing or
// paste and their right button opens the lesson menu; Return and Enter press the focused
// button; runs stopped with Esc get no number; the start-up prompt is spelt right; a frequency
// text that is no number shows red and a late P misses the box; the frame captions and the
// chart's grid lines are whole at every zoom.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "shownText.h"
#include "startup/classicLook.h"
#include "support/chartReading.h"
#include "userActions.h"
#include "waits.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <QToolTip>

namespace {

// The captions, and a blank stretch of the drawing.
const QRect captionAreas[] = {
    {432, 0, 161, 25}, {592, 47, 81, 22}, globalVectorCaption, {392, 304, 129, 19}};

// The program as a Czech classroom runs it: numbers with a decimal comma.
bool launch(XSession& x) {
    x.setProgramVariable(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
    x.setProgramVariable(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
    return x.startMaximised();
}

// The font the program writes its tooltips in.
QFont tipFont() {
    return QToolTip::font();
}

QString ratioText(int hundredths) {
    QLocale czech(QLocale::Czech, QLocale::Czechia);
    return czech.toString(hundredths / 100.0, 'g', 3);
}

// A run's ratio and its relative probability, 1 / ratio², as a tooltip ends its run's line.
QString ratioAndProbability(int hundredths) {
    QLocale czech(QLocale::Czech, QLocale::Czechia);
    const double ratio = hundredths / 100.0;
    return ratioText(hundredths) + QStringLiteral(", relativní pravděpodobnost ") +
           czech.toString(1 / (ratio * ratio), 'f', 2);
}

// The ratio a marker's tooltip names, read among every ratio from 1 to 4: the tooltip of the
// first run, with 8 kinks and 100 paths in blue light, says "…, poměr 2,93, relativní
// pravděpodobnost 0,12".
std::optional<double> tooltipRatio(const QImage& tip) {
    const QString line = QStringLiteral("Běh 1: 8 zlomů, 100 tras, modré světlo, poměr ");
    const auto where = shownText::bestMatch(tip, {line + QStringLiteral("2")}, tipFont());
    if (!where)
        return std::nullopt;
    QStringList candidates;
    for (int hundredths = 100; hundredths < 400; ++hundredths)
        candidates << line + ratioAndProbability(hundredths);
    const auto match = shownText::bestMatch(tip, candidates, tipFont(),
                                            QRect(where->at - QPoint(1, 1), QSize(3, 3)));
    if (!match || match->mismatches >= match->runnerUp)
        return std::nullopt;
    qInfo("the tooltip reads \"%s\" (off by %d, the next best by %d)",
          qPrintable(candidates[match->index]), match->mismatches, match->runnerUp);
    return (100 + match->index) / 100.0;
}

// The program's state line that starts with prefix, if it wrote one.
QString stateLine(XSession& x, const QString& prefix) {
    const auto state = x.programState();
    if (!state)
        return QStringLiteral("(no state)");
    for (const QString& line : *state)
        if (line.startsWith(prefix))
            return line;
    return {};
}

bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// The runs of consecutive rows in rows, as (first row, count).
std::vector<std::pair<int, int>> bands(const std::vector<int>& rows) {
    std::vector<std::pair<int, int>> found;
    for (const int row : rows) {
        if (!found.empty() && found.back().first + found.back().second == row)
            ++found.back().second;
        else
            found.emplace_back(row, 1);
    }
    return found;
}

// The frame "Počet zlomů trasy": where it stands, and its caption's font at zoom 1.
const QRect kinksFrame(184, 16, 137, 73);
QFont frameCaptionFont(double factor) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    // 12 points at the program's 96 dots an inch, zoomed.
    font.setPixelSize(int(std::lround(16 * factor)));
    return font;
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
        const QImage shot = runToTheEnd(x);
        QVERIFY2(!shot.isNull(), "the run did not end");
        x.keep(shot, QStringLiteral("chart"));
        const chart::Reading reading = chart::read(shot, 8);
        QCOMPARE(chart::gridFault(reading), QString());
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
        const QImage before = runToTheEnd(x);
        QVERIFY2(!before.isNull(), "the run did not end");
        QStringList tabbing{QStringLiteral("key")};
        for (int i = 0; i < 30; ++i)
            tabbing << QStringLiteral("Tab") << QStringLiteral("x");
        QVERIFY2(x.xdotool(tabbing), qPrintable(x.error()));
        const QImage typed = whenIdle(x);
        x.keep(typed, QStringLiteral("captions-after-typing"));
        for (const QRect& caption : captionAreas)
            QVERIFY2(
                typed.copy(caption) == before.copy(caption),
                qPrintable(
                    QStringLiteral("caption at %1,%2 changed").arg(caption.x()).arg(caption.y())));
        QVERIFY(typed.copy(frequencyDisplay) != before.copy(frequencyDisplay));

        QVERIFY2(rightClick(x, blankDrawing), qPrintable(x.error()));
        const QImage onDrawing = afterChange(x, typed, typed.rect());
        QVERIFY2(!onDrawing.isNull(), "no menu on the drawing");
        const QRect menu = changedArea(typed, onDrawing);
        const QImage lessonMenu = onDrawing.copy(menu);
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY(waitUntil(changeTimeoutMs, [&] { return x.shot() == typed; }));
        for (const QRect& caption : captionAreas) {
            const QPoint at = caption.center();
            QVERIFY2(rightClick(x, at), qPrintable(x.error()));
            const QImage open = afterChange(x, typed, typed.rect());
            QVERIFY2(!open.isNull(), "no menu on a caption");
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
        const QImage idle = x.shot();
        QVERIFY2(x.key(QStringLiteral("Return")), qPrintable(x.error()));
        const QImage first = runEnded(x);
        QVERIFY2(!first.isNull(), "Return started no run");
        x.keep(first, QStringLiteral("after-return"));
        QVERIFY(first.copy(startButtonArea) == idle.copy(startButtonArea));
        const chart::Reading afterOne = chart::read(first, 8);
        QVERIFY(afterOne.ratio);

        QVERIFY2(x.key(QStringLiteral("KP_Enter")), qPrintable(x.error()));
        // The next run clears and redraws the corridors.
        QVERIFY2(runStarted(x, first), "Enter started no second run");
        const QImage second = whenIdle(x);
        QVERIFY2(!second.isNull(), "the second run did not end");
        x.keep(second, QStringLiteral("after-enter"));
        QVERIFY(second.copy(startButtonArea) == idle.copy(startButtonArea));

        const QPoint konec = konecButton.center();
        QVERIFY2(x.xdotool(QStringLiteral("mousemove --sync %1 mousedown 1 mousemove --sync %2 "
                                          "mouseup 1")
                               .arg(screenPoint(x, konec), screenPoint(x, blankDrawing))
                               .split(' ')),
                 qPrintable(x.error()));
        // A fixed wait, only to show that nothing more happens: the press alone ends nothing.
        QVERIFY2(!x.waitForExit(500), "the press away from Konec ended the program");
        QVERIFY2(x.key(QStringLiteral("Return")), qPrintable(x.error()));
        QCOMPARE(x.waitForExit(changeTimeoutMs), std::optional<int>(0));
    }

    // A "p" typed a moment after a run started from the frequency box ended is not typed into
    // the box: the focus went to Start. A text that is no number shows red, with a tooltip of
    // its own; a number looks as before.
    void aTextThatIsNoFrequencyShowsAndALatePMissesTheBox() {
        XSession x;
        QVERIFY2(launch(x), qPrintable(x.error()));
        QVERIFY2(x.click(op0z.center()) && x.click(op1.center()) &&
                     x.click(frequencyDisplay.center()),
                 qPrintable(x.error()));
        QVERIFY(waitUntil(changeTimeoutMs, [&] {
            return stateLine(x, QStringLiteral("focus ")).startsWith(QStringLiteral("focus nKm"));
        }));
        const QImage before = x.shot();
        QVERIFY2(x.key(QStringLiteral("Next")), qPrintable(x.error()));
        QVERIFY2(runStarted(x, before), "PageDown started no run");
        const QImage ended = runEnded(x);
        QVERIFY2(!ended.isNull(), "the run did not end");
        QCOMPARE(countIn(ended, frequencyDisplay, isRed), 0);
        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QVERIFY(!whenIdle(x).isNull());
        QCOMPARE(stateLine(x, QStringLiteral("text nKmito")).section(u' ', 2, 2),
                 QStringLiteral("\"1\""));
        QCOMPARE(stateLine(x, QStringLiteral("focus ")),
                 QStringLiteral("focus cmdStart in frmLumiweave"));
        const QImage usualTip =
            tooltipAt(x, frequencyDisplay.center(), QStringLiteral("frequency-usual-tip"));
        QVERIFY2(!usualTip.isNull(), "no tooltip on the frequency box");

        // "p1" typed into the box: red, and a tooltip that differs.
        QVERIFY2(x.click(frequencyDisplay.center()) && x.key(QStringLiteral("ctrl+a")) &&
                     x.xdotool({QStringLiteral("type"), QStringLiteral("p1")}),
                 qPrintable(x.error()));
        QImage typed;
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] { return countIn(typed = x.shot(), frequencyDisplay, isRed) > 4; }),
                 "the text that is no number is not red");
        x.keep(typed, QStringLiteral("frequency-no-number"));
        // The focus leaves the box, whose blinking cursor would keep the screen from holding
        // still for the tooltip.
        QVERIFY2(x.key(QStringLiteral("Tab")), qPrintable(x.error()));
        const QImage noNumberTip =
            tooltipAt(x, frequencyDisplay.center(), QStringLiteral("frequency-no-number-tip"));
        QVERIFY2(!noNumberTip.isNull(), "no tooltip on the box that holds no number");
        QVERIFY(noNumberTip != usualTip);

        // A number again: no red.
        QVERIFY2(x.click(frequencyDisplay.center()) && x.key(QStringLiteral("ctrl+a")) &&
                     x.xdotool({QStringLiteral("type"), QStringLiteral("0,5")}),
                 qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] { return countIn(x.shot(), frequencyDisplay, isRed) == 0; }),
                 "a number stays red");
    }

    // At every zoom the caption "Počet zlomů trasy" shows whole, the tail of its "y" included,
    // and the chart's grid lines are equally thick, none covered by the title "Disperze".
    void frameCaptionAndGridAreWholeAtEveryZoom_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1") << 1.0 << QSize(1280, 800);
        QTest::newRow("1.5") << 1.5 << QSize(1280, 800);
        QTest::newRow("2") << 2.0 << QSize(1920, 1080);
        QTest::newRow("4") << 4.0 << QSize(3840, 2160);
    }

    void frameCaptionAndGridAreWholeAtEveryZoom() {
        QFETCH(double, factor);
        QFETCH(QSize, screen);
        XSession x;
        x.setProgramVariable(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
        QVERIFY2(x.startMaximised({QStringLiteral("--zoom"), QString::number(factor)}, screen),
                 qPrintable(x.error()));
        QVERIFY2(x.click(scaled(op0z.center(), factor)) && x.click(scaled(op1.center(), factor)),
                 qPrintable(x.error()));
        const QImage shot = runToTheEnd(x, factor);
        QVERIFY2(!shot.isNull(), "the run did not end");
        const QString zoom = QString::number(factor);
        x.keep(shot, QStringLiteral("zoom-") + zoom);

        // The caption's last letter, the "y" of "trasy", is as high as the letter drawn whole
        // in the caption's font: its tail reaches down beside the option "2", into the
        // option's rectangle, but no option paints there.
        const QRect frame = scaled(kinksFrame, factor);
        const int upperRows = int(std::lround(12 * factor)); // above every option
        int right = frame.right() - 1;
        while (right > frame.left() &&
               countIn(shot, QRect(right, frame.top(), 1, upperRows), isInk) == 0)
            --right;
        // Ink as the caption's own letters have it, on the frame's grey: antialiased edges
        // lighter than half way are left out, in the letter drawn here as on the screen.
        const auto isLetterInk = [](QColor c) { return qGray(c.rgb()) < 96; };
        QImage letter(int(40 * factor), int(40 * factor), QImage::Format_RGB32);
        letter.fill(QColor(192, 192, 192));
        {
            QPainter painter(&letter);
            painter.setFont(frameCaptionFont(factor));
            painter.setPen(Qt::black);
            painter.drawText(int(10 * factor), int(25 * factor), QStringLiteral("y"));
        }
        QRect letterInk;
        for (int y = 0; y < letter.height(); ++y)
            for (int x0 = 0; x0 < letter.width(); ++x0)
                if (isLetterInk(letter.pixelColor(x0, y)))
                    letterInk |= QRect(x0, y, 1, 1);
        const QRect columns(right - letterInk.width() + 1, frame.top(), letterInk.width(),
                            int(std::lround(28 * factor)));
        std::vector<int> inked;
        for (int y = columns.top(); y <= columns.bottom(); ++y)
            if (countIn(shot, QRect(columns.left(), y, columns.width(), 1), isLetterInk) > 0)
                inked.push_back(y);
        const auto letterRows = bands(inked);
        x.keep(shot.copy(columns.adjusted(-int(120 * factor), 0, 0, 0)),
               QStringLiteral("frame-caption-zoom-") + zoom);
        QVERIFY(!letterRows.empty());
        QVERIFY2(std::abs(letterRows.front().second - letterInk.height()) <=
                     std::max(1.0, factor / 2),
                 qPrintable(QStringLiteral("%1 rows of ink, drawn whole %2")
                                .arg(letterRows.front().second)
                                .arg(letterInk.height())));

        // Five grid lines of one thickness, the labelled one of 3 whole under "Disperze".
        const std::vector<int> rows = chart::lineRows(shot, scaled(chart::gridStretch, factor));
        const auto lines = bands(rows);
        QStringList seen;
        for (const auto& [first, count] : lines)
            seen << QStringLiteral("%1+%2").arg(first).arg(count);
        const int thickness = std::max(1, int(std::lround(factor)));
        QVERIFY2(lines.size() == 5, qPrintable(seen.join(u' ')));
        for (const auto& line : lines)
            QVERIFY2(line.second == thickness, qPrintable(seen.join(u' ')));
    }

    // Two runs stopped with Esc, then a finished one: its marker's tooltip says "Běh 1".
    void runsStoppedWithEscGetNoNumber() {
        XSession x;
        QVERIFY2(launch(x), qPrintable(x.error()));
        QVERIFY2(slowDown(x), qPrintable(x.error()));
        for (int stopped = 0; stopped < 2; ++stopped) {
            // Away from Start first, so that the click on it is a move and a click.
            QVERIFY2(x.moveTo(blankDrawing), qPrintable(x.error()));
            const QImage idle = whenIdle(x);
            QVERIFY2(x.click(startButton), qPrintable(x.error()));
            QVERIFY2(runStarted(x, idle), "no run started");
            QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
            const QImage stoppedShot = whenIdle(x);
            QVERIFY2(!stoppedShot.isNull(), "the run did not stop");
            QCOMPARE(countIn(stoppedShot, globalVectorCaption, isInk), 0);
        }
        // No kinks: the marker lies at the foot of the chart's axis, ratio 1.
        QVERIFY2(x.click(op0z.center()), qPrintable(x.error()));
        QVERIFY2(!runToTheEnd(x).isNull(), "the run did not end");
        const QImage tip = tooltipAt(x, QPoint(550, 240), QStringLiteral("first-finished-run-tip"));
        QVERIFY2(!tip.isNull(), "no tooltip on the marker");
        QStringList runs;
        for (int run = 1; run <= 3; ++run)
            runs << QStringLiteral("Běh %1: 0 zlomů, 100 tras, modré světlo, poměr 1, "
                                   "relativní pravděpodobnost 1,00")
                        .arg(run);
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
        QVERIFY2(x.click(op0z.center()) && x.click(op1.center()), qPrintable(x.error()));
        // A quick run ends before a screenshot could see it, and PageDown during a run is
        // dropped: each run is asked for once the program says the one before has left its
        // marker and the window is idle.
        const auto finished = [&](int count) {
            const auto state = x.programState();
            return state && state->value(0) == QStringLiteral("idle") &&
                   state->contains(QStringLiteral("markers %1").arg(count));
        };
        constexpr int runs = 20;
        for (int run = 1; run <= runs; ++run) {
            QVERIFY2(x.key(QStringLiteral("Next")), qPrintable(x.error()));
            QVERIFY2(waitUntil(changeTimeoutMs, [&] { return finished(run); }),
                     qPrintable(QStringLiteral("run %1 did not end").arg(run)));
        }
        QVERIFY2(!whenIdle(x).isNull(), "the window did not settle after the runs");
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
            lineRead(lastLine, QStringLiteral("Běh %1: 0 zlomů, 1 trasa, modré světlo, poměr 1, "
                                              "relativní pravděpodobnost 1,00")),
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
