// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "fileSizeLimit.h"
#include "installedTranslators.h"
#include "lesson/animationExport.h"
#include "lesson/changedRect.h"
#include "lesson/gifPalette.h"
#include "lesson/runAnimation.h"
#include "records/lessonRecord.h"
#include "shared/drawnExtent.h"
#include "startup/programLanguage.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The canvas as the window shows it, in its drawn extent: what an animation's frames are.
QImage shownPicture(Window& window) {
    const QImage& image = window.canvas().image();
    const qreal ratio = image.devicePixelRatio();
    // The extent is scaled from the window's units to image pixels and rounded up, so a partly
    // covered pixel counts: a width of 101 at ratio 1.25 is 126.25, taken as 127.
    const QRect extent(0, 0, int(std::ceil(drawnExtent.width() * ratio)),
                       int(std::ceil(drawnExtent.height() * ratio)));
    // Clipped to the image, because copy() would pad whatever lies outside it with blank pixels.
    // The format is the one decode() gives its frames, so the two can be compared with ==.
    return image.copy(extent & image.rect()).convertToFormat(QImage::Format_RGB32);
}

// The canvas as a lesson begins: the window's own, wiped to the prompt.
QImage lessonStart(Window& window) {
    // This changes the window, so it has to come before the lesson's first selection or run. The
    // copy then stays as it is while later runs draw on the canvas.
    window.wipeToPrompt();
    return window.canvas().image().copy();
}

// The two lists run in step: delaysMs[i] is how long frames[i] stays up.
struct Decoded {
    std::vector<QImage> frames;
    std::vector<int> delaysMs;
};
Decoded decode(const QString& path) {
    Decoded decoded;
    QImageReader reader(path, "gif");
    while (reader.canRead()) {
        decoded.frames.push_back(reader.read().convertToFormat(QImage::Format_RGB32));
        // Asked after read(), so the delay belongs to the frame just read and not to the one
        // before.
        decoded.delaysMs.push_back(reader.nextImageDelay());
    }
    return decoded;
}

QSet<QRgb> coloursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a row as QRgb needs a 32-bit format. Callers pass pictures from shownPicture()
        // or decode(), both converted to RGB32.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            colours.insert(row[x] & RGB_MASK);
    }
    return colours;
}

} // namespace

class RunAnimationTest : public QObject {
    Q_OBJECT

  private slots:
    void changedRectBoundsTheDifferences_data() {
        QTest::addColumn<QList<QPoint>>("changed");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("nothing") << QList<QPoint>{} << QRect();
        // A QRect is given by its corner and size, so a single changed pixel is 1 by 1; no change
        // at all gives the null QRect.
        QTest::newRow("one pixel") << QList<QPoint>{{5, 7}} << QRect(5, 7, 1, 1);
        // Neither point is the box's top left corner: the left and top edges come from different
        // points, and the box is the whole 30 by 20 picture.
        QTest::newRow("opposite corners") << QList<QPoint>{{0, 19}, {29, 0}} << QRect(0, 0, 30, 20);
        // Columns 3 to 20 and rows 4 to 12, both ends included, make 18 by 9.
        QTest::newRow("a row and a column")
            << QList<QPoint>{{3, 4}, {3, 12}, {20, 12}} << QRect(3, 4, 18, 9);
    }
    void changedRectBoundsTheDifferences() {
        QFETCH(QList<QPoint>, changed);
        QFETCH(QRect, expected);
        QImage before(30, 20, QImage::Format_RGB32);
        // The listed points are painted blue on this grey, so each of them is a real difference
        // and nothing else is.
        before.fill(Qt::gray);
        QImage after = before.copy();
        for (const QPoint& point : changed)
            after.setPixel(point, qRgb(0, 0, 255));
        QCOMPARE(changedRect(before, after), expected);
    }

