// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

class LessonWindow;

// The picture as it is seen: the drawn extent of the client area (the scene, everything a run
// draws in colour and every control), at the window's device pixels, without the notices the
// view shows over the drawing.
QImage windowPicture(LessonWindow& window);

// "lumiweave-2026-12-17-093059.png": the time a picture was taken, to the second.
QString suggestedPictureName(const QDateTime& taken);
// The suggested name in the user's pictures folder (the home folder where there is none).
QString suggestedPicturePath(const QDateTime& taken);

// Where a picture goes and in which format.
struct PictureFile {
    QString path;
    QByteArray format;
};
// The file for the name the user chose: a name ending in .png, .jpg, .jpeg or .bmp (in any case)
// is written in that format where Qt can write it; any other name gets ".png" added.
PictureFile pictureFileFor(const QString& chosen);

// Writes image in the file's format, replacing the file only once the whole picture is written.
// On failure returns the reason (in the system's words where it has them) and leaves any file of
// that name as it was.
QString writePicture(const QImage& image, const PictureFile& file);

// Takes the picture now and asks for a file name in the standard save dialog (window-modal, not
// blocking); a failed save says so in a message box.
void askAndSavePicture(LessonWindow& window);
// Puts the picture on the clipboard.
void copyPicture(LessonWindow& window);
