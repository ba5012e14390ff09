// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's records without a window: what a run leaves in the lesson as it ends, how a run is
// described, the ratio as the tools read it, and the table's rows as text.
#include "controlNames.h"
#include "records/finishedRuns.h"
#include "records/lessonState.h"
#include "records/markerRecords.h"
#include "records/ratioReading.h"
#include "records/runRecording.h"
#include "runPathSum.h"
#include "support/FakeControls.h"
#include "support/finishedRunControls.h"

#include <QLocale>
#include <QTest>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// Tests run under this locale because the control texts and expected readings below use a decimal
// comma, as in "2,92".
const QLocale czech(QLocale::Czech, QLocale::Czechia);

// A row whose kinks, paths, length and time are fixed, so rows differ just in number, ratio and
// frequency. The last two values have more decimals than the table shows: 123.456 must come out as
// 123,5 and 2.54 as 2,5.
FinishedRun sample(int number, std::optional<double> ratio, const QString& frequency) {
    return {number, 8, 100, frequency, ratio, 123.456, 2.54};
}

} // namespace

class LessonRecordsTest : public QObject {
    Q_OBJECT

  private slots:
    // The default locale is shared by the whole process and Qt Test calls this before every test
    // function and data row, so a test that switches to English cannot affect the next one.
    void init() { QLocale::setDefault(czech); }
    // Runs after a failed check too, when the test function has already returned early.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Runs that end normally are numbered in order, each with its row and its event in the
    // record; only a run whose ratio the chart shows leaves a marker, numbered as its row. A
    // stopped run between them takes no number, row or marker, and its event keeps the calls it
    // made.
    void runsAreRecordedAsTheyEnd() {
        LessonState lesson;
        // Set before the first runAtStart, because the start event takes the generator's state as
        // it is then; the check for 77 depends on this order.
        lesson.random.setState(77);
        const FakeControls blue = finishedRunControls("8", "100", "1", "2,92154872136471");
        const LessonEvent first = runAtStart(lesson, blue, 782);
        QCOMPARE(first.run.randomState, std::uint64_t(77));
        QCOMPARE(first.run.canvasWidth, 782.0f);
        QCOMPARE(first.run.settings.kinks, 8);
        // The braces hold the ratio and the resultant's length in pixels. The duration is kept as
        // fractional seconds, so 2500 ms is read back as 2.5.
        recordFinishedRun(lesson, first, blue, {2.92154872136471, 30}, 2500ms);
        // Placed between two finished runs so that a number wrongly spent on it would show: the
        // next run must still be 2.
        recordStoppedRun(lesson, runAtStart(lesson, blue, 782), 1234);
        const FakeControls typed = finishedRunControls("8", "100", "2", "nedefinováno");
        recordFinishedRun(lesson, runAtStart(lesson, typed, 782), typed, {std::nullopt, 0}, 1s);
        const FakeControls red = finishedRunControls("1", "1", "0,5", "1");
        recordFinishedRun(lesson, runAtStart(lesson, red, 782), red, {1.0, 40}, 500ms);

        const LessonLog& log = lesson.log;
        QCOMPARE(log.runsFinished, 3);
        QCOMPARE(log.runs.size(), std::size_t(3));
        QCOMPARE(log.runs[0].number, 1);
        QCOMPARE(log.runs[0].seconds, 2.5);
        QCOMPARE(log.runs[0].resultantLength, 30.0);
        QCOMPARE(log.runs[1].number, 2);
        QCOMPARE(log.runs[1].frequencyText, QStringLiteral("2"));
        QVERIFY(!log.runs[1].ratio);
        QCOMPARE(log.runs[2].number, 3);
        QCOMPARE(log.runs[2].kinks, 1);
        // Markers are fewer than rows, so a marker's index is not its row's index: markers[1]
        // belongs to run 3, which is runs[2].
        QCOMPARE(log.markers.size(), std::size_t(2));
        QCOMPARE(log.markers[0].run, 1);
        QCOMPARE(log.markers[1].run, 3);

        const std::vector<LessonEvent>& events = lesson.record.events;
        // Events count the stopped run as well, so from there on they are one ahead of the rows:
        // events[2] is the run in runs[1], and events[3] the one in runs[2].
        QCOMPARE(events.size(), std::size_t(4));
        QCOMPARE(events[0].run.end, RunEnd::Finished);
        QCOMPARE(events[0].run.seconds, 2.5);
        QCOMPARE(events[1].run.end, RunEnd::Stopped);
        QCOMPARE(events[1].run.stoppedAfterCalls, std::int64_t(1234));
        QCOMPARE(events[2].run.settings.frequencyText, QStringLiteral("2"));
        QCOMPARE(events[3].run.settings.kinks, 1);
    }

