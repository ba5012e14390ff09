// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileDialog>
#include <QString>
#include <functional>

class QWidget;

// What a save dialog of the program asks for.
struct SaveDialogRequest {
    QString title;
    QString objectName;
    QString nameFilter;    // "Tabulka CSV (*.csv)"
    QString defaultSuffix; // added to a name without one
    QString suggestedPath; // the folder it opens in and the name it offers
};

// Every file dialog of the program is this one kind: Qt's own dialog (never the desktop's), in
// the detailed view, with Qt's texts in the locale's language, window-modal and not blocking,
// deleted when closed, its list's columns as wide as their headings and texts at any zoom.
QFileDialog* programFileDialog(QWidget& parent, const QString& title, const QString& objectName,
                               QFileDialog::AcceptMode mode);

// Opens a save dialog for the request; chosen is called with the path the user accepted.
QFileDialog* askForFileToSave(QWidget& parent, const SaveDialogRequest& request,
                              std::function<void(const QString& path)> chosen);
