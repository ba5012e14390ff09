// SPDX-License-Identifier: GPL-3.0-or-later

#include "runTable.h"

#include "lesson/animationExport.h"
#include "lesson/fileDialogs.h"
#include "lesson/lessonWindow.h"
#include "records/finishedRuns.h"
#include "records/savedFile.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows the lesson's finished runs in a sortable table and copies them as tab-separated text,
// saves them as CSV or starts the export of one run's animation. Runs go from the lesson into a
// QStandardItemModel, then through a sorting proxy to the view, and copying and saving read them
// back from the proxy, so both follow the order on screen. The view catches the copy and save keys
// and passes them to RunTable through two callbacks. The context menu reaches the same methods.
// The values stored under sortRole, apart from the displayed text, decide the order.
constexpr int sortRole = Qt::UserRole + 1;
QString csvTitle() {
    return QCoreApplication::translate("runTable", "Uložit jako CSV");
}

// Qt's table copies only the current cell on Ctrl+C; here it copies rows. The window's own Ctrl+C
// and Ctrl+S (the picture) reach into this window too: the table takes its keys first.
class RunTableView final : public QTableView {
    Q_OBJECT

  public:
    // Both callbacks must be set before the view gets a key: keyPressEvent calls them unchecked,
    // and an empty std::function throws.
    std::function<void()> copyRows;
    std::function<void()> saveCsv;

  protected:
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it here makes
    // the key arrive as an ordinary KeyPress, which keyPressEvent then handles, so the window's
    // shortcut does not fire.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key == QKeySequence::Copy || key == QKeySequence::Save) {
                event->accept();
                return true;
            }
        }
        return QTableView::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event == QKeySequence::Copy) {
            copyRows();
            event->accept();
            return;
        }
        if (event == QKeySequence::Save) {
            saveCsv();
            event->accept();
            return;
        }
        // Other keys keep Qt's handling, among them Ctrl+A for selecting every row and the arrows
        // for moving the current cell.
        QTableView::keyPressEvent(event);
    }
};

class RunTable final : public QWidget {
    Q_OBJECT

  public:
    explicit RunTable(LessonWindow& window)
        : QWidget(&window.widget(), Qt::Dialog), window_(window) {
        // A dialog's window stays above the lesson's window while the teacher works there.
        setObjectName(QStringLiteral("runTable"));
        setWindowTitle(QCoreApplication::translate("runTable", "Tabulka běhů"));
        // The columns are fixed from the start; refresh adds and removes rows only.
        model_ = new QStandardItemModel(0, RunColumnCount, this);
        model_->setHorizontalHeaderLabels(runColumnHeadings());
        sorted_ = new QSortFilterProxyModel(this);
        sorted_->setSourceModel(model_);
        // The proxy compares the values under sortRole instead of the cell texts. As text, "10"
        // would come before "9".
        sorted_->setSortRole(sortRole);
        view_ = new RunTableView;
        view_->setObjectName(QStringLiteral("runTableView"));
        view_->setModel(sorted_);
        view_->setSelectionBehavior(QAbstractItemView::SelectRows);
        view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setSortingEnabled(true);
        // Opens in the order of the run numbers, lowest first, until a heading is clicked.
        view_->sortByColumn(NumberColumn, Qt::AscendingOrder);
        view_->verticalHeader()->hide();
        view_->horizontalHeader()->setStretchLastSection(true);
        view_->copyRows = [this] { copyRows(); };
        view_->saveCsv = [this] { askAndSaveCsv(); };
        view_->setContextMenuPolicy(Qt::CustomContextMenu);
        // A scroll area reports this position in its viewport's coordinates, so the viewport maps
        // it to the screen. Mapping from the view itself would be off by the height of the
        // headings.
        connect(view_, &QWidget::customContextMenuRequested, this,
                [this](QPoint at) { showMenu(view_->viewport()->mapToGlobal(at)); });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // Adding the view to the layout also makes it a child of this widget, which then owns it.
        layout->addWidget(view_);
        // The callback holds this table, so it relies on the table living as long as the window
        // can call it. Closing the table only hides it, and it goes on being refreshed.
        window_.whenLessonChanges([this] { refresh(); });
        refresh();
        // Must follow refresh, which sizes the columns that widthOfEveryColumn adds up.
        resize(std::max(760, widthOfEveryColumn()), 300);
    }

