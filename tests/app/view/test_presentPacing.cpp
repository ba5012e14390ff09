// SPDX-License-Identifier: GPL-3.0-or-later
// How long a run draws between two presents, from what the last present cost and the display's
// rate.
#include "view/presentPacing.h"

#include <QTest>

// The expected values fit one rule: 25 times the present's cost, at most 50 ms, but never less
// than one frame of the display.
class PresentPacing : public QObject {
    Q_OBJECT

  private slots:
    void intervalKeepsPresentingAShareOfTheDrawing_data() {
        QTest::addColumn<qint64>("costNs");
        QTest::addColumn<qreal>("refreshRate");
        QTest::addColumn<qint64>("intervalNs");
        // 16,666,666 ns: a frame of 60 Hz.
        QTest::newRow("cheap present, 60 Hz: a frame")
            << qint64(100'000) << qreal(60) << qint64(16'666'666);
        // A cost of 0 would give no interval at all; the frame is the lower bound.
        QTest::newRow("nothing measured, 60 Hz: a frame")
            << qint64(0) << qreal(60) << qint64(16'666'666);
        QTest::newRow("1 ms present: 25 ms of drawing")
            << qint64(1'000'000) << qreal(60) << qint64(25'000'000);
        // 25 x 30 ms would be 750 ms; the bound of 50 ms holds instead.
        QTest::newRow("costly present: still 20 a second")
            << qint64(30'000'000) << qreal(60) << qint64(50'000'000);
        QTest::newRow("cheap present, 144 Hz: its frame")
            << qint64(100'000) << qreal(144) << qint64(6'944'444);
        QTest::newRow("rate unknown: 60 Hz") << qint64(100'000) << qreal(0) << qint64(16'666'666);
        // One frame at 10 Hz lasts 100 ms, so the frame wins over the 50 ms bound.
        QTest::newRow("display slower than 20 Hz: its frame")
            << qint64(30'000'000) << qreal(10) << qint64(100'000'000);
    }
    void intervalKeepsPresentingAShareOfTheDrawing() {
        QFETCH(qint64, costNs);
        QFETCH(qreal, refreshRate);
        QFETCH(qint64, intervalNs);
        // Whole nanoseconds are compared exactly, so a frame's fraction must be cut off:
        // 6,944,444.4 becomes 6,944,444.
        QCOMPARE(presentIntervalNs(costNs, refreshRate), intervalNs);
    }
};

QTEST_APPLESS_MAIN(PresentPacing)
#include "test_presentPacing.moc"
