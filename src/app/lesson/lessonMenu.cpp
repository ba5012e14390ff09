// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonMenu.h"

#include "lesson/aboutBox.h"
#include "lesson/helpWindow.h"
#include "lesson/lessonFiles.h"
#include "lesson/lessonKeeping.h"
#include "lesson/lessonWindow.h"
#include "lesson/newLesson.h"
#include "lesson/runTable.h"
#include "lesson/windowPicture.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QShortcut>
#include <functional>

namespace {

class LessonMenu final : public QObject {
    Q_OBJECT

  public:
    explicit LessonMenu(LessonWindow& window) : QObject(&window.widget()), window_(window) {
        menu_ = new QMenu(&window.widget());
        menu_->setObjectName(QStringLiteral("lessonMenu"));
        // PageDown, a presenter remote's "next", and F5, its "start the presentation", start a
        // run as Start does, from every window of the program; during a run the window takes
        // them, so that they never start one afterwards.
        lessonEntry(
            QStringLiteral("startRun"), QStringLiteral("Spustit běh"),
            {Qt::Key_PageDown, Qt::Key_F5}, [this] { window_.startRun(); }, DuringPause::Not,
            Qt::ApplicationShortcut);
        // The run's keys belong to the window; the menu names them.
        pause_ = entry(QStringLiteral("pause"), QStringLiteral("Pozastavit"), pauseKeys);
        stop_ = entry(QStringLiteral("stop"), QStringLiteral("Zastavit běh"), {Qt::Key_Escape});
        step_ = entry(QStringLiteral("nextPath"), QStringLiteral("Další trasa"),
                      {Qt::Key_PageDown, Qt::Key_Right});
        connect(pause_, &QAction::triggered, this, [this] { window_.togglePause(); });
        connect(stop_, &QAction::triggered, this, [this] { window_.stopRun(); });
        connect(step_, &QAction::triggered, this, [this] { window_.stepRun(); });
        lessonEntry(
            QStringLiteral("steppedRun"), QStringLiteral("Běh po krocích"),
            {QKeySequence(Qt::SHIFT | Qt::Key_PageDown), QKeySequence(Qt::SHIFT | Qt::Key_F5)},
            [this] { window_.startSteppedRun(); }, DuringPause::Not, Qt::ApplicationShortcut);
        menu_->addSeparator();
        lessonEntry(
            QStringLiteral("savePicture"), QStringLiteral("Uložit obrázek…"),
            {QKeySequence(QKeySequence::Save)}, [this] { askAndSavePicture(window_); },
            DuringPause::Too);
        lessonEntry(
            QStringLiteral("copyPicture"), QStringLiteral("Kopírovat obrázek"),
            {QKeySequence(QKeySequence::Copy)}, [this] { copyPicture(window_); }, DuringPause::Too);
        menu_->addSeparator();
        lessonEntry(QStringLiteral("newLesson"), QStringLiteral("Nová hodina"),
                    {QKeySequence(QKeySequence::New)}, [this] { startNewLesson(window_); });
        lessonEntry(QStringLiteral("runTable"), QStringLiteral("Tabulka běhů"),
                    {QKeySequence(Qt::CTRL | Qt::Key_T)}, [this] { showRunTable(window_); });
        menu_->addSeparator();
        lessonEntry(QStringLiteral("saveLesson"), QStringLiteral("Uložit hodinu…"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                    [this] { askAndSaveLesson(window_); });
        lessonEntry(QStringLiteral("openLesson"), QStringLiteral("Otevřít hodinu…"),
                    {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { askAndOpenLesson(window_); });
        lessonEntry(QStringLiteral("openLastLesson"), QStringLiteral("Otevřít poslední hodinu"), {},
                    [this] { openLastLesson(window_); });
        menu_->addSeparator();
        lessonEntry(QStringLiteral("help"), QStringLiteral("Nápověda"),
                    {QKeySequence(QKeySequence::HelpContents)},
                    [this] { showHelp(window_.widget()); });
        lessonEntry(QStringLiteral("about"), QStringLiteral("O programu"), {},
                    [this] { showAbout(window_.widget()); });
        connect(menu_, &QMenu::aboutToShow, this, [this] { showState(); });
        // A run may end or pause while the menu is open.
        connect(menu_, &QMenu::hovered, this, [this] { showState(); });
        window.widget().installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_.widget() || event->type() != QEvent::ContextMenu)
            return false;
        auto* request = static_cast<QContextMenuEvent*>(event);
        QPoint at = request->globalPos();
        // From the keyboard: at the pointer if it is over the window, else in the window's middle.
        if (request->reason() == QContextMenuEvent::Keyboard) {
            at = QCursor::pos();
            const QWidget& widget = window_.widget();
            if (!widget.rect().contains(widget.mapFromGlobal(at)))
                at = widget.mapToGlobal(widget.rect().center());
        }
        // Not exec(): a nested event loop would hold up a run that is in progress.
        menu_->popup(at);
        return true;
    }

  private:
    using Keys = QList<QKeySequence>;
    // P pauses and continues, as do PageDown (pausing) and PageUp (continuing), and a remote's
    // "black screen" key, B or ".".
    inline static const Keys pauseKeys{Qt::Key_P, Qt::Key_PageDown, Qt::Key_B, Qt::Key_Period};
    inline static const Keys goOnKeys{Qt::Key_P, Qt::Key_PageUp, Qt::Key_B, Qt::Key_Period};

    // The keys are shown beside the text; the menu itself registers no shortcut.
    static QString withKey(const QString& text, const Keys& keys) {
        QStringList names;
        for (const QKeySequence& key : keys)
            names << key.toString(QKeySequence::NativeText);
        if (names.isEmpty())
            return text;
        return text + u'\t' + names.join(QStringLiteral(", "));
    }

    QAction* entry(const QString& name, const QString& text, const Keys& keys) {
        QAction* action = menu_->addAction(withKey(text, keys));
        action->setObjectName(name);
        return action;
    }

    enum class DuringPause { Not, Too };

    // Whether a lesson command may act now.
    bool allowed(DuringPause duringPause) const {
        // After Esc, the commands asked for during the stopped run are dropped with it.
        if (window_.droppingRunCommands())
            return false;
        return !window_.runInProgress() || (duringPause == DuringPause::Too && window_.runPaused());
    }

    // An entry for between runs (some also for a pause), with its keys in the window, menu or not
    // (or in every window of the program).
    void lessonEntry(const QString& name, const QString& text, const Keys& keys,
                     const std::function<void()>& command,
                     DuringPause duringPause = DuringPause::Not,
                     Qt::ShortcutContext context = Qt::WindowShortcut) {
        const auto guarded = [this, command, duringPause] {
            // The others do not belong in a run: the menu shows them disabled then, and a key
            // made during a run is held and reaches here after it.
            if (allowed(duringPause))
                command();
        };
        QAction* action = entry(name, text, keys);
        connect(action, &QAction::triggered, this, guarded);
        lessonEntries_.push_back({action, duringPause});
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, &window_.widget());
            // The first key's shortcut keeps the entry's name; the others are numbered.
            const int index = int(&key - keys.data());
            shortcut->setObjectName(name + QStringLiteral("Key") +
                                    (index ? QString::number(index + 1) : QString()));
            shortcut->setContext(context);
            connect(shortcut, &QShortcut::activated, this, guarded);
        }
    }

    void showState() {
        const bool running = window_.runInProgress();
        pause_->setText(window_.runPaused() ? withKey(QStringLiteral("Pokračovat"), goOnKeys)
                                            : withKey(QStringLiteral("Pozastavit"), pauseKeys));
        pause_->setEnabled(running);
        stop_->setEnabled(running);
        step_->setEnabled(running && window_.runPaused());
        for (const auto& [action, duringPause] : lessonEntries_)
            action->setEnabled(allowed(duringPause));
    }

    LessonWindow& window_;
    QMenu* menu_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* step_ = nullptr;
    std::vector<std::pair<QAction*, DuringPause>> lessonEntries_;
};

} // namespace

void installLessonMenu(LessonWindow& window) {
    new LessonMenu(window);
}

#include "lessonMenu.moc"