  private:
    // Wide enough for every heading and cell, so that the table opens without a horizontal
    // scroll bar.
    int widthOfEveryColumn() const {
        // The columns are sized to their contents; the last one stretches, so its heading counts.
        const QHeaderView* header = view_->horizontalHeader();
        // Room for the vertical scroll bar is counted even when it is not shown, so its appearing
        // later does not squeeze the columns.
        int width = 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
        // Stops before the last column: its present size is whatever the stretching gave it, not
        // what it needs.
        for (int column = 0; column + 1 < RunColumnCount; ++column)
            width += header->sectionSize(column);
        return width + header->sectionSizeHint(RunColumnCount - 1);
    }

    // Brings the rows up to date with the lesson. With 5 rows and 6 runs only the run at index 5
    // is added, so the selection and the existing rows stay. With fewer runs than rows, say 5 rows
    // and none, the model is emptied first and then filled from index 0.
    void refresh() {
        const std::vector<FinishedRun>& runs = window_.lesson().runs;
        if (static_cast<std::size_t>(model_->rowCount()) > runs.size())
            model_->removeRows(0, model_->rowCount());
        // Starts at the model's present row count, read again after any removal. Row i of the
        // model therefore stands for runs[i], whatever order the proxy shows.
        for (std::size_t i = static_cast<std::size_t>(model_->rowCount()); i < runs.size(); ++i) {
            QList<QStandardItem*> row;
            const QStringList cells = runCells(runs[i]);
            for (int column = 0; column < RunColumnCount; ++column) {
                auto* item = new QStandardItem(cells[column]);
                // The key goes beside the text in the same item. For NumberColumn it is also what
                // showMenu reads back as the run's number.
                item->setData(runSortKey(runs[i], column), sortRole);
                if (column != LightColumn)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                row << item;
            }
            // The model takes ownership of the row's items. The proxy then puts the new row in its
            // place in the current order.
            model_->appendRow(row);
        }
        view_->resizeColumnsToContents();
    }

    // The rows as shown (in the table's order): the selected ones, or all when none is.
    QList<QStringList> shownRows(bool selectedOnly) const {
        // Rows are counted and read in the proxy, so row 0 is the top one on screen. Reading
        // model_ instead would give the order in which the runs were added.
        QList<QStringList> rows;
        const QItemSelectionModel* selection = view_->selectionModel();
        for (int row = 0; row < sorted_->rowCount(); ++row) {
            // Selection indexes belong to the proxy too, so the same row number serves for both.
            // The empty index is the table's root.
            if (selectedOnly && !selection->isRowSelected(row, {}))
                continue;
            QStringList cells;
            for (int column = 0; column < RunColumnCount; ++column)
                cells << sorted_->index(row, column).data().toString();
            rows << cells;
        }
        return rows;
    }

    // With the headings, as the CSV has them: a spreadsheet takes the first row for them.
    void copyRows() {
        // Asked first because shownRows(true) with nothing selected would return no rows, and only
        // the headings would be copied.
        const bool anySelected = view_->selectionModel()->hasSelection();
        QList<QStringList> rows{runColumnHeadings()};
        rows << shownRows(anySelected);
        QGuiApplication::clipboard()->setText(tabSeparated(rows));
    }