    // A typed frequency draws no global chain: its ratio is undefined and it left no marker.
    void aRunWithoutAMarkerLeavesNoRecord() {
        QVERIFY(!finishedRunRecord(1, finishedRunControls("8", "100", "2", "nedefinováno")));
        // Here the ratio field holds a readable number, yet the typed frequency 2 still yields no
        // record: a ratio text alone is not enough.
        QVERIFY(!finishedRunRecord(1, finishedRunControls("8", "100", "2", "1,5")));
    }

    // The ratio as the tooltip, the table and the step readout show it, and the relative
    // probability 1 / ratio² as the tooltip and the table show it.
    void ratiosReadWithThreeDigits_data() {
        QTest::addColumn<std::optional<double>>("ratio");
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("probability"); // in Czech
        QTest::newRow("8 kinks blue, 2.93") << std::optional<double>(2.93) << "2,93"
                                            << "2.93"
                                            << "0,12";
        QTest::newRow("2.9176") << std::optional<double>(2.9176) << "2,92"
                                << "2.92"
                                << "0,12";
        // The ratio drops trailing zeros ("1"), while the probability keeps two decimals ("1,00").
        QTest::newRow("1") << std::optional<double>(1) << "1"
                           << "1"
                           << "1,00";
        // 1 / 1.41² = 1 / 1.9881, about 0.503, shown as 0,50.
        QTest::newRow("1.41") << std::optional<double>(1.41) << "1,41"
                              << "1.41"
                              << "0,50";
        // Three significant digits, not three decimals: 7994.2 rounds to 7990, written out without
        // an exponent. Its probability, about 0.000000016, rounds to 0,00.
        QTest::newRow("early in a stepped run, 7994.2") << std::optional<double>(7994.2) << "7990"
                                                        << "7990"
                                                        << "0,00";
        QTest::newRow("123456") << std::optional<double>(123456) << "123000"
                                << "123000"
                                << "0,00";
        // Without a ratio both readings are the same Czech word, and the English locale does not
        // translate it.
        QTest::newRow("none") << std::optional<double>() << "nedefinováno"
                              << "nedefinováno"
                              << "nedefinováno";
    }

    void ratiosReadWithThreeDigits() {
        QFETCH(std::optional<double>, ratio);
        QFETCH(QString, czech);
        QFETCH(QString, english);
        QFETCH(QString, probability);
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        QCOMPARE(ratioForReading(ratio), czech);
        QCOMPARE(probabilityForReading(ratio), probability);
        // The readings take the locale from the process default at the moment of the call, so it
        // has to be switched before the same ratio is read again.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(ratioForReading(ratio), english);
    }

    void csvFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        // The decimal comma leaves the semicolon as separator, so "kmitočet 1,7" needs no quotes.
        // The third frequency contains both a semicolon and a quote: the cell is wrapped in quotes
        // and its inner quote doubled. Every row, the last included, ends with CR LF.
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::Czechia)
                               << QStringLiteral(
                                      "Běh;Zlomy;Tras v koridoru;Světlo;Poměr;"
                                      "Výslednice (px);Relativní pravděpodobnost;"
                                      "Doba kreslení (s)\r\n"
                                      "1;8;100;modré;2,92;123,5;0,12;2,5\r\n"
                                      "2;8;100;kmitočet 1,7;nedefinováno;123,5;nedefinováno;2,5\r\n"
                                      "3;8;100;\"kmitočet \"\"1;2\";nedefinováno;123,5;"
                                      "nedefinováno;2,5\r\n");
        // With a decimal point the comma separates, so now "kmitočet 1,7" must be quoted: the
        // typed frequency keeps its own comma whatever the locale. The third row stays quoted
        // because of its inner quote. Headings and words remain Czech.
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringLiteral(
                                        "Běh,Zlomy,Tras v koridoru,Světlo,Poměr,"
                                        "Výslednice (px),Relativní pravděpodobnost,"
                                        "Doba kreslení (s)\r\n"
                                        "1,8,100,modré,2.92,123.5,0.12,2.5\r\n"
                                        "2,8,100,\"kmitočet 1,7\",nedefinováno,123.5,"
                                        "nedefinováno,2.5\r\n"
                                        "3,8,100,\"kmitočet \"\"1;2\",nedefinováno,123.5,"
                                        "nedefinováno,2.5\r\n");
    }

    void csvFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        // Must come before the cells are made, since runCells already turns numbers into text with
        // the locale's decimal sign.
        QLocale::setDefault(locale);
        QList<QStringList> rows{runColumnHeadings()};
        // Frequency "1" is shown as the colour name "modré"; the other two appear as typed after
        // "kmitočet".
        rows << runCells(sample(1, 2.9176, QStringLiteral("1")))
             << runCells(sample(2, std::nullopt, QStringLiteral("1,7")))
             << runCells(sample(3, std::nullopt, QStringLiteral("\"1;2")));
        QCOMPARE(csvText(rows), expected);
    }
};

// No application object is created, so code tested here must work without one.
QTEST_APPLESS_MAIN(LessonRecordsTest)
#include "test_lessonRecords.moc"
