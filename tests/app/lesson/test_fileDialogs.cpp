// SPDX-License-Identifier: GPL-3.0-or-later
// Every file dialog of the program is one kind: the picture's and the table's save dialogs show
// the same texts and options, under a Czech locale (see CMakeLists.txt) and at every zoom, with
// every heading of the detailed list whole.
#include "lesson/fileDialogs.h"
#include "lesson/runTable.h"
#include "lesson/windowPicture.h"
#include "startup/classicLook.h"
#include "startup/qtTranslation.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

QFileDialog* shownDialog(QWidget& parent, const QString& name) {
    QFileDialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        dialog = parent.findChild<QFileDialog*>(name);
        return dialog && dialog->isVisible();
    });
    return shown ? dialog : nullptr;
}

// What a user sees of the dialog's kind: its labels, buttons and columns, and how it behaves.
QStringList looks(QFileDialog& dialog) {
    QStringList seen;
    for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType,
                       QFileDialog::Accept, QFileDialog::Reject})
        seen << dialog.labelText(label);
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        seen << button->text();
    const QHeaderView* header = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
    for (int column = 0; column < header->count(); ++column)
        seen << header->model()->headerData(column, Qt::Horizontal).toString();
    seen << QString::number(int(dialog.options())) << QString::number(dialog.viewMode())
         << QString::number(dialog.fileMode()) << QString::number(dialog.windowModality());
    return seen;
}

} // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        // The program's style and font, which Qt's sample widths for the columns are measured in.
        applyClassicLook();
        QVERIFY(loadQtTranslation(*qApp));
    }

    void theProgramsFileDialogsAreOneKindWithWholeHeadings() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        askAndSavePicture(window);
        QFileDialog* picture = shownDialog(window, QStringLiteral("saveDialog"));
        QVERIFY(picture);
        const QStringList pictureLooks = looks(*picture);
        QVERIFY(picture->testOption(QFileDialog::DontUseNativeDialog));
        // Qt's own Czech, not texts of the program's.
        QCOMPARE(picture->labelText(QFileDialog::LookIn), QStringLiteral("Hledat v:"));
        QCOMPARE(picture->windowModality(), Qt::WindowModal);

        // A folder and a picture listed: every heading and every text of the list whole, but
        // in the last column, which takes what is left.
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("složka")));
        QFile file(folder.filePath(QStringLiteral("hodina.png")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(12345, 'x')) == 12345);
        file.close();
        picture->setDirectory(folder.path());
        auto* list = picture->findChild<QTreeView*>(QStringLiteral("treeView"));
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
        QTRY_VERIFY(!list->model()->index(1, 2, list->rootIndex()).data().toString().isEmpty());
        // Lets the dialog's queued widening of its columns run; the widths below judge it.
        QTest::qWait(50);
        const QHeaderView* header = list->header();
        const int margins =
            2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int column = 0; column + 1 < header->count(); ++column) {
            QStringList texts{header->model()->headerData(column, Qt::Horizontal).toString()};
            int widest = header->sectionSizeHint(column);
            for (int row = 0; row < 2; ++row) {
                const QModelIndex index = list->model()->index(row, column, list->rootIndex());
                const QString text = index.data().toString();
                texts << text;
                // The name's column also shows the file's icon.
                const int icon = column == 0 ? list->iconSize().width() + margins : 0;
                widest =
                    std::max(widest, list->fontMetrics().horizontalAdvance(text) + margins + icon);
            }
            QVERIFY2(header->sectionSize(column) >= widest,
                     qPrintable(QStringLiteral("%1: %2 px for %3 px")
                                    .arg(texts.join(QStringLiteral(", ")))
                                    .arg(header->sectionSize(column))
                                    .arg(widest)));
        }
        picture->reject();

        showRunTable(window);
        auto* table = window.findChild<QWidget*>(QStringLiteral("runTable"));
        QVERIFY(table && QTest::qWaitForWindowActive(table));
        QTest::keyClick(table->findChild<QTableView*>(), Qt::Key_S, Qt::ControlModifier);
        QFileDialog* csv = shownDialog(*table, QStringLiteral("csvDialog"));
        QVERIFY(csv);
        QCOMPARE(looks(*csv), pictureLooks);
        csv->reject();
    }
};

QTEST_MAIN(FileDialogsTest)
#include "test_fileDialogs.moc"
