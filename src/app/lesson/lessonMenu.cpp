// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonMenu.h"

#include "lesson/aboutBox.h"
#include "lesson/helpWindow.h"
#include "lesson/lessonFiles.h"
#include "lesson/lessonKeeping.h"
#include "lesson/newLesson.h"
#include "lesson/runTable.h"
#include "lesson/windowPicture.h"
#include "window/Window.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QShortcut>
#include <functional>

namespace {

class LessonMenu final : public QObject {
    Q_OBJECT

  public:
    explicit LessonMenu(Window& window) : QObject(&window), window_(window) {
        menu_ = new QMenu(&window);
        menu_->setObjectName(QStringLiteral("lessonMenu"));
        // PageDown, a presenter remote's "next", starts a run as Start does; during a run the
        // window drops it, so that it never starts one afterwards.
        lessonEntry(QStringLiteral("startRun"), QStringLiteral("Spustit běh"), Qt::Key_PageDown,
                    [this] { window_.startRun(); });
        // The run's keys belong to the window; the menu names them.
        pause_ = entry(QStringLiteral("pause"), QStringLiteral("Pozastavit"), Qt::Key_P);
        stop_ = entry(QStringLiteral("stop"), QStringLiteral("Zastavit běh"), Qt::Key_Escape);
        step_ = entry(QStringLiteral("nextPath"), QStringLiteral("Další trasa"), Qt::Key_PageDown);
        connect(pause_, &QAction::triggered, this, [this] { window_.togglePause(); });
        connect(stop_, &QAction::triggered, this, [this] { window_.stopRun(); });
        connect(step_, &QAction::triggered, this, [this] { window_.stepRun(); });
        lessonEntry(QStringLiteral("steppedRun"), QStringLiteral("Běh po krocích"),
                    QKeySequence(Qt::SHIFT | Qt::Key_PageDown),
                    [this] { window_.startSteppedRun(); });
        menu_->addSeparator();
        lessonEntry(
            QStringLiteral("savePicture"), QStringLiteral("Uložit obrázek…"), QKeySequence::Save,
            [this] { askAndSavePicture(window_); }, DuringPause::Too);
        lessonEntry(
            QStringLiteral("copyPicture"), QStringLiteral("Kopírovat obrázek"), QKeySequence::Copy,
            [this] { copyPicture(window_); }, DuringPause::Too);
        menu_->addSeparator();
        lessonEntry(QStringLiteral("newLesson"), QStringLiteral("Nová hodina"), QKeySequence::New,
                    [this] { startNewLesson(window_); });
        lessonEntry(QStringLiteral("runTable"), QStringLiteral("Tabulka běhů"),
                    QKeySequence(Qt::CTRL | Qt::Key_T), [this] { showRunTable(window_); });
        menu_->addSeparator();
        lessonEntry(QStringLiteral("saveLesson"), QStringLiteral("Uložit hodinu…"),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                    [this] { askAndSaveLesson(window_); });
        lessonEntry(QStringLiteral("openLesson"), QStringLiteral("Otevřít hodinu…"),
                    QKeySequence(Qt::CTRL | Qt::Key_O), [this] { askAndOpenLesson(window_); });
        lessonEntry(QStringLiteral("openLastLesson"), QStringLiteral("Otevřít poslední hodinu"), {},
                    [this] { openLastLesson(window_); });
        menu_->addSeparator();
        lessonEntry(QStringLiteral("help"), QStringLiteral("Nápověda"), QKeySequence::HelpContents,
                    [this] { showHelp(window_); });
        lessonEntry(QStringLiteral("about"), QStringLiteral("O programu"), {},
                    [this] { showAbout(window_); });
        connect(menu_, &QMenu::aboutToShow, this, [this] { showState(); });
        // A run may end or pause while the menu is open.
        connect(menu_, &QMenu::hovered, this, [this] { showState(); });
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::ContextMenu)
            return false;
        auto* request = static_cast<QContextMenuEvent*>(event);
        QPoint at = request->globalPos();
        // From the keyboard: at the pointer if it is over the window, else in the window's middle.
        if (request->reason() == QContextMenuEvent::Keyboard) {
            at = QCursor::pos();
            if (!window_.rect().contains(window_.mapFromGlobal(at)))
                at = window_.mapToGlobal(window_.rect().center());
        }
        // Not exec(): a nested event loop would hold up a run that is in progress.
        menu_->popup(at);
        return true;
    }

  private:
    // The key is shown beside the text; the menu itself registers no shortcut.
    static QString withKey(const QString& text, const QKeySequence& key) {
        if (key.isEmpty())
            return text;
        return text + u'\t' + key.toString(QKeySequence::NativeText);
    }

    QAction* entry(const QString& name, const QString& text, const QKeySequence& key) {
        QAction* action = menu_->addAction(withKey(text, key));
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

    // An entry for between runs (some also for a pause), with its key in the window, menu or not.
    void lessonEntry(const QString& name, const QString& text, const QKeySequence& key,
                     const std::function<void()>& command,
                     DuringPause duringPause = DuringPause::Not) {
        const auto guarded = [this, command, duringPause] {
            // The others do not belong in a run: the menu shows them disabled then, and a key
            // made during a run is held and reaches here after it.
            if (allowed(duringPause))
                command();
        };
        QAction* action = entry(name, text, key);
        connect(action, &QAction::triggered, this, guarded);
        lessonEntries_.push_back({action, duringPause});
        if (!key.isEmpty()) {
            auto* shortcut = new QShortcut(key, &window_);
            shortcut->setObjectName(name + QStringLiteral("Key"));
            connect(shortcut, &QShortcut::activated, this, guarded);
        }
    }

    void showState() {
        const bool running = window_.runInProgress();
        pause_->setText(withKey(window_.runPaused() ? QStringLiteral("Pokračovat")
                                                    : QStringLiteral("Pozastavit"),
                                Qt::Key_P));
        pause_->setEnabled(running);
        stop_->setEnabled(running);
        step_->setEnabled(running && window_.runPaused());
        for (const auto& [action, duringPause] : lessonEntries_)
            action->setEnabled(allowed(duringPause));
    }

    Window& window_;
    QMenu* menu_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* step_ = nullptr;
    std::vector<std::pair<QAction*, DuringPause>> lessonEntries_;
};

} // namespace

void installLessonMenu(Window& window) {
    new LessonMenu(window);
}

#include "lessonMenu.moc"
