// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lessonFiles.h"

#include "lesson/fileDialogs.h"
#include "lesson/lessonWindow.h"
#include "records/savedFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// Saves the lesson to a file and reads one back, with the dialogs around both. The two functions
// that ask open a dialog and return at once; the work happens in a callback when a path is chosen,
// and a failure is shown by showLessonError. Saving encodes the settings and the record as one
// LessonFile; opening decodes a file and hands both to the window. Saving and opening report
// through a string that is empty on success.
QString saveTitle() {
    return QCoreApplication::translate("lessonFiles", "Uložit hodinu");
}
QString openTitle() {
    return QCoreApplication::translate("lessonFiles", "Otevřít hodinu");
}
QString nameFilter() {
    return QCoreApplication::translate("lessonFiles", "Hodina Lumiweave (*.lumiweave)");
}

// A lesson of the most events the program takes is well under a megabyte; anything much larger
// is no lesson file, and is not read into memory.
constexpr qint64 maxLessonFileBytes = 16 * 1024 * 1024;

// Falls back on the home folder when the system names no documents folder or names one that does
// not exist.
QString lessonFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder;
}

} // namespace

LessonFile currentLesson(LessonWindow& window) {
    return {windowSettingsOf(window.controls()), window.lessonRecord()};
}

QString saveLessonFile(LessonWindow& window, const QString& path) {
    return saveFile(encodeLesson(currentLesson(window)), path);
}

// The lesson is replaced only after the file has been opened, measured and decoded, so each early
// return leaves the window's lesson as it was. A run in progress is not checked here:
// askAndOpenLesson does that before it calls.
QString openLessonFile(LessonWindow& window, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // Checked before readAll, which would load the whole file; a file of exactly 16777216 bytes
    // still passes.
    if (file.size() > maxLessonFileBytes)
        return QCoreApplication::translate(
                   "lessonFiles", "Soubor má %1 bajtů; hodina Lumiweave má nejvýše %2 bajtů.")
            .arg(file.size())
            .arg(maxLessonFileBytes);
    const LessonReading read = decodeLesson(file.readAll());
    if (!read.lesson)
        return read.error;
    window.replaceLesson(read.lesson->record, read.lesson->settings);
    return {};
}

// Does not wait for an answer: open returns at once, and the box deletes itself when closed.
void showLessonError(QWidget& window, const QString& title, const QString& what,
                     const QString& reason) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, what, QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("lessonError"));
    box->setInformativeText(reason);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void askAndSaveLesson(LessonWindow& window) {
    // The lesson as it is when the teacher asks, whatever happens while the dialog is open.
    const LessonFile lesson = currentLesson(window);
    const QString name =
        // The name offered, in the program's language.
        QCoreApplication::translate("lessonFiles", "hodina-%1.lumiweave")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    // The callback runs after this function has returned, so it holds its own copy of lesson;
    // window is only referred to, and the connection ends with its widget. Encoding waits until a
    // path is accepted, so a cancelled dialog costs none.
    askForFileToSave(window.widget(),
                     {saveTitle(), QStringLiteral("saveLessonDialog"), nameFilter(),
                      QStringLiteral("lumiweave"), QDir(lessonFolder()).filePath(name)},
                     [&window, lesson](const QString& path) {
                         const QString failure = saveFile(encodeLesson(lesson), path);
                         if (!failure.isEmpty())
                             showLessonError(
                                 window.widget(),
                                 QCoreApplication::translate("lessonFiles", "Hodinu nelze uložit"),
                                 QCoreApplication::translate("lessonFiles",
                                                             "Hodinu se nepodařilo uložit do "
                                                             "souboru\n%1")
                                     .arg(QDir::toNativeSeparators(path)),
                                 failure);
                     });
}

void askAndOpenLesson(LessonWindow& window) {
    QFileDialog* dialog = programFileDialog(
        window.widget(), openTitle(), QStringLiteral("openLessonDialog"), QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(nameFilter());
    dialog->setDirectory(lessonFolder());
    QObject::connect(
        dialog, &QFileDialog::fileSelected, &window.widget(), [&window](const QString& path) {
            // A run started while the dialog was open: the lesson is not replaced under it.
            if (window.runInProgress())
                return;
            const QString failure = openLessonFile(window, path);
            if (!failure.isEmpty())
                showLessonError(window.widget(),
                                QCoreApplication::translate("lessonFiles", "Hodinu nelze otevřít"),
                                QCoreApplication::translate(
                                    "lessonFiles", "Hodinu ze souboru\n%1\nnelze otevřít; hodina "
                                                   "zůstává, jak byla.")
                                    .arg(QDir::toNativeSeparators(path)),
                                failure);
        });
    // Opened once the filter, the folder and the handler are set. It returns at once, which is why
    // a run can start before a file is chosen.
    dialog->open();
}
