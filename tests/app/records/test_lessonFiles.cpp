// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "lesson/lessonFiles.h"
#include "lesson/lessonKeeping.h"
#include "lesson/newLesson.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Brings both sides of a comparison to one pixel format, so that QImage equality depends on the
// size and the colours.
QImage picture(Window& window) {
    return window.canvas().image().convertToFormat(QImage::Format_RGB32);
}

// Two runs and a preview wave, the second run stopped at its fifth delay, then other settings.
void teach(Window& window) {
    // Leaves three events in the record: the finished run, the preview wave drawn by choosing red,
    // and the stopped run. The tests below rely on that count.
    window.controls().select(ctl::op3z);
    window.controls().select(ctl::op10);
    window.runOn(window.canvas(), {});
    window.controls().select(ctl::opCerveny);
    int delays = 0;
    window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
        // The count equals 5 just once, so the stop is asked for a single time; serve is still
        // called in that delay as in the others.
        if (++delays == 5)
            window.stopRun();
        serve();
    });
    // These come after the last run, so the window's settings differ from those of the recorded
    // runs and must be saved on their own.
    window.controls().select(ctl::op5z);
    window.controls().setText(ctl::nKmitocet, QStringLiteral("0.7"));
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, which decodeLesson refuses, so eventsIn gives
    // -1 for it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many events the lesson file holds; -1 when it holds no lesson.
int eventsIn(const QString& path) {
    const LessonReading read = decodeLesson(contents(path));
    // -1 keeps a missing or unreadable file apart from a lesson with 0 events, and lets a waiting
    // check simply try again.
    return read.lesson ? static_cast<int>(read.lesson->record.events.size()) : -1;
}

} // namespace

// Runs real windows through saving, opening and automatic keeping of lessons, and compares what
// they show and hold afterwards. The file functions return an error text, which is empty on
// success.
class LessonFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Windows close at the end of each test, and the application must not quit with them.
        QApplication::setQuitOnLastWindowClosed(false);
        // Sends QStandardPaths to separate test folders, away from the user's own files; it has to
        // come before the first path is asked for.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Qt Test calls this before each test function and each data row. A file left by an earlier
    // one could otherwise satisfy a check on the event count or on existence too early.
    void init() {
        QFile::remove(unsavedLessonPath());
        QFile::remove(lastLessonPath());
    }

    // Saved and opened in another window: the same picture, table, settings and random source,
    // and the next run draws the same in both.
    void anOpenedLessonGoesOnAsTheSavedOne() {
        auto teacher = openWindow();
        auto classroom = openWindow();
        QVERIFY(teacher && classroom);
        teach(*teacher);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hodina.lumiweave"));
        QCOMPARE(saveLessonFile(*teacher, path), QString());
        // Looks at the raw bytes, so it also fixes the space after the colon.
        QVERIFY(contents(path).contains("\"program\": \"Lumiweave\""));

        QCOMPARE(openLessonFile(*classroom, path), QString());
        QCOMPARE(picture(*classroom), picture(*teacher));
        // Two runs were started, but the stopped one does not count as finished.
        QCOMPARE(classroom->lesson().runsFinished, 1);
        // Must be compared before the next runs, which go on from this state.
        QCOMPARE(classroom->random().state(), teacher->random().state());
        QVERIFY(classroom->controls().isSelected(ctl::op5z));
        QVERIFY(classroom->controls().isSelected(ctl::opCerveny));
        QCOMPARE(classroom->controls().getText(ctl::nKmitocet), QStringLiteral("0.7"));
        classroom->runOn(classroom->canvas(), {});
        teacher->runOn(teacher->canvas(), {});
        QCOMPARE(picture(*classroom), picture(*teacher));
        // The last entry in each table is the run just made, so equal ratios show that the new
        // runs agree in numbers as well as in pixels.
        QCOMPARE(classroom->lesson().runs.back().ratio, teacher->lesson().runs.back().ratio);
    }

    // A file that cannot be opened leaves the lesson as it was, and says why.
    void aBadFileLeavesTheLessonAsItWas_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        QTest::newRow("not JSON") << QByteArray("obrázek") << "JSON";
        QTest::newRow("empty") << QByteArray() << "prázdný";
        // Settings and events are absent too, yet the message must speak of the version, so the
        // version has to be judged before the missing fields.
        QTest::newRow("newer") << QByteArray(R"({"program":"Lumiweave","version":7})") << "verze 7";
    }
    void aBadFileLeavesTheLessonAsItWas() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        auto window = openWindow();
        QVERIFY(window);
        teach(*window);
        // Taken after teaching, so there is a drawn lesson that a failed opening could spoil.
        const QImage before = picture(*window);
        const QString kinks = window->controls().getText(ctl::nPocet);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bad.lumiweave"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out the buffered bytes before the file is opened again by its path.
        file.close();
        QVERIFY(openLessonFile(*window, path).contains(told));
        QCOMPARE(picture(*window), before);
        QCOMPARE(window->lessonRecord().events.size(), std::size_t{3});
        QCOMPARE(window->controls().getText(ctl::nPocet), kinks);
        // A path with no file behind it must give an error text as well.
        QVERIFY(!openLessonFile(*window, folder.filePath(QStringLiteral("none"))).isEmpty());
    }

    // The lesson in progress is written after each event; "Nová hodina" keeps it as the last
    // lesson, which opens again. (A normal end: e2e_lessonFiles.)
    void theLessonIsKeptWithoutAsking() {
        auto window = openWindow();
        QVERIFY(window);
        // Has to be on before the first event, as the file is expected to follow from the first
        // run on.
        keepLessonSafe(*window);
        window->controls().select(ctl::op1);
        window->runOn(window->canvas(), {});
        // The file may appear a little later, so the check is repeated while the event loop runs,
        // until it holds or times out.
        QTRY_COMPARE(eventsIn(unsavedLessonPath()), 1);
        // Choosing the other light draws a preview wave, which is the second event.
        window->controls().select(ctl::opCerveny);
        QTRY_COMPARE(eventsIn(unsavedLessonPath()), 2);
        const QImage taught = picture(*window);

        startNewLesson(*window);
        QVERIFY(!QFile::exists(unsavedLessonPath()));
        QVERIFY(QFile::exists(lastLessonPath()));
        // Without this difference, finding the same picture after reopening would prove nothing.
        QVERIFY(picture(*window) != taught);
        openLastLesson(*window);
        QCOMPARE(picture(*window), taught);
        // Of the two events only the run counts here, not the preview.
        QCOMPARE(window->lesson().runsFinished, 1);
    }
};

QTEST_MAIN(LessonFilesTest)
#include "test_lessonFiles.moc"
