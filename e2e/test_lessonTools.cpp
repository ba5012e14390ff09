// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson's tools in the real window: the menu a right click opens on the drawing (between
// runs and during one), Ctrl+S writing the picture under a typed name, F1's help window, and the
// tooltips of a control and of a dispersion marker.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "userActions.h"
#include "waits.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// The rows of text in a menu, top to bottom: runs of pixel rows holding ink, an accent above a
// letter (a gap of a pixel or two) counted with its row.
std::vector<QRect> textRows(const QImage& shot, const QRect& menu,
                            const std::function<bool(QColor)>& ink) {
    std::vector<QRect> rows;
    for (int y = menu.top(); y <= menu.bottom(); ++y) {
        const bool inked = countIn(shot, QRect(menu.left(), y, menu.width(), 1), ink) > 0;
        if (!inked)
            continue;
        if (!rows.empty() && rows.back().bottom() >= y - 3)
            rows.back().setBottom(y);
        else
            rows.emplace_back(menu.left(), y, menu.width(), 1);
    }
    return rows;
}

// Where the entries' names lie in a menu opened at topLeft: left of the keys and the frame.
QRect entryTexts(QPoint topLeft, int height) {
    return QRect(topLeft + QPoint(10, 3), QSize(110, height - 6));
}

// The dark grey of the menu's enabled entries.
bool isBlack(QColor c) {
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

} // namespace

class LessonToolsEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    // A right click on the blank drawing opens the menu where it was made; Esc closes it and
    // leaves the window as it was; the Menu key opens it too. The menu, with "Zvětšení" and the
    // animation's entry, is taller than 800 - 450 rows: a taller screen lets it open downwards.
    void aRightClickOnTheDrawingOpensTheMenu() {
        XSession x;
        QVERIFY2(x.startMaximised({}, QSize(1280, 1024)), qPrintable(x.error()));
        const QImage before = x.shot();
        QVERIFY2(rightClick(x, blankDrawing), qPrintable(x.error()));
        const QImage open = afterChange(x, before, before.rect());
        QVERIFY2(!open.isNull(), "no menu");
        x.keep(open, QStringLiteral("lesson-menu"));
        const QRect menu = changedArea(before, open);
        // Its top-left corner at the pointer, about fourteen entries and four separators tall.
        QVERIFY2((menu.topLeft() - blankDrawing).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("menu at %1,%2").arg(menu.x()).arg(menu.y())));
        QVERIFY2(menu.height() > 120 && menu.width() > 120,
                 qPrintable(QStringLiteral("menu %1 x %2").arg(menu.width()).arg(menu.height())));
        // Between runs "Spustit běh", "Běh po krocích", the nine lesson entries and "Zvětšení"
        // are in black, the three entries of a running run greyed.
        const auto greyed = [](QColor c) { return c == QColor(128, 128, 128); };
        const QRect texts = entryTexts(menu.topLeft(), menu.height());
        const std::vector<QRect> enabled = textRows(open, texts, isBlack);
        QCOMPARE(enabled.size(), size_t(12));
        // Between the first and the others, the greyed entries, written in grey only.
        const QRect between(QPoint(texts.left(), enabled[0].bottom() + 4),
                            QPoint(texts.right(), enabled[1].top() - 4));
        QCOMPARE(countIn(open, between, isBlack), 0);
        QVERIFY(textRows(open, between, greyed).size() >= 3);

        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY(waitUntil(changeTimeoutMs, [&] { return x.shot() == before; }));

        // The Menu key opens the same menu at the pointer.
        const QPoint pointer(300, 420);
        QVERIFY2(x.moveTo(pointer) && x.key(QStringLiteral("Menu")), qPrintable(x.error()));
        const QImage byKey = afterChange(x, before, before.rect());
        QVERIFY2(!byKey.isNull(), "the Menu key opened no menu");
        const QRect keyMenu = changedArea(before, byKey);
        QVERIFY2((keyMenu.topLeft() - pointer).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("menu at %1,%2").arg(keyMenu.x()).arg(keyMenu.y())));
        QCOMPARE(keyMenu.size(), menu.size());
    }

    // During a slow run the menu opens at once, its entries served while the run draws; its
    // "Zastavit běh" ends the run: no captions, and the picture stays as it was. On a screen tall
    // enough for the menu to open downwards from the pointer.
    void duringARunTheMenuStopsTheRun() {
        XSession x;
        QVERIFY2(x.startMaximised({}, QSize(1280, 1024)), qPrintable(x.error()));
        // The largest slowdown: half a second after every corridor.
        QVERIFY2(x.click(scrollBarRightArrow) && x.key(QStringLiteral("End")),
                 qPrintable(x.error()));
        const QImage idle = x.shot();
        QVERIFY2(x.click(startButton), qPrintable(x.error()));
        QVERIFY2(runStarted(x, idle), "no run started");
        QVERIFY2(rightClick(x, blankDrawing), qPrintable(x.error()));
        QImage open;
        QRect menu;
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] {
                               open = x.shot();
                               menu = QRect(blankDrawing, QSize(200, 220)) & open.rect();
                               return countIn(open, menu, isInk) > 100;
                           }),
                 "no menu during the run");
        x.keep(open, QStringLiteral("lesson-menu-during-a-run"));
        // In a run the two run entries are the black rows: "Pozastavit", then "Zastavit běh".
        const std::vector<QRect> rows = textRows(open, entryTexts(blankDrawing, 160), isBlack);
        QCOMPARE(rows.size(), size_t(2));
        QVERIFY2(x.click(QPoint(blankDrawing.x() + 40, rows[1].center().y())),
                 qPrintable(x.error()));

        // Stopped: the program is idle, and the run's end never comes.
        const QImage stopped = stillAfterStop(x);
        QVERIFY2(!stopped.isNull(), "the run did not stop, or drew on after it stopped");
        x.keep(stopped, QStringLiteral("stopped-from-the-menu"));
        QCOMPARE(countIn(stopped, globalVectorCaption, isInk), 0);
    }

    // Ctrl+S offers the standard save dialog; a file name typed there and Enter write the
    // picture of the maximised window as it was when the key was pressed: its drawn extent, not
    // the empty client area around it.
    void ctrlSWithATypedNameWritesThePicture() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage seen = runToTheEnd(x);
        QVERIFY2(!seen.isNull(), "the run did not end");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hodina.png"));

        QVERIFY2(x.key(QStringLiteral("ctrl+s")), qPrintable(x.error()));
        QVERIFY2(whenShown(x, saveDialogTitle), "no save dialog");
        x.keep(whenStill(x, QRect()), QStringLiteral("save-dialog"));
        QVERIFY2(x.key(QStringLiteral("ctrl+a")) &&
                     x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"),
                                QStringLiteral("20"), path}) &&
                     x.key(QStringLiteral("Return")),
                 qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return QImage(path).width() > 0; }),
                 "no picture written");
        const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY(x.clientArea().width() > 1200);
        QCOMPARE(saved.size(), QSize(777, 521));
        int differing = 0;
        for (int y = 0; y < saved.height(); ++y)
            for (int x0 = 0; x0 < saved.width(); ++x0)
                differing += saved.pixel(x0, y) != seen.pixel(x0, y);
        QCOMPARE(differing, 0);
    }

    // Clicks on the window beneath the save dialog, which the dialog blocks, leave the keys with
    // the dialog: it has the focus again after each, and Escape closes it.
    void clicksBesideTheSaveDialogLeaveItTheKeys() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        QVERIFY2(x.key(QStringLiteral("ctrl+s")), qPrintable(x.error()));
        const auto dialog = whenShown(x, saveDialogTitle);
        QVERIFY2(dialog, "no save dialog");
        const auto dialogActive = [&] {
            const auto active = x.xdotoolOutput({QStringLiteral("getactivewindow")});
            return active && active->trimmed() == *dialog;
        };
        QVERIFY2(waitUntil(changeTimeoutMs, dialogActive), "the dialog did not get the focus");
        for (const QPoint& place : {op5.center(), scrollBarLeftArrow, blankDrawing}) {
            QVERIFY2(x.xdotool(clickAt(x, place)), qPrintable(x.error()));
            QVERIFY2(waitUntil(changeTimeoutMs, dialogActive),
                     qPrintable(QStringLiteral("the focus stayed beneath the dialog after a click "
                                               "at %1,%2")
                                    .arg(place.x())
                                    .arg(place.y())));
        }
        x.keep(x.screenShot(), QStringLiteral("save-dialog-after-clicks-beneath"));
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return !shownWindow(x, saveDialogTitle); }),
                 "Escape did not close the dialog");
    }

    // A name ending in .jpg gives a JPEG file of the same picture; a file the system refuses
    // is told in a message box (kept as a screenshot), and no file appears.
    void aJpegNameGivesJpegAndAFailedSaveSaysWhy() {
        XSession x;
        // The save dialog opens in the home folder: the kernel's settings folder, which refuses
        // even the superuser a new file. (A path typed into the dialog meets its completer.)
        x.setProgramVariable(QStringLiteral("HOME"), QStringLiteral("/proc/sys"));
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        QTemporaryDir folder;
        const auto saveAs = [&](const QString& path) -> std::optional<QString> {
            // The last dialog gone first, so that it is not taken for the new one.
            if (!waitUntil(changeTimeoutMs, [&] { return !shownWindow(x, saveDialogTitle); }) ||
                !x.key(QStringLiteral("ctrl+s")))
                return std::nullopt;
            const auto dialog = whenShown(x, saveDialogTitle);
            if (!dialog || !x.key(QStringLiteral("ctrl+a")) ||
                !x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                            path}) ||
                !x.key(QStringLiteral("Return")))
                return std::nullopt;
            return dialog;
        };

        const QString jpeg = folder.filePath(QStringLiteral("hodina.jpg"));
        QVERIFY2(saveAs(jpeg), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] { return QImageReader(jpeg).size() == QSize(777, 521); }),
                 "no JPEG written");
        QImageReader reader(jpeg);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("jpeg"));

        const QString refused = QStringLiteral("/proc/sys/hodina.png");
        const std::optional<QString> dialog = saveAs(QStringLiteral("hodina.png"));
        QVERIFY2(dialog, qPrintable(x.error()));
        std::optional<QString> box;
        const bool boxShown = waitUntil(changeTimeoutMs, [&] {
            box = x.xdotoolOutput({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"), saveDialogTitle});
            return box && !box->trimmed().isEmpty() && box->trimmed() != *dialog;
        });
        if (!boxShown)
            x.keep(x.screenShot(), QStringLiteral("save-refused-no-box"));
        QVERIFY2(boxShown, qPrintable(QStringLiteral("no message box; dialog %1, visible %2")
                                          .arg(*dialog, box.value_or(QString()))));
        // The box painted, for the screenshot kept for review.
        whenStill(x, QRect());
        x.keep(x.screenShot(), QStringLiteral("save-refused"));
        QVERIFY(!QFileInfo::exists(refused));
        QVERIFY2(x.key(QStringLiteral("Return")), qPrintable(x.error()));
    }

    // F1 opens the help in a window of its own, in large type.
    void f1OpensTheHelp() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage before = x.shot();
        QVERIFY2(x.key(QStringLiteral("F1")), qPrintable(x.error()));
        QVERIFY2(whenShown(x, QStringLiteral("^Nápověda – Lumiweave$")), "no help window");
        const QImage help = afterChange(x, before, before.rect());
        QVERIFY2(!help.isNull(), "the help window showed nothing");
        x.keep(help, QStringLiteral("help"));
        QVERIFY(changedArea(before, help).width() > 500);
    }

    // Resting the pointer on "Start", then on the marker of a run with no kinks (ratio 1, at
    // the foot of the chart's axis), shows a tip there.
    void hoveringShowsTheTips() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        QVERIFY2(x.click(op0z.center()), qPrintable(x.error()));
        QVERIFY2(!runToTheEnd(x).isNull(), "the run did not end");
        for (const auto& [name, where] :
             {std::pair{QStringLiteral("tip-start"), startButton},
              std::pair{QStringLiteral("tip-marker"), QPoint(550, 240)}}) {
            const QImage tip = tooltipAt(x, where, name);
            QVERIFY2(tip.width() > 80 && countIn(tip, tip.rect(), isInk) > 50, qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(LessonToolsEndToEnd)
#include "test_lessonTools.moc"
