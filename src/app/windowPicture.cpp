// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowPicture.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QString saveTitle = QStringLiteral("Uložit obrázek");

// Returns at once: open() does not wait for the answer, and the box deletes itself when closed.
void showSaveError(QWidget& window, const QString& path, const QString& reason) {
    auto* box = new QMessageBox(QMessageBox::Warning, saveTitle,
                                QStringLiteral("Obrázek se nepodařilo uložit do souboru\n%1")
                                    .arg(QDir::toNativeSeparators(path)),
                                QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("saveError"));
    box->setInformativeText(reason);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

// grab() renders the widget and its child widgets rather than copying the screen, so other windows
// lying over it do not appear.
QImage windowPicture(QWidget& window) {
    return window.grab().toImage();
}

// Case matters in the format: MM is the month, mm the minute. Pictures taken at 09:30:05 and
// 09:30:50 get the same name.
QString suggestedPictureName(const QDateTime& taken) {
    return QStringLiteral("lumiweave-%1.png")
        .arg(taken.toString(QStringLiteral("yyyy-MM-dd-HHmm")));
}

QString suggestedPicturePath(const QDateTime& taken) {
    // Qt may return an empty path or a folder that has not been created, so both are checked
    // before it is used.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(suggestedPictureName(taken));
}

// An empty string means success, so each failing path has to return some text.
QString writePng(const QImage& image, const QString& path) {
    // QSaveFile writes beside the target and renames at commit: a full disk or a failed write
    // never leaves half a picture under the chosen name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        // The encoder can fail without any error on the file, for instance for a null image; the
        // file's own message would then explain nothing.
        return file.error() != QFileDevice::NoError ? file.errorString()
                                                    : QStringLiteral("Zápis obrázku selhal.");
    }
    // Buffered data is flushed and the file renamed here, so a write error may show up only now.
    if (!file.commit())
        return file.errorString();
    return {};
}

void askAndSavePicture(QWidget& window) {
    const QDateTime now = QDateTime::currentDateTime();
    // Taken before the dialog exists, together with the time used in its name: what the window
    // shows while the user is choosing does not change the picture.
    const QImage picture = windowPicture(window);
    auto* dialog = new QFileDialog(&window, saveTitle);
    dialog->setObjectName(QStringLiteral("saveDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Obrázek PNG (*.png)"));
    // Added when the typed name has no suffix: "graf" is saved as "graf.png".
    dialog->setDefaultSuffix(QStringLiteral("png"));
    // Qt's own dialog speaks English unless its translations are installed.
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Složka:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Název souboru:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Typ souboru:"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Uložit"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Zrušit"));
    const QString suggested = suggestedPicturePath(now);
    // The folder and the name are set separately, both from the one suggested path.
    dialog->setDirectory(QFileInfo(suggested).absolutePath());
    dialog->selectFile(QFileInfo(suggested).fileName());
    // The lambda keeps its own copy of the picture, since this function has returned by the time a
    // file is chosen; QImage shares its pixels, so the copy is cheap. With window as the context,
    // the connection ends when the window is destroyed. Cancelling does not emit fileSelected, so
    // nothing is written.
    QObject::connect(dialog, &QFileDialog::fileSelected, &window,
                     [&window, picture](const QString& path) {
                         const QString failure = writePng(picture, path);
                         if (!failure.isEmpty())
                             showSaveError(window, path, failure);
                     });
    // open() makes the dialog window-modal and returns at once; exec() would run a nested event
    // loop here.
    dialog->open();
}

void copyPicture(QWidget& window) {
    QGuiApplication::clipboard()->setImage(windowPicture(window));
}
