// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "form/controlDesigns.h"
#include "lesson/windowPicture.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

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
        dialog = window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
        return dialog && dialog->isVisible();
    });
    return shown ? dialog : nullptr;
}

// Accepts the dialog with this file, as its "Save" button does.
void saveAs(QFileDialog& dialog, const QString& path) {
    dialog.selectFile(path);
    static_cast<QDialog&>(dialog).accept();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class WindowPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Two saves within a minute are offered two names.
    void theSuggestedNameTellsTheTimeToTheSecond() {
        const QDateTime taken(QDate(2026, 12, 17), QTime(9, 30, 59));
        QCOMPARE(suggestedPictureName(taken), QStringLiteral("lumiweave-2026-12-17-093059.png"));
        QCOMPARE(QFileInfo(suggestedPicturePath(taken)).fileName(),
                 QStringLiteral("lumiweave-2026-12-17-093059.png"));
        QVERIFY(suggestedPictureName(taken) != suggestedPictureName(taken.addSecs(1)));
    }

    // Ctrl+S takes the picture at once and offers the dated name; the file holds exactly that
    // picture: the drawn extent of the window, its controls and drawing as they are seen, and
    // nothing of the empty client area around it.
    void savingWritesTheWindowsPictureAsPng() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.resize(1200, 900);
        window.controls().select(ctl::op1);
        window.runOn(window.canvas(), {});
        const qreal ratio = window.devicePixelRatioF();
        const QImage seen = comparable(window.grab(QRect(QPoint(0, 0), drawnExtent)).toImage());
        QCOMPARE(seen.size(), drawnExtent * ratio);

        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QFileDialog* dialog = saveDialog(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        const QString offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        QVERIFY2(QRegularExpression(QStringLiteral("^lumiweave-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.png$"))
                     .match(offered)
                     .hasMatch(),
                 qPrintable(offered));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lesson.png"));
        saveAs(*dialog, path);
        QTRY_VERIFY(QFileInfo::exists(path));
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("lesson.png")});
        const QImage saved(path, "PNG");
        QCOMPARE(saved.size(), drawnExtent * ratio);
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
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(folder));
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
        QTRY_VERIFY((error = window.findChild<QMessageBox*>(QStringLiteral("saveError"))) &&
                    error->isVisible());
        QVERIFY2(error->text().contains(QDir::toNativeSeparators(path)), qPrintable(error->text()));
        QVERIFY(!error->informativeText().isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        if (!parentIsAFile && folder != QStringLiteral("/proc/sys"))
            QCOMPARE(filesIn(folder), QStringList());
        QVERIFY(window.canvas().image() == canvasBefore);
        QVERIFY(window.isEnabled());
        error->accept();
        QTRY_VERIFY(!window.findChild<QMessageBox*>(QStringLiteral("saveError")));
        QFile::setPermissions(temporary.filePath(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
    }

    // Every failure of the file is told in the system's own words, read before the half-written
    // file is thrown away, and any file of that name is left byte for byte as it was. The file
    // size limit fails the write itself, as a full disk does, without a file system of its own.
    void aFailedWriteTellsItsCauseAndKeepsTheOldFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("cause"); // the errno whose text is the reason; 0: any text
        QTest::addColumn<int>("side");  // of the picture of noise: its file is about side² × 3 B
        // Cut short within one large write, or when the last, buffered part is written.
        QTest::newRow("file size limit, large picture") << "limit" << EFBIG << 200;
        QTest::newRow("file size limit, small picture") << "limit" << EFBIG << 50;
        QTest::newRow("name is a folder") << "folder" << 0 << 50;
    }
    void aFailedWriteTellsItsCauseAndKeepsTheOldFile() {
        QFETCH(QString, kind);
        QFETCH(int, cause);
        QFETCH(int, side);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.png"));
        QByteArray old = "an earlier picture";
        if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir().mkpath(path));
            old.clear();
        }
        if (kind == QStringLiteral("limit")) {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
        }
        // A picture of noise, too large to be written under a 4 KiB limit.
        QImage noise(side, side, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qHash(quint64(y) << 32 | x));
        QString reason;
        if (kind == QStringLiteral("limit")) {
            rlimit before{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
            rlimit limited = before;
            limited.rlim_cur = 4096;
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
            reason = writePicture(noise, pictureFileFor(path));
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, oldHandler);
        } else {
            reason = writePicture(noise, pictureFileFor(path));
        }
        QVERIFY(!reason.isEmpty());
        QVERIFY2(!reason.contains(QStringLiteral("cancel"), Qt::CaseInsensitive),
                 qPrintable(reason));
        if (cause)
            QCOMPARE(reason, qt_error_string(cause));
        if (!old.isEmpty()) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), old);
        }
        // No half-written file is left beside it.
        QCOMPARE(filesIn(folder.path()), old.isEmpty() ? QStringList() : QStringList{"kept.png"});
    }

    void aPictureThatCannotBeEncodedLeavesTheOldFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("kept.png"));
        QImage first(20, 10, QImage::Format_RGB32);
        first.fill(Qt::red);
        QCOMPARE(writePicture(first, pictureFileFor(path)), QString());
        QVERIFY(!writePicture(QImage(), pictureFileFor(path)).isEmpty());
        QCOMPARE(comparable(QImage(path)), first);
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("kept.png")});
    }

    // The name's ending chooses the format; a name without one Qt writes gets ".png".
    void theNameChoosesTheFormat_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("lesson.png") << "lesson.png"
                                    << "lesson.png" << QByteArray("png");
        QTest::newRow("lesson.jpg") << "lesson.jpg"
                                    << "lesson.jpg" << QByteArray("jpeg");
        QTest::newRow("lesson.JPEG") << "lesson.JPEG"
                                     << "lesson.JPEG" << QByteArray("jpeg");
        QTest::newRow("lesson.bmp") << "lesson.bmp"
                                    << "lesson.bmp" << QByteArray("bmp");
        QTest::newRow("lesson.gif") << "lesson.gif"
                                    << "lesson.gif.png" << QByteArray("png");
        QTest::newRow("lesson.txt") << "lesson.txt"
                                    << "lesson.txt.png" << QByteArray("png");
        QTest::newRow("lesson") << "lesson"
                                << "lesson.png" << QByteArray("png");
        QTest::newRow("lesson.") << "lesson."
                                 << "lesson..png" << QByteArray("png");
    }
    void theNameChoosesTheFormat() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        QTemporaryDir folder;
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 255));
        const PictureFile file = pictureFileFor(folder.filePath(chosen));
        QCOMPARE(file.path, folder.filePath(written));
        QCOMPARE(writePicture(picture, file), QString());
        QCOMPARE(filesIn(folder.path()), QStringList{written});
        QImageReader reader(folder.filePath(written));
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage read = reader.read();
        QCOMPARE(read.size(), picture.size());
        // JPEG is lossy; the colour stays near.
        QVERIFY(std::abs(read.pixelColor(15, 10).blue() - 255) < 8);
    }

    // The dialog lists the formats and says what a name of another kind gets.
    void theDialogsFilterSaysWhichNamesArePng() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        entry(window, "savePicture").trigger();
        QFileDialog* dialog = saveDialog(window);
        QVERIFY(dialog);
        const QString filter = dialog->nameFilters().value(0);
        QVERIFY2(filter.contains(QStringLiteral("*.jpg")) &&
                     filter.contains(QStringLiteral("*.bmp")) &&
                     filter.contains(QStringLiteral("přidá .png")),
                 qPrintable(filter));
        dialog->reject();
    }

    void copyingPutsThePictureOnTheClipboard() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), drawnExtent * window.devicePixelRatioF());
        QVERIFY(comparable(copied) ==
                comparable(window.grab(QRect(QPoint(0, 0), drawnExtent)).toImage()));
    }
};

QTEST_MAIN(WindowPictureTest)
#include "test_windowPicture.moc"
