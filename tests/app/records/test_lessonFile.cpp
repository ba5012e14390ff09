// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/lessonFile.h"

#include <QTest>

namespace {

// A small good file: the window's settings, a preview wave, a finished and a stopped run.
const char* const goodFile = R"({"program":"Lumiweave","version":1,"startLight":"blue",
 "settings":{"kinks":8,"paths":100,"slowdown":1,"frequency":"1","light":"blue","speedOption":0,
             "scroll":1},
 "events":[{"preview":"red"},
  {"run":{"kinks":3,"paths":5,"slowdown":2000,"frequency":"0.5","light":"red",
          "random":"4c756d6977656176","canvasWidth":782,"stepped":false,"end":"finished",
          "seconds":2.5}},
  {"run":{"kinks":0,"paths":1,"slowdown":1,"frequency":"1,7","light":"blue",
          "random":"0123456789abcdef","canvasWidth":1280.5,"stepped":true,"end":"stopped",
          "stoppedAfterCalls":1234}}]})";

// The good file with one text replaced.
QByteArray goodWith(const char* from, const QByteArray& to) {
    // Each call starts from a fresh copy, so one row's change does not reach another.
    QByteArray bytes(goodFile);
    // Only the first match is replaced, so the text given picks the place: "kinks":8 is found in
    // the settings, "kinks":3 in the first run, and "light":"red" in that run because the settings
    // say blue.
    const qsizetype at = bytes.indexOf(from);
    // A text that is not in the good file would leave nothing to replace; a debug build stops here
    // instead of going on with position -1.
    Q_ASSERT(at >= 0);
    return bytes.replace(at, qstrlen(from), to);
}

// Gives the good file with count preview events in place of its own three. A count of 2 puts two
// {"preview":"blue"} objects, parted by one comma, into "events".
QByteArray manyRuns(int count) {
    QByteArray events;
    for (int i = 0; i < count; ++i)
        events += QByteArray(i ? "," : "") + R"({"preview":"blue"})";
    // The new array is closed here, and the good file's own events fall under the key "old", whose
    // opening bracket pairs with the closing one still in the text. The JSON stays well formed and
    // only the event count differs.
    return goodWith(R"("events":[)", "\"events\":[" + events + "],\"old\":[");
}

} // namespace

// Checks decodeLesson from both sides: the good file must come through with its values intact, and
// copies of it with one thing wrong must be refused with a telling message. Qt Test runs
// aBadFileSaysWhatIsWrong once for each row of the _data slot of the same name.
class LessonFileTest : public QObject {
    Q_OBJECT

  private slots:
    void aGoodFileIsReadWhole() {
        const LessonReading read = decodeLesson(goodFile);
        // A failed check leaves the test function, so the lesson is not dereferenced below when
        // there is none; the decoder's own message is printed instead.
        QVERIFY2(read.lesson, qPrintable(read.error));
        const LessonFile& lesson = *read.lesson;
        QCOMPARE(lesson.settings.kinks, 8);
        QCOMPARE(lesson.settings.speedOption, 0);
        // The file's startLight is blue, which is false here, as red is the true value of the
        // light flags.
        QCOMPARE(lesson.record.startFill, startFillFor(false));
        // Checked before the indexing below, which needs all three events to be there.
        QCOMPARE(lesson.record.events.size(), std::size_t{3});
        QVERIFY(lesson.record.events[0].kind == LessonEvent::Kind::Preview);
        QVERIFY(lesson.record.events[0].red);
        const RecordedRun& finished = lesson.record.events[1].run;
        QCOMPARE(finished.settings.kinks, 3);
        QCOMPARE(finished.settings.paths, 5);
        QCOMPARE(finished.settings.slowdown, 2000);
        QCOMPARE(finished.settings.frequencyText, QStringLiteral("0.5"));
        QVERIFY(finished.settings.red);
        // The 16 hexadecimal digits fill exactly 64 bits, so the literal repeats the digits of the
        // file.
        QCOMPARE(finished.randomState, 0x4c756d6977656176ull);
        QCOMPARE(finished.end, RunEnd::Finished);
        QCOMPARE(finished.seconds, 2.5);
        const RecordedRun& stopped = lesson.record.events[2].run;
        QCOMPARE(stopped.end, RunEnd::Stopped);
        QCOMPARE(stopped.stoppedAfterCalls, std::int64_t{1234});
        // 1280.5 has an exact float value, so nothing is lost in the narrower type.
        QCOMPARE(stopped.canvasWidth, 1280.5f);
        QVERIFY(stopped.stepped);
        // Written again, it reads the same.
        const LessonReading again = decodeLesson(encodeLesson(lesson));
        QVERIFY(again.lesson);
        // Comparing the encoded texts covers every field the encoder writes, without naming them
        // one by one.
        QCOMPARE(encodeLesson(*again.lesson), encodeLesson(lesson));
    }

