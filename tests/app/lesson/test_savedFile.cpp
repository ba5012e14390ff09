// SPDX-License-Identifier: GPL-3.0-or-later

// Every save (the picture, the table's CSV) goes through saveFile: a failed write says why, in the
// system's words taken where the write failed, and leaves the old file as it was; a name that
// holds anything but a regular file is refused with a message that says what it is.
#include "fileSizeLimit.h"
#include "lesson/runTable.h"
#include "lesson/windowPicture.h"
#include "records/savedFile.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

mode_t fileType(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

} // namespace

class SavedFileTest : public QObject {
    Q_OBJECT

  private slots:
    // A table of 28 KB to a disk with 12 KB free, with none, or with all but its last byte: the
    // reason is the limit's own ("File too large"), never "Unknown error", and the old file stays.
    void aFailedWriteSaysWhyAndKeepsTheOldFile_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("asCsv");
        QTest::newRow("table, 12 KB of 28 KB") << 12 * 1024 << true;
        QTest::newRow("table, nothing") << 0 << true;
        QTest::newRow("table, all but the last byte") << 28 * 1024 + 2 << true;
        QTest::newRow("bytes, 12 KB of 28 KB") << 12 * 1024 << false;
    }
    void aFailedWriteSaysWhyAndKeepsTheOldFile() {
        QFETCH(int, room);
        QFETCH(bool, asCsv);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("runs.csv"));
        const QByteArray old = "an earlier table";
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
        }
        // 28 KB and 3 bytes of byte-order mark.
        const QString table(28 * 1024, u'x');
        const QString reason = underFileSizeLimit(
            room, [&] { return asCsv ? writeCsv(table, path) : saveFile(table.toUtf8(), path); });
        QCOMPARE(reason, qt_error_string(EFBIG));
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("runs.csv")});
    }

    // A character device or a FIFO under the chosen name: neither the table nor the picture
    // replaces it or writes into it, and the reason names what it is.
    void whatIsNotARegularFileIsNotReplaced_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("named");
        QTest::newRow("character device") << "device"
                                          << "znakové zařízení";
        QTest::newRow("FIFO") << "fifo"
                              << "FIFO";
        QTest::newRow("folder") << "folder"
                                << "složka";
    }
    void whatIsNotARegularFileIsNotReplaced() {
        QFETCH(QString, kind);
        QFETCH(QString, named);
        QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("special.png"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QStringLiteral("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            // Only the superuser makes devices; anyone else tries the system's own null device,
            // in a folder nobody else writes to.
            path = QStringLiteral("/dev/null");
        }
        const mode_t type = fileType(path);
        QVERIFY(type != S_IFREG && type != 0);
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (const QString& reason :
             {writeCsv(QStringLiteral("a;b\r\n"), path), writePicture(picture, {path, "png"})}) {
            QVERIFY2(reason.contains(named), qPrintable(reason));
            QCOMPARE(fileType(path), type);
        }
        QCOMPARE(filesIn(folder.path()),
                 kind == QStringLiteral("folder") ? QStringList() : QStringList{"special.png"});
    }

    // A link to a regular file is saved through: the file it names is replaced, the link stays.
    void aLinkToARegularFileIsSavedThrough() {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("target.csv"));
        const QString link = folder.filePath(QStringLiteral("link.csv"));
        QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target, link));
        QCOMPARE(saveFile("new", link), QString());
        QCOMPARE(fileBytes(target), QByteArray("new"));
        QVERIFY(QFileInfo(link).isSymLink());
    }
};

QTEST_GUILESS_MAIN(SavedFileTest)
#include "test_savedFile.moc"
