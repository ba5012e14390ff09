// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom commands' steps, the remembered zoom, and the hand-over a zoom change writes.
#include "startup/handOver.h"
#include "startup/zoom.h"
#include "startup/zoomInUse.h"

#include <QTemporaryDir>
#include <QTest>

// The step functions, the stored zoom and the hand-over are called directly, with no window. Each
// test goes through a round trip or a table: a factor to its neighbours, a zoom through the
// settings file and back, a hand-over through its encoded form and back.
class ZoomStepsTest : public QObject {
    Q_OBJECT

  private slots:
    void stepsAreQuartersFromOneToFour_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("larger"); // 0: none
        QTest::addColumn<double>("smaller");
        QTest::newRow("1") << 1.0 << 1.25 << 0.0;
        QTest::newRow("1.25") << 1.25 << 1.5 << 1.0;
        QTest::newRow("between steps") << 1.3 << 1.5 << 1.25;
        QTest::newRow("3.75") << 3.75 << 4.0 << 3.5;
        QTest::newRow("4") << 4.0 << 0.0 << 3.75;
        // A desktop's own factor may leave the program at a zoom that is no step.
        QTest::newRow("3.9") << 3.9 << 4.0 << 3.75;
    }
    void stepsAreQuartersFromOneToFour() {
        QFETCH(double, factor);
        QFETCH(double, larger);
        QFETCH(double, smaller);
        // An absent step becomes 0, the table's mark for none: at 4.0 there is no larger step, so
        // 0 is compared with 0, while 1.3 gives 1.5 and 1.25.
        QCOMPARE(largerStep(factor).value_or(0), larger);
        QCOMPARE(smallerStep(factor).value_or(0), smaller);
    }

    // The zoom chosen in the window is read at the next start; a damaged value is none.
    void theZoomIsRememberedInTheSettings() {
        QTemporaryDir config;
        // This must come before the first read, so that the empty folder is searched instead of
        // the user's own settings.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QVERIFY(!rememberedZoom());
        rememberZoom({false, 1.75});
        QCOMPARE(rememberedZoom()->factor, 1.75);
        QVERIFY(!rememberedZoom()->fit);
        rememberZoom({true, 0});
        QVERIFY(rememberedZoom()->fit);
        QFile file(config.filePath(QStringLiteral("lumiweave/lumiweave.conf")));
        // WriteOnly empties the file that rememberZoom wrote, so the zoom of 20, far above the
        // largest step of 4, is all that the next read finds.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nzoom=20\n");
        file.close();
        QVERIFY(!rememberedZoom());
    }

    void aHandOverReadsBackAsItWasWritten() {
        HandOver handOver;
        handOver.lesson.record.startFill = 3;
        handOver.shown = HandOver::Shown::FullScreen;
        handOver.position = QPoint(10, 20);
        handOver.clientAreaAtOne = QSizeF(1920, 1050);
        handOver.focus = QStringLiteral("nKmitočet");
        handOver.runTableOpen = true;
        handOver.readyFile = QStringLiteral("/tmp/ready");
        const std::optional<HandOver> read = decodeHandOver(encodeHandOver(handOver));
        QVERIFY(read);
        QCOMPARE(read->shown, HandOver::Shown::FullScreen);
        QCOMPARE(read->position, handOver.position);
        QCOMPARE(read->clientAreaAtOne, handOver.clientAreaAtOne);
        QCOMPARE(read->focus, handOver.focus);
        QVERIFY(read->runTableOpen);
        QCOMPARE(read->readyFile, handOver.readyFile);
        // The lessons are compared through their encoded form, which carries the startFill of 3
        // set above.
        QCOMPARE(encodeLesson(read->lesson), encodeLesson(handOver.lesson));
        // Valid JSON without the fields and text that is no JSON both give an empty result.
        QVERIFY(!decodeHandOver("{}"));
        QVERIFY(!decodeHandOver("not json"));
    }
};

QTEST_GUILESS_MAIN(ZoomStepsTest)
#include "test_zoomSteps.moc"
