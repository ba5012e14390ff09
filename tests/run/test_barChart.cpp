// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunHarness.h"
#include "drawnRun.h"
#include "numberText.h"

#include <QLocale>
#include <QTest>

namespace {

// The bar of a corridor: the black line of pen width 1 that rises from the foot of the bar.
std::vector<RecordingCanvas::Call> barsOf(const RecordingCanvas& canvas, int corridor) {
    const float x = 70.0f + 8 * corridor;
    std::vector<RecordingCanvas::Call> bars;
    for (const auto& c : canvas.lines())
        if (isBlackLine(c) && c.state.penWidth == 1 && startOf(c) == Point{x, 481} && c.x2 == x)
            bars.push_back(c);
    return bars;
}

// The wide black lines of a run in drawing order: 'v' and 'h' for the vertical and horizontal
// axes, 'r' for the reference line, 'a' for anything else (the corridor arrows).
QString wideLines(const RecordingCanvas& canvas) {
    QString kinds;
    for (const auto& c : canvas.lines()) {
        if (!isBlackLine(c) || c.state.penWidth != 2)
            continue;
        if (startOf(c) == Point{70, 481} && endOf(c) == Point{70, 381})
            kinds += QLatin1Char('v');
        else if (startOf(c) == Point{70, 481} && endOf(c) == Point{730, 481})
            kinds += QLatin1Char('h');
        else if (c.x1 == 70 && c.x2 == 730 && c.y1 == c.y2)
            kinds += QLatin1Char('r');
        else
            kinds += QLatin1Char('a');
    }
    return kinds;
}

} // namespace

class BarChartTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Straight paths are 330 long: every bar is 33 px tall and ends on the reference line.
    void withoutKinksEveryBarReachesTheReferenceLine() {
        RunHarness run("0", "5", "1");
        run.run();

        int footMarkers = 0;
        for (const auto& c : run.canvas.circles()) {
            if (c.colour != darkGrey || c.radius != 1 || c.y1 != 481)
                continue;
            ++footMarkers;
            QCOMPARE(c.x1, 70.0f + 8 * footMarkers);
            QCOMPARE(c.state.penWidth, 1);
        }
        QCOMPARE(footMarkers, 80);
        for (int corridor = 1; corridor <= 80; ++corridor) {
            const auto bars = barsOf(run.canvas, corridor);
            QCOMPARE(bars.size(), std::size_t(1));
            QCOMPARE(bars[0].y2, 448.0f);
        }
        for (const auto& c : run.canvas.lines())
            if (isBlackLine(c) && c.x1 == 70 && c.x2 == 730 && c.y1 == c.y2 && c.y1 != 481)
                QCOMPARE(c.y1, 448.0f);
        QCOMPARE(run.controls.texts[ctl::nHorizDelka], QStringLiteral("330"));

        // The axes come back after every path, just before its corridor arrow, so the newest
        // arrow lies on the axis; the reference line follows each corridor's last path.
        QCOMPARE(wideLines(run.canvas), (QStringLiteral("vha").repeated(5) + 'r').repeated(80));
    }

    // A bar stands for the mean length of its own corridor's paths, 1 px for 10 units.
    void barsShowTheMeanLengthOfTheirCorridor() {
        RunHarness run("8", "5", "1");
        run.random.setScript({0.13f, 0.71f, 0.42f, 0.88f, 0.05f, 0.57f, 0.36f, 0.94f, 0.21f, 0.66f,
                              0.49f, 0.99f, 0.0f});
        run.run();

        const auto paths = drawnPaths(run.canvas);
        QCOMPARE(paths.size(), std::size_t(400));
        for (int corridor = 1; corridor <= 80; ++corridor) {
            double sum = 0;
            for (int path = 0; path < 5; ++path)
                sum += polylineLength(paths[5 * (corridor - 1) + path]);
            const auto bars = barsOf(run.canvas, corridor);
            QCOMPARE(bars.size(), std::size_t(1));
            const double height = 481 - bars[0].y2;
            QVERIFY2(std::abs(height - sum / 5 / 10) < 1e-3,
                     qPrintable(QStringLiteral("corridor %1: %2").arg(corridor).arg(height)));
            QVERIFY(height >= 33 - 1e-4);
        }
        // Corridor 70 has no spread: its paths are straight whatever their kinks.
        QCOMPARE(barsOf(run.canvas, 70)[0].y2, 448.0f);
        QVERIFY(std::abs(textToNumber(run.controls.texts[ctl::nHorizDelka]) - 330) < 1e-9);
    }
};

QTEST_APPLESS_MAIN(BarChartTest)
#include "test_barChart.moc"