    // Each bad file gives a message that says what is wrong (the field, by its path) and what was
    // expected, and no lesson.
    void aBadFileSaysWhatIsWrong_data() {
        // The column names must be the ones QFETCH asks for in the test below.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("empty") << QByteArray() << QStringList{"prázdný", "JSON"};
        QTest::newRow("spaces only") << QByteArray(" \n") << QStringList{"prázdný"};
        QTest::newRow("not JSON") << QByteArray("Hodina 3: 8 zlomů")
                                  << QStringList{"není to platný text JSON", "na znaku"};
        // The eight bytes of the PNG signature, given with their length.
        QTest::newRow("a picture")
            << QByteArray("\x89PNG\r\n\x1a\n", 8) << QStringList{"není to platný text JSON"};
        // The first 200 bytes end inside the first event, so the brackets stay open; the message
        // has to give the length, too.
        QTest::newRow("truncated")
            << QByteArray(goodFile).left(200) << QStringList{"neúplný", "z 200"};
        QTest::newRow("another program's JSON")
            << QByteArray(R"({"version":1})") << QStringList{"není hodina Lumiweave", "program"};
        QTest::newRow("a JSON array") << QByteArray("[1,2]") << QStringList{"není hodina"};
        // One above the newest version that is read; the message names both numbers.
        QTest::newRow("newer format version")
            << goodWith("\"version\":1", "\"version\":2") << QStringList{"verze 2", "nejvýše 1"};
        QTest::newRow("version as text") << goodWith("\"version\":1", "\"version\":\"1\"")
                                         << QStringList{"„version“", "celé číslo"};
        // 9 is one above the top of the range. The run is events[1], since counting starts at 0
        // with the preview.
        QTest::newRow("kinks out of range")
            << goodWith("\"kinks\":3", "\"kinks\":9")
            << QStringList{"„events[1].run.kinks“", "9", "od 0 do 8"};
        // 7 lies between two options, so a check of the range alone would let it pass.
        QTest::newRow("paths not an option")
            << goodWith("\"paths\":100", "\"paths\":7")
            << QStringList{"„settings.paths“", "1, 5, 10, 20, 50 nebo 100"};
        QTest::newRow("slowdown out of range")
            << goodWith("\"slowdown\":2000", "\"slowdown\":0")
            << QStringList{"„events[1].run.slowdown“", "od 1 do 4000"};
        QTest::newRow("scroll out of range") << goodWith("\"scroll\":1", "\"scroll\":40000")
                                             << QStringList{"„settings.scroll“", "40000"};
        QTest::newRow("kinks as text")
            << goodWith("\"kinks\":8", "\"kinks\":\"8\"")
            << QStringList{"„settings.kinks“", "špatný typ", "celé číslo"};
        // 7.5 is within 0 to 8, so it can be refused only for not being whole.
        QTest::newRow("kinks a fraction") << goodWith("\"kinks\":8", "\"kinks\":7.5")
                                          << QStringList{"„settings.kinks“", "celé číslo"};
        QTest::newRow("light unknown") << goodWith("\"light\":\"red\"", "\"light\":\"green\"")
                                       << QStringList{"„events[1].run.light“", "\"red\""};
        QTest::newRow("stepped as a number")
            << goodWith("\"stepped\":true", "\"stepped\":1")
            << QStringList{"„events[2].run.stepped“", "true nebo false"};
        // The old array moves to the key "x" to keep the JSON well formed, leaving "events" as an
        // empty object.
        QTest::newRow("events an object")
            << goodWith("\"events\":[", "\"events\":{},\"x\":[") << QStringList{"„events“", "pole"};
        QTest::newRow("an event neither run nor preview")
            << goodWith("{\"preview\":\"red\"}", "{\"wave\":\"red\"}")
            << QStringList{"„events[0]“", "„run“ nebo „preview“"};
        // Renaming the key takes the field away while its value stays in the file under a name
        // that is not looked for.
        QTest::newRow("a missing field") << goodWith("\"seconds\":2.5", "\"second\":2.5")
                                         << QStringList{"chybí", "„events[1].run.seconds“"};
        // The length stays at 16 and only the last character is not a hexadecimal digit, so
        // counting characters is not enough.
        QTest::newRow("random state not hex")
            << goodWith("0123456789abcdef", "0123456789abcdeg")
            << QStringList{"„events[2].run.random“", "16 šestnáctkových číslic"};
        QTest::newRow("stopped after a negative count")
            << goodWith("\"stoppedAfterCalls\":1234", "\"stoppedAfterCalls\":-1")
            << QStringList{"„events[2].run.stoppedAfterCalls“"};
        QTest::newRow("an end unknown") << goodWith("\"end\":\"finished\"", "\"end\":\"crashed\"")
                                        << QStringList{"\"finished\" nebo \"stopped\""};
        // One character over the limit. The closing quote in the searched text keeps the match to
        // the settings, as the second run's text starts with 1 as well.
        QTest::newRow("a frequency text too long")
            << goodWith("\"frequency\":\"1\"",
                        "\"frequency\":\"" + QByteArray(maxFrequencyTextLength + 1, '1') + '"')
            << QStringList{"„settings.frequency“", "nejvýše 200 znaků"};
        // One event over the limit; theMostEventsAreTaken holds the other side of it.
        QTest::newRow("more events than the program rebuilds")
            << manyRuns(maxLessonEvents + 1) << QStringList{"2001 záznamů", "nejvýše 2000"};
    }
    void aBadFileSaysWhatIsWrong() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, told);
        const LessonReading read = decodeLesson(bytes);
        QVERIFY(!read.lesson);
        // Only these parts of the message are fixed, so the wording around them may change.
        for (const QString& words : told)
            QVERIFY2(read.error.contains(words), qPrintable(read.error + " lacks " + words));
    }

    // Exactly the maximum must still be read, so a limit check that is off by one fails either
    // here or in the row with one event more.
    void theMostEventsAreTaken() {
        const LessonReading read = decodeLesson(manyRuns(maxLessonEvents));
        QVERIFY2(read.lesson, qPrintable(read.error));
        QCOMPARE(read.lesson->record.events.size(), std::size_t{maxLessonEvents});
    }
};

QTEST_MAIN(LessonFileTest)
#include "test_lessonFile.moc"
