// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "lesson/markerTooltips.h"
#include "lesson/newLesson.h"
#include "records/markerRecords.h"
#include "startup/programLanguage.h"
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
