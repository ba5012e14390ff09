// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's worth of runs in one process: two hundred default runs with the delays off. Memory
// must hold steady, and the dispersion chart must keep the marker of every run.
#include "RasterCanvas.h"
#include "RunHarness.h"
#include "colours.h"
#include "numberText.h"

#include <QSet>
#include <QTest>
#include <fstream>
#include <unistd.h>

namespace {

constexpr QRgb markerBlue = qRgb(0, 0, 255);
constexpr QRgb gridBlack = qRgb(0, 0, 0);

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long residentPages = 0;
    statm >> pages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every run redraws the chart's grid over the earlier markers.
bool onGrid(QPoint p) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    const bool inWidth = p.x() >= 545 && p.x() <= 720;
    for (const int y : {70, 112, 155, 197, 240})
        if (inWidth && near(p.y(), y))
            return true;
    for (const int x : {550, 590, 630, 670, 710})
        if (near(p.x(), x) && p.y() >= 60 && p.y() <= 245)
            return true;
    return false;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void twoHundredRunsKeepEveryMarkerAndTheirMemory() {
        RasterCanvas raster(QSize(800, 640));
        RunHarness harness(wholeText(8), wholeText(100), wholeText(1), wholeText(1), &raster);
        harness.controls.selected = {ctl::op8z, ctl::op100, ctl::opModry};
        RecordingCanvas& recording = harness.canvas;

        const int runs = 200;
        QSet<QPoint> markerPixels; // blue where each run's marker was just drawn
        double afterTenth = 0;
        for (int run = 1; run <= runs; ++run) {
            // The fakes keep a history of every call; only the program's memory is measured.
            recording.clear();
            harness.controls.clearHistory();
            harness.random.operations.clear();
            harness.random.reseedValues.clear();
            harness.waits.clear();
            harness.run();

            std::vector<RecordingCanvas::Call> markers;
            for (const auto& c : recording.circles())
                if (c.colour == blue && c.radius == 2)
                    markers.push_back(c);
            QCOMPARE(markers.size(), std::size_t{1});
            const QPoint centre(qRound(markers[0].x1), qRound(markers[0].y1));
            QCOMPARE(centre.x(), 710);
            QVERIFY2(centre.y() >= 4 && centre.y() <= 245, qPrintable(QString::number(centre.y())));

            int painted = 0;
            for (int y = centre.y() - 6; y <= centre.y() + 6; ++y)
                for (int x = centre.x() - 6; x <= centre.x() + 6; ++x)
                    if (raster.image().pixel(x, y) == markerBlue) {
                        markerPixels.insert(QPoint(x, y));
                        ++painted;
                    }
            QVERIFY(painted >= 32); // a dot about 8 px across
            if (run == 10)
                afterTenth = residentMegabytes();
        }
        const double afterLast = residentMegabytes();
        qInfo("resident memory after run 10: %.2f MB, after run %d: %.2f MB", afterTenth, runs,
              afterLast);
        QVERIFY2(afterLast - afterTenth <= 2.0, "memory grows from run to run");

        int kept = 0;
        for (const QPoint& p : std::as_const(markerPixels)) {
            const QRgb now = raster.image().pixel(p);
            QVERIFY2(now == markerBlue || (now == gridBlack && onGrid(p)),
                     qPrintable(QStringLiteral("marker pixel %1,%2 lost").arg(p.x()).arg(p.y())));
            kept += now == markerBlue;
        }
        qInfo("%lld marker pixels drawn over %d runs, %d still blue", markerPixels.size(), runs,
              kept);
    }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
