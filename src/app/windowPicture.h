// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

class QWidget;

// The window's client area as it is seen: the drawing and every control shown over it.
QImage windowPicture(QWidget& window);

// "lumiweave-2026-12-17-0930.png": the time a picture was taken, to the minute.
QString suggestedPictureName(const QDateTime& taken);
// The suggested name in the user's pictures folder (the home folder where there is none).
QString suggestedPicturePath(const QDateTime& taken);

// Writes image as PNG, replacing the file only once the whole picture is written. On failure
// returns the reason and leaves any file of that name as it was.
QString writePng(const QImage& image, const QString& path);

// Takes the picture now and asks for a file name in the standard save dialog (window-modal, not
// blocking); a failed save says so in a message box.
void askAndSavePicture(QWidget& window);
// Puts the picture on the clipboard.
void copyPicture(QWidget& window);
