// SPDX-License-Identifier: GPL-3.0-or-later

#include "RasterCanvas.h"
#include "RunHarness.h"
#include "dispersion.h"
#include "drawnRun.h"
#include "numberText.h"
#include "pixels.h"

#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

const QLocale czech(QLocale::Czech, QLocale::Czechia);

// The markers: circles right of the path area drawn with a pen wider than 1.
std::vector<RecordingCanvas::Call> markers(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> found;
    for (const auto& c : canvas.circles())
        if (c.state.penWidth > 1 && c.x1 >= 545)
            found.push_back(c);
    return found;
}

} // namespace

class DispersionTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(czech); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Each step is rounded to its 15-digit number text: the quotient 5 / 330 keeps 15 digits, and
    // its reciprocal is then not quite 66. nPomer holds the final text.
    void ratioIsRoundedThroughItsNumberTexts_data() {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<QString>("ratio"); // its text in Czech; empty: no ratio
        QTest::newRow("coherent, below 1, so 1") << -330.4 << 0.0 << "1";
        QTest::newRow("exactly 1") << 0.0 << 330.0 << "1";
        QTest::newRow("half the length") << 99.0 << 132.0 << "2";
        QTest::newRow("rounded by the text") << 3.0 << -4.0 << "65,9999999999998";
        QTest::newRow("no resultant") << 0.0 << 0.0 << "";
    }
    void ratioIsRoundedThroughItsNumberTexts() {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(QString, ratio);
        RunState s;
        s.chainStartX = 450;
        s.chainStartY = 380;
        s.chainX = s.chainStartX + dx;
        s.chainY = s.chainStartY + dy;
        s.horizontalLength = 330;
        const std::optional<double> computed = dispersionRatio(s);
        QCOMPARE(computed.has_value(), !ratio.isEmpty());
        if (computed) {
            QCOMPARE(*computed, textToNumber(ratio));
            QCOMPARE(ratioText(computed), ratio);
        }
    }

    void chartDrawsItsGridThenTheMarker_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<std::optional<double>>("ratio");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("radius");
        QTest::addColumn<int>("pen");
        QTest::addColumn<Colour>("colour");
        QTest::newRow("blue, 0 kinks, ratio 1")
            << "1"
            << "0" << std::optional(1.0) << true << 550.0f << 240.0f << 2.0f << 4 << blue;
        QTest::newRow("red, 0 kinks, ratio 1")
            << "0,5"
            << "0" << std::optional(1.0) << true << 550.0f << 240.0f << 1.0f << 3 << red;
        QTest::newRow("blue, 8 kinks, ratio 2.5")
            << "1"
            << "8" << std::optional(2.5) << true << 710.0f << 112.5f << 2.0f << 4 << blue;
        QTest::newRow("red, 4 kinks, ratio 3.9, above the canvas")
            << "0,5"
            << "4" << std::optional(3.9) << true << 630.0f << -6.5f << 1.0f << 3 << red;
        QTest::newRow("no ratio") << "1"
                                  << "4" << std::optional<double>() << false << 0.0f << 0.0f << 0.0f
                                  << 0 << blue;
        // A typed frequency draws no marker: see test_typedFrequency.
    }
    void chartDrawsItsGridThenTheMarker() {
        QFETCH(QString, frequency);
        QFETCH(QString, kinks);
        QFETCH(std::optional<double>, ratio);
        QFETCH(bool, marked);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, radius);
        QFETCH(int, pen);
        QFETCH(Colour, colour);
        RunHarness run(kinks, "100", frequency);
        run.canvas.setPenWidth(3); // as the resultant leaves it
        RunSettings settings(run.controls);
        drawDispersionChart(run.canvas, settings, ratio);

        struct Line {
            float x1, y1, x2, y2;
        };
        // The lines of the ratios 1, 3, 2.5, 2 and 1.5 (y = 325 - 85 * ratio, a half pixel
        // going up), then the axis and the kink columns.
        const Line grid[] = {{545, 240, 720, 240}, {545, 70, 720, 70},   {545, 112, 720, 112},
                             {545, 155, 720, 155}, {545, 197, 720, 197}, {550, 245, 550, 60},
                             {590, 245, 590, 75},  {630, 245, 630, 75},  {670, 245, 670, 75},
                             {710, 245, 710, 75}};
        const auto lines = run.canvas.lines();
        QCOMPARE(lines.size(), std::size_t(10));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(startOf(lines[i]), (Point{grid[i].x1, grid[i].y1}));
            QCOMPARE(endOf(lines[i]), (Point{grid[i].x2, grid[i].y2}));
            QCOMPARE(lines[i].colour, black);
            QCOMPARE(lines[i].state.penWidth, 1);
        }
        const auto circles = run.canvas.circles();
        QCOMPARE(circles.size(), std::size_t(marked ? 1 : 0));
        if (marked) {
            QCOMPARE(circles[0].x1, x);
            QCOMPARE(circles[0].y1, y);
            QCOMPARE(circles[0].radius, radius);
            QCOMPARE(circles[0].state.penWidth, pen);
            QCOMPARE(circles[0].colour, colour);
        }
        QCOMPARE(run.canvas.state().penWidth, 1);
    }

    // No kinks: all global arrows point one way, the resultant is 330.4 px and the ratio 1.
    void coherentRunMarksRatioOne_data() {
        QTest::addColumn<QString>("frequency");
        QTest::newRow("blue") << "1";
        QTest::newRow("red") << "0,5";
    }
    void coherentRunMarksRatioOne() {
        QFETCH(QString, frequency);
        RunHarness run("0", "100", frequency);
        run.run();

        // 8000 arrows of 0.0413 px in one direction: the straight path's 330 px over the
        // resultant's 330.4 px is below 1.
        const auto resultant = linesOf(run.canvas, green);
        QCOMPARE(resultant.size(), std::size_t(1));
        QVERIFY(std::abs(330 / lengthOf(resultant[0]) - 0.998789346246974) < 1e-6);
        QCOMPARE(run.controls.textHistory[ctl::nPomer], QStringList{"1"});
        const auto marker = markers(run.canvas);
        QCOMPARE(marker.size(), std::size_t(1));
        QCOMPARE(startOf(marker[0]), (Point{550, 240}));
    }

    void markerFollowsTheRatioLeftInNPomer() {
        RunHarness run("8", "10", "1");
        run.random.setScript({0.13f, 0.71f, 0.42f, 0.88f, 0.05f, 0.57f, 0.36f, 0.94f, 0.21f, 0.66f,
                              0.49f, 0.99f, 0.0f});
        run.run();

        const double ratio = textToNumber(run.controls.texts[ctl::nPomer]);
        QVERIFY(ratio >= 1);
        const auto marker = markers(run.canvas);
        QCOMPARE(marker.size(), std::size_t(1));
        QCOMPARE(marker[0].x1, 710.0f);
        QCOMPARE(marker[0].y1, static_cast<float>(325 - 85 * ratio));
    }

    // The next run clears the path area but not the chart: the first run's red marker stays
    // beside the second run's blue one.
    void markersOfEarlierRunsStay() {
        RasterCanvas canvas(QSize(800, 640));
        RunHarness run("0", "1", halfText(), "1", &canvas);
        run.run();
        const QRgb redPixel = qRgb(255, 0, 0);
        const QRect firstMarker(544, 234, 13, 13);
        const int redOfFirstMarker = countPixels(canvas.image(), firstMarker, redPixel);
        QVERIFY(redOfFirstMarker > 0);
        const QRect waveArea(60, 95, 350, 60);
        QVERIFY(countPixels(canvas.image(), waveArea, redPixel) > 300);

        run.controls.texts[ctl::nPocet] = "4";
        run.controls.texts[ctl::nKmitocet] = "1";
        run.run();
        const QImage& image = canvas.image();
        // The grid is drawn again across the old marker, which keeps the rest of its pixels.
        QVERIFY(countPixels(image, firstMarker, redPixel) >= redOfFirstMarker / 2);
        QCOMPARE(countPixels(image, waveArea, redPixel), 0);
        const double ratio = textToNumber(run.controls.texts[ctl::nPomer]);
        const QRect secondMarker(624, static_cast<int>(325 - 85 * ratio) - 6, 13, 13);
        QVERIFY(countPixels(image, secondMarker, qRgb(0, 0, 255)) > 0);
    }
};

QTEST_MAIN(DispersionTest)
#include "test_dispersion.moc"