    void thePaletteKeepsEachColoursIndex() {
        // Indices are given out in the order colours are first asked for, and asking again gives
        // the same index.
        GifPalette palette;
        QCOMPARE(palette.indexOf(qRgb(192, 192, 192)), 0);
        QCOMPARE(palette.indexOf(qRgb(0, 0, 0)), 1);
        QCOMPARE(palette.indexOf(qRgb(192, 192, 192)), 0);
        // Alpha is no part of a colour.
        QCOMPARE(palette.indexOf(qRgba(0, 0, 0, 0)), 1);
        // 254 new colours, none of them the grey or the black above, fill the palette to exactly
        // 256, the most a GIF colour table holds. It is still exact at that point.
        for (int i = 0; i < 254; ++i)
            palette.indexOf(qRgb(i, 1, 1));
        QCOMPARE(palette.colours().size(), 256u);
        QVERIFY(palette.exact());
        // The 257th colour takes the nearest one in.
        QCOMPARE(palette.indexOf(qRgb(190, 190, 190)), 0);
        // One replaced colour is enough to make the palette inexact. Grey 190 got the index of
        // grey 192, and the table did not grow.
        QVERIFY(!palette.exact());
        QCOMPARE(palette.colours().size(), 256u);
    }

    // A lesson of a blue preview, a run of 5 kinks and 20 paths, a red preview and the default
    // run, exported run by run and read back by Qt's own GIF reader: the frames' count and delays
    // as planned, the first the picture before the run, the last the window's picture after it,
    // every colour one the window showed.
    void theFileShowsTheRunAsTheWindowDid_data() {
        QTest::addColumn<int>("runNumber");
        QTest::addColumn<double>("speed");
        QTest::newRow("the first run, 1x") << 1 << 1.0;
        QTest::newRow("the last run, 0.25x") << 2 << 0.25;
    }
    void theFileShowsTheRunAsTheWindowDid() {
        QFETCH(int, runNumber);
        QFETCH(double, speed);
        auto window = openWindow();
        QVERIFY(window);
        // Taken before anything is selected: the source below is built from this picture and the
        // lesson's record, not from the canvas as it is later.
        const QImage start = lessonStart(*window);
        Controls& controls = window->controls();
        controls.select(ctl::opModry);
        // The reference pictures are taken from the live window right before and after each run,
        // so the export is judged against what was really shown.
        const QImage beforeFirst = shownPicture(*window);
        controls.select(ctl::kinkOptions[5]);
        controls.select(QStringLiteral("op20"));
        window->runOn(window->canvas(), {});
        const QImage afterFirst = shownPicture(*window);
        // Going to red and back to blue puts two colour changes between the runs. Kinks and paths
        // are then set again, because the first run had changed them.
        controls.select(ctl::opCerveny);
        controls.select(ctl::opModry);
        controls.select(ctl::kinkOptions[8]);
        controls.select(QStringLiteral("op100"));
        const QImage beforeLast = shownPicture(*window);
        window->runOn(window->canvas(), {});
        const QImage afterLast = shownPicture(*window);

        const LessonRecord& record = window->lessonRecord();
        const int event = finishedRunEvent(record, runNumber);
        // Colour choices count as events beside the runs, while the kinks and paths chosen do not:
        // blue is 0, the first run 1, red 2, blue 3, the second run 4.
        QCOMPARE(event, runNumber == 1 ? 1 : 4);
        const AnimationSource source = animationSourceFor(record, event, start, window->size());
        const std::vector<PlannedFrame> plan = plannedFrames(source, {speed, 20});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("run.gif"));
        // saveAnimation() returns an empty string when the file is written, otherwise the reason
        // why not.
        QCOMPARE(saveAnimation(source, plan, path), QString());

