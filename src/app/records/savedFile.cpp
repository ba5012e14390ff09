// SPDX-License-Identifier: GPL-3.0-or-later

#include "savedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>

namespace {

// What stands under the name when it is not a regular file (or nothing): then the save would
// replace a device or a FIFO by a regular file, or write into one.
QString notARegularFile(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    const char* what =
        S_ISDIR(status.st_mode)    ? QT_TRANSLATE_NOOP("savedFile", "složka")
        : S_ISCHR(status.st_mode)  ? QT_TRANSLATE_NOOP("savedFile", "znakové zařízení")
        : S_ISBLK(status.st_mode)  ? QT_TRANSLATE_NOOP("savedFile", "blokové zařízení")
        : S_ISFIFO(status.st_mode) ? QT_TRANSLATE_NOOP("savedFile", "pojmenovaná roura (FIFO)")
        : S_ISSOCK(status.st_mode) ? QT_TRANSLATE_NOOP("savedFile", "soket")
                                   : QT_TRANSLATE_NOOP("savedFile", "zvláštní soubor");
    return QCoreApplication::translate("savedFile",
                                       "Pod tímto názvem je %1, ne obyčejný soubor; nahrazují se "
                                       "jen obyčejné soubory.")
        .arg(QCoreApplication::translate("savedFile", what));
}

} // namespace

QString saveFile(const QByteArray& bytes, const QString& path) {
    if (const QString refused = notARegularFile(path); !refused.isEmpty())
        return refused;
    // Unbuffered: Qt's buffer would be written at commit(), where a disk that takes only part of
    // it leaves a cut file that commit() still accepts, and a short write there has no reason.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // A write the disk cuts short returns what fitted, without a reason; the next one fails with
    // it (no space, the file size limit).
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 now = file.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) {
            // Read before cancelWriting(), which puts its own words in place of the reason.
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += now;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