    void showMenu(QPoint at) {
        // The menu can live on the stack because exec returns only once it is closed, after the
        // chosen action has run.
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("runTableMenu"));
        // Text after a tab is shown in the menu's shortcut column. It is a label only: no shortcut
        // is set on the action, and the view goes on handling the keys.
        const auto withKey = [](const QString& text, QKeySequence::StandardKey key) {
            return text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        };
        menu.addAction(
            withKey(QCoreApplication::translate("runTable", "Vybrat vše"), QKeySequence::SelectAll),
            view_, &QTableView::selectAll);
        menu.addAction(
            withKey(QCoreApplication::translate("runTable", "Kopírovat"), QKeySequence::Copy), this,
            [this] { copyRows(); });
        menu.addAction(withKey(QCoreApplication::translate("runTable", "Uložit jako CSV…"),
                               QKeySequence::Save),
                       this, [this] { askAndSaveCsv(); });
        // The run of the current row; every run in the table ran to its end.
        const QModelIndex current = view_->currentIndex();
        // Any cell of the row may be current, so the number is read from the row's NumberColumn.
        // With no current cell the run is 0, which keeps the animation action disabled.
        const int run = current.isValid()
                            ? sorted_->index(current.row(), NumberColumn).data(sortRole).toInt()
                            : 0;
        // The run is captured as a number, so a later change of the sort order cannot turn the
        // choice into another run.
        QAction* animation =
            menu.addAction(QCoreApplication::translate("RunTable", "Uložit běh jako animaci…"),
                           this, [this, run] { askAndSaveAnimation(window_, *this, run); });
        animation->setObjectName(QStringLiteral("saveAnimation"));
        // Disabled while a run is going or runs are held off. This is judged once, as the menu
        // opens.
        animation->setEnabled(run > 0 && !window_.runInProgress() && !window_.runsHeldOff());
        menu.exec(at);
    }

    // Saves every row, selected or not, unlike copyRows.
    void askAndSaveCsv() {
        QList<QStringList> rows{runColumnHeadings()};
        rows << shownRows(false);
        // The text is made before the name is asked for and captured by value, so runs that finish
        // while the dialog is open are not in the file.
        const QString text = csvText(rows);
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        // For example lumiweave-behy-2026-12-17-093059.csv. The time has no colons, which some
        // file systems refuse in names.
        const QString suggested = QDir(folder).filePath(
            QCoreApplication::translate("runTable", "lumiweave-behy-%1.csv")
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
        askForFileToSave(*this,
                         {csvTitle(), QStringLiteral("csvDialog"),
                          QCoreApplication::translate("runTable", "Tabulka CSV (*.csv)"),
                          QStringLiteral("csv"), suggested},
                         [this, text](const QString& path) {
                             const QString failure = writeCsv(text, path);
                             // writeCsv returns an empty text on success.
                             if (failure.isEmpty())
                                 return;
                             auto* box = new QMessageBox(
                                 QMessageBox::Warning, csvTitle(),
                                 QCoreApplication::translate(
                                     "runTable", "Tabulku se nepodařilo uložit do souboru\n%1")
                                     .arg(QDir::toNativeSeparators(path)),
                                 QMessageBox::Ok, this);
                             box->setObjectName(QStringLiteral("csvSaveError"));
                             box->setInformativeText(failure);
                             // open returns at once, so the box must outlive this callback; it
                             // deletes itself when closed.
                             box->setAttribute(Qt::WA_DeleteOnClose);
                             box->open();
                         });
    }

    // Must outlive the table, which holds because the table is a child of this window's widget.
    LessonWindow& window_;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    RunTableView* view_ = nullptr;
};

} // namespace

// At most one table per window: it is found again by the object name its constructor sets, so the
// two names must stay equal. A closed table is only hidden, and comes back with its rows, order
// and size.
void showRunTable(LessonWindow& window) {
    auto* table =
        window.widget().findChild<QWidget*>(QStringLiteral("runTable"), Qt::FindDirectChildrenOnly);
    if (!table)
        table = new RunTable(window);
    table->show();
    // show does nothing visible for a table already open behind other windows; raising and
    // activating brings it to the front.
    table->raise();
    table->activateWindow();
}

QString writeCsv(const QString& text, const QString& path) {
    return saveFile(QByteArray("\xEF\xBB\xBF") + text.toUtf8(), path);
}

#include "runTable.moc"