        // The estimate the dialog shows (and the size bound is judged by) is of the right order.
        const double estimate = estimatedBytes(plan, QSizeF(drawnExtent), start.devicePixelRatio());
        const double written = static_cast<double>(QFileInfo(path).size());
        // The bounds are loose on purpose of the check's scope: for a file of 100 kB, estimates
        // from 50 to 300 kB pass.
        QVERIFY2(estimate >= written * 0.5 && estimate <= written * 3,
                 qPrintable(QStringLiteral("%1 estimated, %2 written").arg(estimate).arg(written)));

        const Decoded decoded = decode(path);
        // Rendered a second time, apart from the save, to tell what frames and delays the file
        // should hold.
        const Animation animation = renderAnimation(source, plan);
        QCOMPARE(decoded.frames.size(), animation.frames.size());
        QVERIFY(decoded.frames.size() > 5);
        // Planned frames that show the same picture may be joined into one, so the file can have
        // fewer frames than the plan but not more.
        QVERIFY(decoded.frames.size() <= plan.size());
        int totalMs = 0;
        for (std::size_t i = 0; i < decoded.frames.size(); ++i) {
            // GIF delays are in hundredths of a second while the reader reports milliseconds: 5
            // becomes 50.
            QCOMPARE(decoded.delaysMs[i], animation.frames[i].centiseconds * 10);
            totalMs += decoded.delaysMs[i];
        }
        // The finished picture is held for three seconds.
        QCOMPARE(decoded.delaysMs.back(), 3000);
        // Joined frames keep the time: the length is the plan's.
        QCOMPARE(totalMs, qRound(animationSeconds(plan) * 1000));
        // Compared pixel by pixel, so any colour shifted on the way through the GIF palette would
        // fail here.
        QCOMPARE(decoded.frames.front(), runNumber == 1 ? beforeFirst : beforeLast);
        QCOMPARE(decoded.frames.back(), runNumber == 1 ? afterFirst : afterLast);
        const QSet<QRgb> shown = coloursOf(beforeFirst) | coloursOf(afterFirst) |
                                 coloursOf(beforeLast) | coloursOf(afterLast);
        // contains() with a set asks for a subset. A blended or replaced colour that none of the
        // four pictures has would fail, even in a single frame.
        for (const QImage& frame : decoded.frames)
            QVERIFY(shown.contains(coloursOf(frame)));
        // Frames in between are pictures of the run in progress: each differs from the last.
        QVERIFY(decoded.frames[decoded.frames.size() / 2] != decoded.frames.back());
    }

    // A disk that takes part of the file (a file size limit stands in for it) or a folder that
    // cannot be written is said in the system's words, and any old file is kept.
    void aFailedWriteSaysWhyAndKeepsTheOldFile() {
        auto window = openWindow();
        QVERIFY(window);
        const QImage start = lessonStart(*window);
        window->runOn(window->canvas(), {});
        // The run is the lesson's first event, hence index 0.
        const AnimationSource source =
            animationSourceFor(window->lessonRecord(), 0, start, window->size());
        const std::vector<PlannedFrame> plan = plannedFrames(source, {0.25, 20});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("run.gif"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        // Closed before the export, so that the three bytes are on disk and not in a buffer.
        old.close();
        // The export has to need more than 20000 bytes for the limit to strike; the slow speed of
        // 0.25 helps to make it long enough.
        const QString reason =
            underFileSizeLimit(20000, [&] { return saveAnimation(source, plan, path); });
        QCOMPARE(reason, QStringLiteral("File too large"));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        // No half-written file may be left beside the old one.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"run.gif"});

        const QString missing = saveAnimation(source, plan, folder.filePath("gone/other.gif"));
        QVERIFY2(missing.contains(QStringLiteral("No such file")), qPrintable(missing));
        // Root writes into any folder.
        if (geteuid() != 0) {
            // Reading and entering stay allowed, so it is the missing write permission that makes
            // the save fail.
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            const QString denied = saveAnimation(source, plan, folder.filePath("other.gif"));
            // Given back before the check, since a failing QVERIFY2 returns at once and the
            // temporary folder could then not be emptied.
            QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            // The first letter is left out so that its case does not matter.
            QVERIFY2(denied.contains(QStringLiteral("ermission")), qPrintable(denied));
        }
    }

    // A cancel leaves no file and keeps the old one, whenever it comes.
    void aCancelLeavesNoFile_data() {
        QTest::addColumn<int>("cancelAt");
        QTest::newRow("first frame") << 1;
        QTest::newRow("midway") << 20;
        // A value below zero stands for a cancel at the call that follows the planned frames.
        QTest::newRow("after the last frame") << -1;
    }
    void aCancelLeavesNoFile() {
        QFETCH(int, cancelAt);
        auto window = openWindow();
        QVERIFY(window);
        const QImage start = lessonStart(*window);
        window->runOn(window->canvas(), {});
        const AnimationSource source =
            animationSourceFor(window->lessonRecord(), 0, start, window->size());
        const std::vector<PlannedFrame> plan = plannedFrames(source, {0.25, 20});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("run.gif"));
        int calls = 0;
        const int planned = static_cast<int>(plan.size());
        QVERIFY_THROWS_EXCEPTION(AnimationCancelled,
                                 saveAnimation(source, plan, path, [&](int, int) {
                                     ++calls;
                                     // Returning false cancels. With 20, calls 1 to 19 return true
                                     // and the 20th false; with -1, false comes at call planned +
                                     // 1, so the save must ask once more after its last frame.
                                     return cancelAt > 0 ? calls < cancelAt : calls <= planned;
                                 }));
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
    // The suggested name speaks the program's language; its speed follows the locale's numbers.
    void theSuggestedNameSpeaksTheProgramsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("expected");
        // The time 11:15:00 is written 111500. The rows spell the speed with a comma, which the
        // test swaps for the locale's own decimal sign.
        QTest::newRow("Czech, blue")
            << QStringLiteral("cs") << false
            << QStringLiteral("lumiweave-2026-12-18-111500-8-zlomu-100-tras-modre-zpomaleni-1-"
                              "rychlost-0,25.gif");
        QTest::newRow("Czech, red")
            << QStringLiteral("cs") << true
            << QStringLiteral("lumiweave-2026-12-18-111500-8-zlomu-100-tras-cervene-zpomaleni-1-"
                              "rychlost-0,25.gif");
        QTest::newRow("English, blue")
            << QStringLiteral("en") << false
            << QStringLiteral(
                   "lumiweave-2026-12-18-111500-8-kinks-100-paths-blue-slowdown-1-speed-0,25.gif");
        QTest::newRow("English, red")
            << QStringLiteral("en") << true
            << QStringLiteral(
                   "lumiweave-2026-12-18-111500-8-kinks-100-paths-red-slowdown-1-speed-0,25.gif");
    }
    void theSuggestedNameSpeaksTheProgramsLanguage() {
        QFETCH(QString, language);
        QFETCH(bool, red);
        QFETCH(QString, expected);
        QVERIFY(loadProgramCatalogue(*qApp, language));
        // The catalogue is installed on the application, which all rows share. The guard removes
        // it even when a check returns early, so no row inherits the language of the one before.
        const auto unload = qScopeGuard(removeInstalledTranslators);
        // Just the colour is set; the 8 kinks, 100 paths and slowdown 1 in the names are the
        // defaults of RecordedSettings.
        RecordedSettings settings;
        settings.red = red;
        const QDateTime when(QDate(2026, 12, 18), QTime(11, 15, 0));
        const QString point = QLocale().decimalPoint();
        // With a decimal point the expected ending becomes 0.25.gif; with a comma the text stays
        // as it is.
        expected.replace(QStringLiteral("0,25"),
                         QStringLiteral("0") + point + QStringLiteral("25"));
        QCOMPARE(animationFileName(settings, 0.25, when), expected);
    }
};

QTEST_MAIN(RunAnimationTest)

#include "test_runAnimation.moc"
