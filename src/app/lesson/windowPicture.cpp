// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowPicture.h"
#include "lesson/fileDialogs.h"

#include "form/controlDesigns.h"
#include "lesson/lessonWindow.h"
#include "records/savedFile.h"
#include "view/CanvasView.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QStandardPaths>
#include <vector>

namespace {

// Grabs the drawn part of the lesson window as an image and puts it on the clipboard or in a file.
// For a file the picture is taken first, then a name is asked for, the name's ending settles the
// format, and the encoded bytes go to saveFile. writableFormats is the one list of formats behind
// both the dialog's filter and the choice by ending, so the two agree. Failures come back as text,
// empty on success, and end in a message box.
QString saveTitle() {
    return QCoreApplication::translate("windowPicture", "Uložit obrázek");
}

void showSaveError(QWidget& window, const QString& path, const QString& reason) {
    auto* box = new QMessageBox(
        QMessageBox::Warning, saveTitle(),
        QCoreApplication::translate("windowPicture", "Obrázek se nepodařilo uložit do souboru\n%1")
            .arg(QDir::toNativeSeparators(path)),
        QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("saveError"));
    box->setInformativeText(reason);
    // The box is opened without blocking, so it has to be on the heap and delete itself when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The formats a picture may be saved in, by the name's ending; those Qt cannot write (without its
// JPEG plugin, say) are left out.
struct PictureFormat {
    // The name Qt's image writer knows the format by; it is also the name shown, in capitals, in
    // the dialog's filter.
    const char* format;
    QStringList suffixes;
};
std::vector<PictureFormat> writableFormats() {
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    std::vector<PictureFormat> formats;
    // The order here is the order in the filter, so PNG is named first.
    for (const auto& [format, suffixes] :
         {PictureFormat{"png", {QStringLiteral("png")}},
          PictureFormat{"jpeg", {QStringLiteral("jpg"), QStringLiteral("jpeg")}},
          PictureFormat{"bmp", {QStringLiteral("bmp")}}})
        if (writable.contains(format))
            formats.push_back({format, suffixes});
    return formats;
}

// "Obrázek PNG, JPEG nebo BMP, jinak se přidá .png (*.png *.jpg *.jpeg *.bmp)"
QString nameFilter() {
    QStringList names;
    QStringList patterns;
    for (const PictureFormat& format : writableFormats()) {
        names << QString::fromLatin1(format.format).toUpper();
        for (const QString& suffix : format.suffixes)
            patterns << QStringLiteral("*.") + suffix;
    }
    const QString listed =
        names.size() > 1 ? names.mid(0, names.size() - 1).join(u", ") +
                               QCoreApplication::translate("windowPicture", " nebo ") + names.last()
                         : names.value(0);
    return QCoreApplication::translate("windowPicture", "Obrázek %1, jinak se přidá .png (%2)")
        .arg(listed, patterns.join(u' '));
}

} // namespace

QImage windowPicture(LessonWindow& window) {
    // The notices over the drawing are no part of the picture.
    const CanvasView::PictureOnly pictureOnly(window.canvasView());
    QWidget& widget = window.widget();
    // Clipped to the widget, so a window smaller than the drawn extent gives a smaller picture. It
    // is grabbed while pictureOnly is still in scope.
    return widget.grab(QRect(QPoint(0, 0), drawnExtent) & widget.rect()).toImage();
}

QString suggestedPictureName(const QDateTime& taken) {
    return QStringLiteral("lumiweave-%1.png")
        .arg(taken.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

QString suggestedPicturePath(const QDateTime& taken) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(suggestedPictureName(taken));
}

PictureFile pictureFileFor(const QString& chosen) {
    // Only what follows the last dot counts, in lower case: "vlna.JPG" is written as jpeg under
    // the name as typed, while "vlna.v2" becomes "vlna.v2.png".
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    for (const PictureFormat& format : writableFormats())
        if (format.suffixes.contains(suffix))
            return {chosen, format.format};
    return {chosen + QStringLiteral(".png"), "png"};
}

QString writePicture(const QImage& image, const PictureFile& file) {
    // Encoded in memory first: every failure after that is the file's, told in its own words,
    // and the encoder never meets a failing device.
    QByteArray bytes;
    // The buffer writes into bytes, which must therefore outlive both the buffer and the writer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, file.format);
    // An encoding failure returns before saveFile is called, so the file at the path is not
    // touched.
    if (!writer.write(image))
        return writer.errorString();
    return saveFile(bytes, file.path);
}

void askAndSavePicture(LessonWindow& window) {
    const QDateTime now = QDateTime::currentDateTime();
    // Taken before the dialog opens, together with the time used in the name, so later changes in
    // the window do not reach the file.
    const QImage picture = windowPicture(window);
    askForFileToSave(window.widget(),
                     {saveTitle(), QStringLiteral("saveDialog"), nameFilter(),
                      QStringLiteral("png"), suggestedPicturePath(now)},
                     [&window, picture](const QString& path) {
                         // The path may have gained ".png" here, so an error names file.path, the
                         // file really tried, and not the name chosen.
                         const PictureFile file = pictureFileFor(path);
                         const QString failure = writePicture(picture, file);
                         if (!failure.isEmpty())
                             showSaveError(window.widget(), file.path, failure);
                     });
}

void copyPicture(LessonWindow& window) {
    QGuiApplication::clipboard()->setImage(windowPicture(window));
}
