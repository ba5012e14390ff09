// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileDialogs.h"

#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace {

// Qt sizes the detailed list's columns from sample texts ("128.88 GB", "mp3Folder") as the
// dialog is made: a translated heading ("Velikost") or a type ("obrázek PNG") may not fit them
// and shows cut ("ob…NG"). Once the dialog is shown, and whenever a folder's files are listed,
// every column but the last (which takes the rest) grows to its heading and its texts.
void fitColumns(QTreeView& list) {
    QHeaderView& header = *list.header();
    for (int column = 0; column + 1 < header.count(); ++column) {
        const int before = header.sectionSize(column);
        list.resizeColumnToContents(column);
        if (header.sectionSize(column) < before)
            header.resizeSection(column, before);
    }
}

class ColumnsFit final : public QObject {
  public:
    explicit ColumnsFit(QFileDialog& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.installEventFilter(this);
        if (auto* files = dialog.findChild<QFileSystemModel*>())
            connect(files, &QFileSystemModel::directoryLoaded, this, [this] { fit(); });
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            fit();
        return false;
    }

  private:
    void fit() {
        if (auto* list = dialog_.findChild<QTreeView*>(QStringLiteral("treeView")))
            fitColumns(*list);
    }

    QFileDialog& dialog_;
};

} // namespace

QFileDialog* programFileDialog(QWidget& parent, const QString& title, const QString& objectName,
                               QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(&parent, title);
    dialog->setObjectName(objectName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A desktop's own dialog would differ from machine to machine and speak its own language.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    new ColumnsFit(*dialog);
    return dialog;
}

QFileDialog* askForFileToSave(QWidget& parent, const SaveDialogRequest& request,
                              std::function<void(const QString& path)> chosen) {
    QFileDialog* dialog =
        programFileDialog(parent, request.title, request.objectName, QFileDialog::AcceptSave);
    dialog->setNameFilter(request.nameFilter);
    dialog->setDefaultSuffix(request.defaultSuffix);
    const QFileInfo suggested(request.suggestedPath);
    dialog->setDirectory(suggested.absolutePath());
    dialog->selectFile(suggested.fileName());
    QObject::connect(dialog, &QFileDialog::fileSelected, &parent, std::move(chosen));
    dialog->open();
    return dialog;
}
