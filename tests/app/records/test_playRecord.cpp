// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "numberText.h"
#include "records/playRecord.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// A lesson as a teacher makes it, one word a step: "run"; "stop:N" (a run stopped at its Nth
// delay); "stepped:N" (a run stepped N paths, then let go); "red", "blue" (the options, which
// draw a preview wave); "kinks:N", "paths:N" (the options); "freq:X" (X typed into the frequency
// box, with the locale's decimal separator).
void play(Window& window, const QString& lesson) {
    for (const QString& step : lesson.split(u' ', Qt::SkipEmptyParts)) {
        const QString word = step.section(u':', 0, 0);
        const QString arg = step.section(u':', 1);
        Controls& controls = window.controls();
        if (word == QLatin1String("run")) {
            window.runOn(window.canvas(), {});
        } else if (word == QLatin1String("stop")) {
            int delays = 0;
            window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
                if (++delays == arg.toInt())
                    window.stopRun();
                serve();
            });
        } else if (word == QLatin1String("stepped")) {
            int steps = 0;
            QTimer stepper;
            QObject::connect(&stepper, &QTimer::timeout, [&] {
                if (!window.runPaused())
                    return;
                if (++steps <= arg.toInt())
                    window.stepRun();
                else
                    window.togglePause(); // stepping ends; the run goes on
            });
            stepper.start(0);
            window.runOn(window.canvas(), {}, Window::RunStart::Stepped);
        } else if (word == QLatin1String("red")) {
            controls.select(ctl::opCerveny);
        } else if (word == QLatin1String("blue")) {
            controls.select(ctl::opModry);
        } else if (word == QLatin1String("kinks")) {
            controls.select(ctl::kinkOptions[arg.toInt()]);
        } else if (word == QLatin1String("paths")) {
            controls.select(QStringLiteral("op") + arg);
        } else if (word == QLatin1String("freq")) {
            controls.setText(ctl::nKmitocet, realText(arg.toDouble()));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

QImage picture(Window& window) {
    return window.canvas().image().convertToFormat(QImage::Format_RGB32);
}

QStringList shownTexts(Window& window) {
    QStringList texts;
    for (const char* name : {ctl::nPomer, ctl::nCornu, ctl::nDispersion, ctl::labZdroj, ctl::nPocet,
                             ctl::nKmitocet, ctl::HScroll1}) {
        // Where a hidden caption stands does not show.
        const auto* widget = window.findChild<QWidget*>(name);
        texts << (widget->isVisibleTo(&window)
                      ? QStringLiteral("%1 at %2,%3").arg(name).arg(widget->x()).arg(widget->y())
                      : QStringLiteral("%1 hidden").arg(name));
    }
    // nPomer is hidden; the ratio it held is in the table.
    for (const char* box : {ctl::nPocet, ctl::nTrajektorie, ctl::nKmitocet})
        texts << window.controls().getText(box);
    const WindowSettings settings = windowSettingsOf(window.controls());
    texts << QString::number(settings.speedOption) << QString::number(settings.scroll)
          << QString::number(settings.red);
    return texts;
}

QStringList table(Window& window) {
    QStringList rows;
    for (const FinishedRun& run : window.lesson().runs)
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(run.number)
                    .arg(run.kinks)
                    .arg(run.paths)
                    .arg(run.ratio ? QString::number(*run.ratio) : QStringLiteral("-"))
                    .arg(run.resultantLength);
    for (const MarkerRecord& marker : window.lesson().markers)
        rows << QStringLiteral("marker %1 %2").arg(marker.run).arg(marker.ratioText);
    return rows;
}

} // namespace

class PlayRecordTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // A lesson played live in one window, and rebuilt from its record in another, shows the same
    // picture, captions, ratio, table and markers; and the next runs and preview waves after it
    // draw the same in both, so the random source and the drawing state are as the lesson left
    // them.
    void aRebuiltLessonIsTheLiveLesson_data() {
        QTest::addColumn<QString>("lesson");
        QTest::newRow("default") << "run";
        QTest::newRow("stopped runs") << "run stop:3 run stop:40";
        QTest::newRow("stopped at its first delay") << "stop:1";
        QTest::newRow("stepped runs") << "stepped:3 run stepped:0";
        QTest::newRow("preview clicks between runs") << "red run blue red run blue";
        QTest::newRow("0 kinks") << "kinks:0 run";
        QTest::newRow("1 path") << "paths:1 run kinks:3 run";
        QTest::newRow("a typed frequency text") << "freq:0.7 run";
        QTest::newRow("ratio nedefinováno") << "kinks:0 paths:1 freq:1.7 run";
        QTest::newRow("preview only") << "red blue red";
        QTest::newRow("30 runs") << QStringLiteral("paths:5 kinks:2 ") +
                                        QStringLiteral("run ").repeated(14) +
                                        QStringLiteral("red ") +
                                        QStringLiteral("run ").repeated(15) +
                                        QStringLiteral("paths:100 kinks:8 run");
    }
    void aRebuiltLessonIsTheLiveLesson() {
        QFETCH(QString, lesson);
        auto live = openWindow();
        auto rebuilt = openWindow();
        QVERIFY(live && rebuilt);
        play(*live, lesson);
        // The other window is somewhere else in a lesson of its own.
        play(*rebuilt, QStringLiteral("kinks:5 red run"));

        rebuilt->replaceLesson(live->lessonRecord(), windowSettingsOf(live->controls()));
        QCOMPARE(picture(*rebuilt), picture(*live));
        QCOMPARE(shownTexts(*rebuilt), shownTexts(*live));
        QCOMPARE(table(*rebuilt), table(*live));
        QCOMPARE(rebuilt->random().state(), live->random().state());

        // The lesson goes on alike in both.
        const QString more = QStringLiteral("kinks:8 paths:10 blue run red stop:2 run");
        play(*live, more);
        play(*rebuilt, more);
        QCOMPARE(picture(*rebuilt), picture(*live));
        QCOMPARE(table(*rebuilt), table(*live));
    }

    // A stopped run records how far it got exactly: one call more or fewer changes the picture.
    void aStoppedRunIsKeptToTheCall() {
        auto live = openWindow();
        auto other = openWindow();
        QVERIFY(live && other);
        play(*live, QStringLiteral("run stop:7"));
        LessonRecord record = live->lessonRecord();
        QCOMPARE(record.events.size(), std::size_t{2});
        const RecordedRun& stopped = record.events.back().run;
        QCOMPARE(stopped.end, RunEnd::Stopped);
        QVERIFY(stopped.stoppedAfterCalls > 0);
        other->replaceLesson(record, windowSettingsOf(live->controls()));
        QCOMPARE(picture(*other), picture(*live));
        record.events.back().run.stoppedAfterCalls += 200;
        other->replaceLesson(record, windowSettingsOf(live->controls()));
        QVERIFY(picture(*other) != picture(*live));
    }

    // Culling earlier runs' primitives changes no pixel and leaves most of them out.
    void cullingLeavesThePictureAsItIs() {
        auto live = openWindow();
        QVERIFY(live);
        play(*live, QStringLiteral("paths:5 run run red run blue run"));
        const LessonRecord& record = live->lessonRecord();
        const QSize size = live->canvas().imageSize();
        RasterCanvas full(size), culled(size);
        const RebuiltLesson all = playRecord(record, full, Culling::Off);
        const RebuiltLesson some = playRecord(record, culled, Culling::On);
        QCOMPARE(culled.image(), full.image());
        QCOMPARE(all.primitivesLeftOut, std::int64_t{0});
        QVERIFY(some.primitivesLeftOut > 2 * some.primitivesDrawn / 3);
    }
};

QTEST_MAIN(PlayRecordTest)
#include "test_playRecord.moc"
