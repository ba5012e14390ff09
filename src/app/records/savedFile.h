// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes as the file at path, replacing any file of that name only once every byte is
// written (through QSaveFile): a failed save leaves the old file as it was and nothing beside it.
// Refuses a name that holds anything but a regular file (a folder, a device, a FIFO, a socket),
// saying what it is. Returns why the save failed, in the system's words taken where the write
// failed (a full disk, a file size limit), or nothing. Every save of the program goes through it.
QString saveFile(const QByteArray& bytes, const QString& path);
