// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/wholeFile.h"

#include <QSaveFile>

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes beside the target and renames at commit: a full disk or a failed write
    // never leaves half a file under the name.
    // Unbuffered: Qt's buffer is written when the file is committed, and a disk that takes only
    // part of it there leaves a cut-off file that commit() still accepts.
    QSaveFile saved(path);
    if (!saved.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return saved.errorString();
    // A write the disk cuts short returns what fitted, without a reason; the next one fails
    // with it.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 now = saved.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) {
            // Read before cancelWriting(), which puts its own words in place of the reason.
            const QString reason = saved.errorString();
            saved.cancelWriting();
            return reason;
        }
        written += now;
    }
    if (!saved.commit())
        return saved.errorString();
    return {};
}
