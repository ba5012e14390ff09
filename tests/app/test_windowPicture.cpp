// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Window.h"
#include "app/windowPicture.h"
#include "surface/controlNames.h"
#include "windowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the ways a picture of the window gets out: the suggested name, the PNG written through
// the save dialog or directly, the message after a failed save, and the clipboard. The window
// tests show a Window, press a key or trigger a menu entry, then poll for the resulting dialog or
// box by object name. Pictures are compared after conversion to RGB32, because QImage's == treats
// images of different formats as unequal and RGB32 leaves alpha out.
QImage comparable(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QAction& entry(Window& window, const char* name) {
    return *window.findChild<QMenu*>(QStringLiteral("lessonMenu"))
                ->findChild<QAction*>(QString::fromLatin1(name));
}

// The save dialog that "Uložit obrázek…" opened.
QFileDialog* saveDialog(Window& window) {
    QFileDialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        // Looked up afresh on each poll, since the dialog may not exist yet; one that exists but
        // never becomes visible also ends as null.
        dialog = window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
        return dialog && dialog->isVisible();
    });
    return shown ? dialog : nullptr;
}

// Accepts the dialog with this file, as its "Save" button does.
void saveAs(QFileDialog& dialog, const QString& path) {
    dialog.selectFile(path);
    // accept() is protected in QFileDialog but public in QDialog; being virtual, the call still
    // runs QFileDialog's version.
    static_cast<QDialog&>(dialog).accept();
}

QStringList filesIn(const QString& folder) {
    // Hidden files count too, so a temporary file left beside the picture would show up.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// Tests that need a window or a folder make their own; what they share is the application and the
// clipboard.
class WindowPictureTest : public QObject {
    Q_OBJECT

  private slots:
    // Otherwise closing one test's last window would ask the application that later tests use to
    // quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void theSuggestedNameTellsTheTimeToTheMinute() {
        // The 59 seconds show that the time is cut, not rounded: 09:30:59 gives 0930, not 0931.
        const QDateTime taken(QDate(2026, 12, 17), QTime(9, 30, 59));
        QCOMPARE(suggestedPictureName(taken), QStringLiteral("lumiweave-2026-12-17-0930.png"));
        QCOMPARE(QFileInfo(suggestedPicturePath(taken)).fileName(),
                 QStringLiteral("lumiweave-2026-12-17-0930.png"));
    }

    // Ctrl+S takes the picture at once and offers the dated name; the file holds exactly that
    // picture, the controls and the drawing as they are seen.
    void savingWritesTheWindowsPictureAsPng() {
        Window window;
        // Shortcuts such as Ctrl+S are matched only in an active window.
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op1);
        window.runOn(window.canvas(), {});
        // Grabbed after the run and before the key press, so this is the state that the file has
        // to match.
        const QImage seen = comparable(window.grab().toImage());

        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QFileDialog* dialog = saveDialog(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // value(0) gives an empty string when nothing is selected, which then fails the pattern
        // instead of reading past the list.
        const QString offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        QVERIFY2(QRegularExpression(QStringLiteral("^lumiweave-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.png$"))
                     .match(offered)
                     .hasMatch(),
                 qPrintable(offered));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lesson.png"));
        saveAs(*dialog, path);
        QTRY_VERIFY(QFileInfo::exists(path));
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("lesson.png")});
        const QImage saved(path, "PNG");
        // A widget's size is in logical pixels and an image's in device pixels, so this holds at a
        // device pixel ratio of 1.
        QCOMPARE(saved.size(), window.size());
        QVERIFY(comparable(saved) == seen);
        QVERIFY(!window.findChild<QMessageBox*>(QStringLiteral("saveError")));
    }

    // A folder the program may not write to, or a "folder" that is a file: the message box says
    // so, no file appears and the window keeps its picture.
    void aFailedSaveSaysSoAndChangesNothing_data() {
        QTest::addColumn<bool>("parentIsAFile");
        QTest::newRow("folder without write permission") << false;
        QTest::newRow("folder that is a file") << true;
    }
    void aFailedSaveSaysSoAndChangesNothing() {
        QFETCH(bool, parentIsAFile);
        QTemporaryDir temporary;
        QString folder = temporary.filePath(QStringLiteral("locked"));
        if (parentIsAFile) {
            QFile file(folder);
            // Creates an empty file, so the path below it, locked/lesson.png, has no folder to lie
            // in.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(folder));
            // Read and execute stay, so the folder can still be listed and looked into; only
            // creating entries is refused.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // The superuser writes anywhere; the kernel's settings folder, which holds only
            // folders, refuses even the superuser.
            if (QFileInfo(folder).isWritable())
                folder = QStringLiteral("/proc/sys");
        }
        const QString path = QDir(folder).filePath(QStringLiteral("lesson.png"));

        Window window;
        QVERIFY(showActiveAndWait(window));
        const QImage canvasBefore = window.canvas().image();
        entry(window, "savePicture").trigger();
        QFileDialog* dialog = saveDialog(window);
        QVERIFY(dialog);
        saveAs(*dialog, path);
        QMessageBox* error = nullptr;
        // The assignment inside the macro repeats the lookup on each poll, and && keeps
        // isVisible() from being called on null.
        QTRY_VERIFY((error = window.findChild<QMessageBox*>(QStringLiteral("saveError"))) &&
                    error->isVisible());
        QVERIFY2(error->text().contains(QDir::toNativeSeparators(path)), qPrintable(error->text()));
        QVERIFY(!error->informativeText().isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        // Only a folder made by this test is known to start empty.
        if (!parentIsAFile && folder != QStringLiteral("/proc/sys"))
            QCOMPARE(filesIn(folder), QStringList());
        QVERIFY(window.canvas().image() == canvasBefore);
        QVERIFY(window.isEnabled());
        error->accept();
        // A box that was merely hidden would still be found, so this waits until it is no longer
        // the window's child.
        QTRY_VERIFY(!window.findChild<QMessageBox*>(QStringLiteral("saveError")));
        // Names the path anew because folder may by now be /proc/sys.
        QFile::setPermissions(temporary.filePath(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
    }

    void writingReplacesAFileOnlyWhenThePictureIsWhole() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.png"));
        QImage first(20, 10, QImage::Format_RGB32);
        first.fill(Qt::red);
        // writePng returns an empty string on success and a non-empty one on failure.
        QCOMPARE(writePng(first, path), QString());
        // A null picture cannot be written: the earlier file stays as it was.
        QVERIFY(!writePng(QImage(), path).isEmpty());
        QCOMPARE(comparable(QImage(path)), first);
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("kept.png")});
    }

    void copyingPutsThePictureOnTheClipboard() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        // Emptied first, so that a picture copied earlier cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), window.size());
        QVERIFY(comparable(copied) == comparable(window.grab().toImage()));
    }
};

QTEST_MAIN(WindowPictureTest)
#include "test_windowPicture.moc"
