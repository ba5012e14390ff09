// SPDX-License-Identifier: GPL-3.0-or-later

#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "userActions.h"
#include "waits.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString speedTitle = QStringLiteral("^Animace běhu$");
const QString fileTitle = QStringLiteral("^Uložit běh jako animaci$");
const QString progressTitle = QStringLiteral("^Ukládám animaci$");

// The areas of the drawing no control covers: the corridors, the dispersion chart's grid, the
// bars and chains (the captions lie around them).
const QRect uncovered[] = {QRect(68, 95, 340, 195), QRect(545, 66, 185, 172),
                           QRect(65, 415, 670, 78), QRect(330, 326, 150, 64)};

int differingIn(const QImage& a, const QImage& b, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

std::vector<QImage> framesOf(const QString& path) {
    std::vector<QImage> frames;
    QImageReader reader(path, "gif");
    while (reader.canRead())
        frames.push_back(reader.read().convertToFormat(QImage::Format_RGB32));
    return frames;
}

// The program's window has the keyboard's focus again, as after a dialog over it has closed.
bool windowHasTheFocus(XSession& x) {
    return waitUntil(changeTimeoutMs, [&] {
        const auto state = x.programState();
        return state && !state->filter(QStringLiteral(" in frmLumiweave")).isEmpty();
    });
}

// "Uložit běh jako animaci…" from the lesson menu: clicked in its row, the eighth of the menu
// opened at the blank drawing (after five entries and a separator); the speed dialog is shown
// with its title in the program's language.
bool openFromTheMenu(XSession& x, const QString& dialogTitle = speedTitle) {
    // After a dialog has closed, the window manager may give the window its focus back late, and
    // the focused button's frame would then change beside the menu: the menu opens over a window
    // that has the focus and holds still.
    if (!windowHasTheFocus(x))
        return false;
    const QImage before = whenStill(x, QRect());
    if (before.isNull())
        return false;
    if (!rightClick(x, blankDrawing))
        return false;
    const QImage open = afterChange(x, before, before.rect());
    if (open.isNull())
        return false;
    x.keep(open, QStringLiteral("animation-menu"));
    const QPoint entry = changedArea(before, open).topLeft() + QPoint(80, 147);
    return x.click(entry) && whenShown(x, dialogTitle);
}

// The speed dialog accepted as offered, the file named in the save dialog.
bool chooseFile(XSession& x, const QString& path) {
    return x.key(QStringLiteral("Return")) && whenShown(x, fileTitle) &&
           x.key(QStringLiteral("ctrl+a")) &&
           x.xdotool(
               {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), path}) &&
           x.key(QStringLiteral("Return"));
}

// The table of runs' window: its area on the screen, once it is shown.
std::optional<QRect> tableWindow(XSession& x) {
    std::optional<QString> id;
    if (!waitUntil(changeTimeoutMs,
                   [&] { return (id = shownWindow(x, QStringLiteral("^Tabulka b"))).has_value(); }))
        return std::nullopt;
    return x.shownArea(*id);
}

// A question over the save dialog (the replacement of a file, the size bound) carries the
// dialog's title; it is the small window of the two.
std::optional<QRect> questionOverTheFileDialog(XSession& x) {
    std::optional<QRect> area;
    waitUntil(changeTimeoutMs, [&] {
        const auto id = shownWindow(x, fileTitle);
        return id && (area = x.shownArea(*id)) && area->height() < 250;
    });
    return area;
}

// Yes to that question, in English or in Czech ("Ano"): it closes.
bool answerYes(XSession& x) {
    for (const QString& yes : {QStringLiteral("alt+y"), QStringLiteral("alt+a")})
        if (x.key(yes) && waitUntil(3000, [&] { return !shownWindow(x, fileTitle); }))
            return true;
    return false;
}

} // namespace

class AnimationEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    // After a default run, the lesson menu's entry writes a GIF whose last frame is the
    // window's picture and whose first is the prompt the run painted over.
    void anAnimationFromTheMenuEndsAsTheWindowDid() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage before = x.shot();
        const QImage seen = runToTheEnd(x);
        QVERIFY2(!seen.isNull(), "the run did not end");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("beh.gif"));
        QVERIFY2(openFromTheMenu(x), "no animation dialog");
        x.keep(whenStill(x, QRect()), QStringLiteral("animation-dialog"));
        QVERIFY2(chooseFile(x, path), qPrintable(x.error()));
        QVERIFY2(waitUntil(runTimeoutMs, [&] { return QFile::exists(path); }), "no file written");
        const std::vector<QImage> frames = framesOf(path);
        QVERIFY(frames.size() > 10);
        QCOMPARE(frames.back().size(), QSize(777, 521));
        x.keep(frames.back(), QStringLiteral("animation-last-frame"));
        for (const QRect& area : uncovered) {
            QVERIFY2(differingIn(frames.back(), seen, area) == 0,
                     qPrintable(QStringLiteral("last frame at %1,%2").arg(area.x()).arg(area.y())));
            QVERIFY2(
                differingIn(frames.front(), before, area) == 0,
                qPrintable(QStringLiteral("first frame at %1,%2").arg(area.x()).arg(area.y())));
        }
        QVERIFY(differingIn(frames.front(), frames.back(), corridors) > 1000);
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !shownWindow(x, progressTitle); }),
                 "the progress stayed");
    }

    // The save dialog suggests a name in the program's language, with the run's settings and the
    // speed (the locale's numbers); taken as offered, it is the file written, in the home folder
    // where there is no pictures folder.
    void theSuggestedNameSpeaksTheProgramsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("speedDialog");
        QTest::addColumn<QString>("fileDialog");
        QTest::addColumn<QString>("name");
        const QString when = QStringLiteral("lumiweave-\\d{4}-\\d\\d-\\d\\d-\\d{6}-");
        QTest::newRow("English")
            << QStringLiteral("en") << QStringLiteral("^Animation of a Run$")
            << QStringLiteral("^Save Run as Animation$")
            << when + QStringLiteral("8-kinks-100-paths-blue-slowdown-1-speed-0[.,]25\\.gif");
        QTest::newRow("Czech") << QStringLiteral("cs") << speedTitle << fileTitle
                               << when + QStringLiteral(
                                             "8-zlomu-100-tras-modre-zpomaleni-1-rychlost-0[.,]25"
                                             "\\.gif");
    }
    void theSuggestedNameSpeaksTheProgramsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, speedDialog);
        QFETCH(QString, fileDialog);
        QFETCH(QString, name);
        QTemporaryDir home;
        XSession x;
        x.setProgramVariable(QStringLiteral("HOME"), home.path());
        QVERIFY2(x.startMaximised({QStringLiteral("--lang"), language}), qPrintable(x.error()));
        QVERIFY2(!runToTheEnd(x).isNull(), "the run did not end");
        QVERIFY2(openFromTheMenu(x, speedDialog), "no animation dialog");
        QVERIFY2(x.key(QStringLiteral("Return")) && whenShown(x, fileDialog),
                 qPrintable(QStringLiteral("no window titled %1").arg(fileDialog)));
        x.keep(whenStill(x, QRect()), QStringLiteral("animation-suggested-%1").arg(language));
        QVERIFY2(x.key(QStringLiteral("Return")), qPrintable(x.error()));
        QStringList written;
        QVERIFY2(waitUntil(runTimeoutMs,
                           [&] {
                               written = QDir(home.path()).entryList({QStringLiteral("*.gif")});
                               return !written.isEmpty();
                           }),
                 "no file written");
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(name))
                     .match(written.first())
                     .hasMatch(),
                 qPrintable(written.first()));
    }

    // The table of runs' menu offers the run of the row clicked: the first of two runs, whose
    // last frame is the window's picture after that run, not after the second.
    void theTableOffersTheRunOfItsRow() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage first = runToTheEnd(x);
        QVERIFY2(!first.isNull(), "the first run did not end");
        QVERIFY2(x.click(op2z.center()), qPrintable(x.error()));
        const QImage second = runToTheEnd(x);
        QVERIFY2(!second.isNull(), "the second run did not end");
        QVERIFY2(x.key(QStringLiteral("ctrl+t")), qPrintable(x.error()));
        const auto area = tableWindow(x);
        QVERIFY2(area, "no table window");
        // The first row, below the headings; the menu opens at the pointer, its fourth entry
        // (after "Vybrat vše", "Kopírovat", "Uložit jako CSV…") is the animation.
        const QPoint row = area->topLeft() - x.clientArea().topLeft() + QPoint(30, 30);
        const QImage before = whenStill(x, QRect());
        QVERIFY2(rightClick(x, row), qPrintable(x.error()));
        const QImage open = afterChange(x, before, before.rect());
        QVERIFY2(!open.isNull(), "no menu");
        x.keep(open, QStringLiteral("animation-table-menu"));
        // The menu's corner is at the pointer (the row's selection changes pixels beside it).
        QVERIFY2(x.click(row + QPoint(60, 65)) && whenShown(x, speedTitle), "no animation dialog");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("prvni.gif"));
        QVERIFY2(chooseFile(x, path), qPrintable(x.error()));
        QVERIFY2(waitUntil(runTimeoutMs, [&] { return QFile::exists(path); }), "no file written");
        const std::vector<QImage> frames = framesOf(path);
        QVERIFY(!frames.empty());
        for (const QRect& area : uncovered)
            QCOMPARE(differingIn(frames.back(), first, area), 0);
        QVERIFY(differingIn(frames.back(), second, corridors) > 100);
    }

    // An export slowed down (by a test setting) is cancelled midway: the file written before
    // stays as it was, nothing else appears; meanwhile the window repaints and PageDown starts
    // no run.
    void aCancelledExportLeavesTheOldFileAndTheWindowLive() {
        XSession x;
        x.setProgramVariable(QStringLiteral("LUMIWEAVE_TEST_ANIMATION_FRAME_MS"),
                             QStringLiteral("150"));
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage seen = runToTheEnd(x);
        QVERIFY2(!seen.isNull(), "the run did not end");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("beh.gif"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();

        QVERIFY2(openFromTheMenu(x), "no animation dialog");
        QVERIFY2(chooseFile(x, path), qPrintable(x.error()));
        // Qt's dialog asks before replacing the file.
        QVERIFY2(questionOverTheFileDialog(x), "no question before replacing the file");
        QVERIFY2(answerYes(x), "the question stayed after Yes");
        QVERIFY2(whenShown(x, progressTitle), "no progress after the question");
        // The progress moves on while the window's event loop runs: the screen changes.
        const QImage first = x.screenShot();
        x.keep(first, QStringLiteral("animation-progress"));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return x.screenShot() != first; }),
                 "the progress did not move");
        QVERIFY2(x.key(QStringLiteral("Next")), qPrintable(x.error()));
        QVERIFY2(shownWindow(x, progressTitle), "the export ended before it was cancelled");
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !shownWindow(x, progressTitle); }),
                 "the progress stayed after Escape");
        const QImage after = whenIdle(x);
        QVERIFY(!after.isNull());
        // No run started from PageDown: the picture is the run's.
        for (const QRect& area : uncovered)
            QCOMPARE(differingIn(after, seen, area), 0);
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("beh.gif")});
    }

    // An animation whose estimate passes the size bound (lowered by a test setting) asks first:
    // No writes nothing and starts no export, Yes writes it.
    void anAnimationOverTheSizeBoundAsksFirst() {
        XSession x;
        x.setProgramVariable(QStringLiteral("LUMIWEAVE_TEST_ANIMATION_SIZE_BOUND"),
                             QStringLiteral("2000"));
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage seen = runToTheEnd(x);
        QVERIFY2(!seen.isNull(), "the run did not end");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("velka.gif"));
        for (const bool yes : {false, true}) {
            QVERIFY2(openFromTheMenu(x), "no animation dialog");
            QVERIFY2(chooseFile(x, path), qPrintable(x.error()));
            QVERIFY2(questionOverTheFileDialog(x), "no warning");
            const QImage asked = whenStill(x, QRect());
            x.keep(asked, QStringLiteral("animation-size-warning"));
            QVERIFY(!QFile::exists(path));
            if (!yes) {
                // No: "&No" in English, "&Ne" in Czech.
                QVERIFY2(x.key(QStringLiteral("alt+n")), qPrintable(x.error()));
                QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !shownWindow(x, fileTitle); }),
                         "the warning stayed after No");
                // A presenter's key after No reaches the window.
                QVERIFY2(windowHasTheFocus(x), "no window has the focus after No");
                const QImage after = whenIdle(x);
                QVERIFY(!after.isNull());
                QVERIFY2(!shownWindow(x, progressTitle), "an export started after No");
                QVERIFY(!QFile::exists(path));
                for (const QRect& drawn : uncovered)
                    QCOMPARE(differingIn(after, seen, drawn), 0);
                continue;
            }
            QVERIFY2(answerYes(x), "the warning stayed after Yes");
            QVERIFY2(waitUntil(runTimeoutMs, [&] { return QFile::exists(path); }),
                     "no file written after Yes");
            const std::vector<QImage> frames = framesOf(path);
            QVERIFY(frames.size() > 10);
            for (const QRect& drawn : uncovered)
                QCOMPARE(differingIn(frames.back(), seen, drawn), 0);
        }
    }
};

QTEST_GUILESS_MAIN(AnimationEndToEnd)

#include "test_animation.moc"
