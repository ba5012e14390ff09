// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "lesson/markerTooltips.h"
#include "lesson/newLesson.h"
#include "records/markerRecords.h"
#include "startup/programLanguage.h"
#include "support/FakeControls.h"
#include "support/finishedRunControls.h"
#include "tooltips.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

const QLocale czech(QLocale::Czech, QLocale::Czechia);

// A run drawn without its delays, with the settings chosen as a user would.
void runWith(Window& window, const char* kinks, const char* light) {
    window.controls().select(kinks);
    window.controls().select(light);
    window.runOn(window.canvas(), {});
}

QPoint centreOf(const MarkerRecord& record) {
    return QPoint(qRound(record.marker.x), qRound(record.marker.y));
}

} // namespace

class MarkerRecordsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        // Czech's plural forms are in its catalogue, which the program loads for Czech.
        QVERIFY(loadProgramCatalogue(*qApp, QStringLiteral("cs")));
    }
    void init() { QLocale::setDefault(czech); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The Czech counts (1 zlom, 2 zlomy, 5 zlomů), the light, and the ratio to three digits
    // with the locale's comma.
    void aRunIsDescribedInCzech_data() {
        QTest::addColumn<int>("run");
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<QString>("paths");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("described");
        QTest::newRow("8 kinks, 100 paths, blue") << 3 << "8"
                                                  << "100"
                                                  << "1"
                                                  << "2,92154872136471"
                                                  << "Běh 3: 8 zlomů, 100 tras, modré světlo, "
                                                     "poměr 2,92, relativní pravděpodobnost 0,12";
        QTest::newRow("1 kink, 1 path, red") << 1 << "1"
                                             << "1"
                                             << "0,5"
                                             << "1"
                                             << "Běh 1: 1 zlom, 1 trasa, červené světlo, poměr 1, "
                                                "relativní pravděpodobnost 1,00";
        QTest::newRow("2 kinks, 5 paths") << 12 << "2"
                                          << "5"
                                          << "1"
                                          << "1,40500000000001"
                                          << "Běh 12: 2 zlomy, 5 tras, modré světlo, poměr 1,41, "
                                             "relativní pravděpodobnost 0,51";
        QTest::newRow("0 kinks, 20 paths") << 2 << "0"
                                           << "20"
                                           << "0,5"
                                           << "1"
                                           << "Běh 2: 0 zlomů, 20 tras, červené světlo, poměr 1, "
                                              "relativní pravděpodobnost 1,00";
        QTest::newRow("4 kinks, 50 paths") << 7 << "4"
                                           << "50"
                                           << "1"
                                           << "3,5"
                                           << "Běh 7: 4 zlomy, 50 tras, modré světlo, poměr 3,5, "
                                              "relativní pravděpodobnost 0,08";
    }
    void aRunIsDescribedInCzech() {
        QFETCH(int, run);
        QFETCH(QString, kinks);
        QFETCH(QString, paths);
        QFETCH(QString, frequency);
        QFETCH(QString, ratio);
        QFETCH(QString, described);
        const auto record =
            finishedRunRecord(run, finishedRunControls(kinks, paths, frequency, ratio));
        QVERIFY(record);
        QCOMPARE(describeRun(*record), described);
    }

    // Where a record says its marker lies is where the chart draws it: the record and the
    // drawing take it from the same rule.
    void theRecordedMarkerIsWhereTheRunDrewIt() {
        Window window;
        runWith(window, ctl::op3z, ctl::opCerveny);
        QCOMPARE(window.lesson().markers.size(), size_t(1));
        const QPoint centre = centreOf(window.lesson().markers.front());
        QCOMPARE(centre.x(), 400 + 150 + 20 * 3);
        QCOMPARE(window.canvas().image().pixelColor(centre), QColor(255, 0, 0));
    }

    // Four runs: two put their markers on one spot (no kinks: the ratio is exactly 1 in either
    // light), one typed frequency leaves none but keeps its number, one lies apart.
    void hoveringAMarkerNamesEveryRunOnIt() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op1);
        runWith(window, ctl::op0z, ctl::opModry);
        auto* frequency = window.findChild<QLineEdit*>(ctl::nKmitocet);
        frequency->setText(QStringLiteral("2"));
        window.runOn(window.canvas(), {});
        runWith(window, ctl::op0z, ctl::opCerveny);
        runWith(window, ctl::op8z, ctl::opModry);
        QCOMPARE(window.lesson().runsFinished, 4);
        QCOMPARE(window.lesson().markers.size(), size_t(3));

        const QPoint ratioOne(550, 240);
        QCOMPARE(tooltipAt(window, ratioOne),
                 QStringLiteral("Běh 1: 0 zlomů, 1 trasa, modré světlo, poměr 1, "
                                "relativní pravděpodobnost 1,00\n"
                                "Běh 3: 0 zlomů, 1 trasa, červené světlo, poměr 1, "
                                "relativní pravděpodobnost 1,00"));
        // A pixel off the dot's middle still names it.
        QCOMPARE(tooltipAt(window, ratioOne + QPoint(3, -2)).count(u'\n'), 1);
        const MarkerRecord& eight = window.lesson().markers.back();
        QVERIFY(centreOf(eight) != ratioOne);
        QVERIFY(tooltipAt(window, centreOf(eight))
                    .startsWith(QStringLiteral("Běh 4: 8 zlomů, 1 trasa, modré světlo, poměr ")));
        // Beside the markers, on the grid or far from the chart: nothing.
        QCOMPARE(tooltipAt(window, ratioOne + QPoint(12, 0)), QString());
        QCOMPARE(tooltipAt(window, QPoint(200, 200)), QString());

        // A new lesson forgets the runs, and numbers them from 1 again.
        startNewLesson(window);
        QCOMPARE(tooltipAt(window, ratioOne), QString());
        runWith(window, ctl::op0z, ctl::opModry);
        QVERIFY(tooltipAt(window, ratioOne).startsWith(QStringLiteral("Běh 1: 0 zlomů")));
    }

    // A marker many runs share names the latest 15 and counts the rest, in Czech.
    void aTooltipNamesTheLatestRunsAndCountsTheRest_data() {
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("15") << 15 << QStringLiteral("Běh 1: 0 zlomů") << 15;
        QTest::newRow("16") << 16 << QStringLiteral("… a další běh") << 16;
        QTest::newRow("18") << 18 << QStringLiteral("… a další 3 běhy") << 16;
        QTest::newRow("110") << 110 << QStringLiteral("… a dalších 95 běhů") << 16;
    }

    void aTooltipNamesTheLatestRunsAndCountsTheRest() {
        QFETCH(int, runs);
        std::vector<MarkerRecord> records;
        for (int run = 1; run <= runs; ++run)
            records.push_back({run, 0, 1, QStringLiteral("1"), QStringLiteral("1"), {}});
        const QStringList lines = markerTooltipText(records).split(u'\n');
        QFETCH(QString, firstLine);
        QFETCH(int, lineCount);
        QCOMPARE(lines.size(), lineCount);
        QVERIFY2(lines.front().startsWith(firstLine), qPrintable(lines.front()));
        QVERIFY2(lines.back().startsWith(QStringLiteral("Běh %1: ").arg(runs)),
                 qPrintable(lines.back()));
    }

    // A run stopped midway (Esc) is not one of the lesson's runs: stopped runs before and
    // between finished ones leave no gaps in their numbers.
    void onlyFinishedRunsAreNumbered() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op1);
        const auto stoppedRun = [&] {
            int delays = 0;
            window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
                if (++delays == 3)
                    window.stopRun();
                serve();
            });
        };
        stoppedRun();
        stoppedRun();
        runWith(window, ctl::op0z, ctl::opModry);
        stoppedRun();
        runWith(window, ctl::op8z, ctl::opModry);
        QCOMPARE(window.lesson().runsFinished, 2);
        QCOMPARE(window.lesson().markers.size(), size_t(2));
        QVERIFY(tooltipAt(window, QPoint(550, 240)).startsWith(QStringLiteral("Běh 1: 0 zlomů")));
        QVERIFY(tooltipAt(window, centreOf(window.lesson().markers.back()))
                    .startsWith(QStringLiteral("Běh 2: 8 zlomů")));
    }
};

QTEST_MAIN(MarkerRecordsTest)
#include "test_markerRecords.moc"
