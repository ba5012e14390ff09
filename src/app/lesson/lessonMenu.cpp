// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonMenu.h"

#include "lesson/aboutBox.h"
#include "lesson/animationExport.h"
#include "lesson/fullScreen.h"
#include "lesson/helpWindow.h"
#include "lesson/lessonFiles.h"
#include "lesson/lessonKeeping.h"
#include "lesson/lessonWindow.h"
#include "lesson/newLesson.h"
#include "lesson/runTable.h"
#include "lesson/windowPicture.h"
#include "lesson/zoomChange.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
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
            QStringLiteral("startRun"), QCoreApplication::translate("lessonMenu", "Spustit běh"),
            {Qt::Key_PageDown, Qt::Key_F5}, [this] { window_.startRun(); }, DuringPause::Not,
            Qt::ApplicationShortcut);
        // The run's keys belong to the window; the menu names them.
        pause_ = entry(QStringLiteral("pause"),
                       QCoreApplication::translate("lessonMenu", "Pozastavit"), pauseKeys);
        stop_ = entry(QStringLiteral("stop"),
                      QCoreApplication::translate("lessonMenu", "Zastavit běh"), {Qt::Key_Escape});
        step_ = entry(QStringLiteral("nextPath"),
                      QCoreApplication::translate("lessonMenu", "Další trasa"),
                      {Qt::Key_PageDown, Qt::Key_Right});
        connect(pause_, &QAction::triggered, this, [this] { window_.togglePause(); });
        connect(stop_, &QAction::triggered, this, [this] { window_.stopRun(); });
        connect(step_, &QAction::triggered, this, [this] { window_.stepRun(); });
        lessonEntry(
            QStringLiteral("steppedRun"),
            QCoreApplication::translate("lessonMenu", "Běh po krocích"),
            {QKeySequence(Qt::SHIFT | Qt::Key_PageDown), QKeySequence(Qt::SHIFT | Qt::Key_F5)},
            [this] { window_.startSteppedRun(); }, DuringPause::Not, Qt::ApplicationShortcut);
        menu_->addSeparator();
        lessonEntry(
            QStringLiteral("savePicture"),
            QCoreApplication::translate("lessonMenu", "Uložit obrázek…"),
            {QKeySequence(QKeySequence::Save)}, [this] { askAndSavePicture(window_); },
            DuringPause::Too);
        lessonEntry(
            QStringLiteral("copyPicture"),
            QCoreApplication::translate("lessonMenu", "Kopírovat obrázek"),
            {QKeySequence(QKeySequence::Copy)}, [this] { copyPicture(window_); }, DuringPause::Too);
        lessonEntry(QStringLiteral("saveAnimation"),
                    QCoreApplication::translate("LessonMenu", "Uložit běh jako animaci…"), {},
                    [this] { askAndSaveAnimation(window_, window_.widget()); });
        animation_ = lessonEntries_.back().first;
        menu_->addSeparator();
        lessonEntry(QStringLiteral("newLesson"),
                    QCoreApplication::translate("lessonMenu", "Nová hodina"),
                    {QKeySequence(QKeySequence::New)}, [this] { startNewLesson(window_); });
        lessonEntry(QStringLiteral("runTable"),
                    QCoreApplication::translate("lessonMenu", "Tabulka běhů"),
                    {QKeySequence(Qt::CTRL | Qt::Key_T)}, [this] { showRunTable(window_); });
        // Between the lesson's own entries, so that those at either end keep their places.
        menu_->addSeparator();
        addZoomMenu();
        menu_->addSeparator();
        lessonEntry(QStringLiteral("saveLesson"),
                    QCoreApplication::translate("lessonMenu", "Uložit hodinu…"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                    [this] { askAndSaveLesson(window_); });
        lessonEntry(QStringLiteral("openLesson"),
                    QCoreApplication::translate("lessonMenu", "Otevřít hodinu…"),
                    {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { askAndOpenLesson(window_); });
        lessonEntry(QStringLiteral("openLastLesson"),
                    QCoreApplication::translate("lessonMenu", "Otevřít poslední hodinu"), {},
                    [this] { openLastLesson(window_); });
        menu_->addSeparator();
        lessonEntry(QStringLiteral("help"), QCoreApplication::translate("lessonMenu", "Nápověda"),
                    {QKeySequence(QKeySequence::HelpContents)},
                    [this] { showHelp(window_.widget()); });
        lessonEntry(QStringLiteral("about"),
                    QCoreApplication::translate("lessonMenu", "O programu"), {},
                    [this] { showAbout(window_.widget()); });
        connect(menu_, &QMenu::aboutToShow, this, [this] { showState(); });
        // A run may end or pause while the menu is open.
        connect(menu_, &QMenu::hovered, this, [this] { showState(); });
        window.widget().installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_.widget() && event->type() == QEvent::KeyPress) {
            // A zoom key held during a run comes back without the keyboard's own codes, and Qt
            // then finds no shortcut for a shifted plus: it reaches the window as a key.
            const auto request = zoomRequestOf(static_cast<const QKeyEvent&>(*event));
            if (!request)
                return false;
            zoomCommands_[int(*request)]();
            return true;
        }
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

    QAction* entry(const QString& name, const QString& text, const Keys& keys,
                   QMenu* into = nullptr) {
        QAction* action = (into ? into : menu_)->addAction(withKey(text, keys));
        action->setObjectName(name);
        return action;
    }

    // Refused: a key made during a pause says in a notice that it waits for no run.
    enum class DuringPause { Not, Too, Refused };

    // "Zvětšení": the zoom's steps and full screen. The zoom changes between runs only.
    void addZoomMenu() {
        zoomMenu_ = menu_->addMenu(tr("Zvětšení"));
        zoomMenu_->setObjectName(QStringLiteral("zoomMenu"));
        zoomMenu_->menuAction()->setObjectName(QStringLiteral("zoom"));
        const auto zoomEntry = [this](const QString& name, const QString& text,
                                      ZoomRequest request) {
            zoomCommands_[int(request)] = lessonEntry(
                name, text, zoomKeys(request), [this, request] { changeZoom(window_, request); },
                DuringPause::Refused, Qt::WindowShortcut, zoomMenu_);
        };
        zoomEntry(QStringLiteral("zoomIn"), tr("Zvětšit"), ZoomRequest::Larger);
        zoomEntry(QStringLiteral("zoomOut"), tr("Zmenšit"), ZoomRequest::Smaller);
        zoomEntry(QStringLiteral("zoomOne"), tr("Původní velikost"), ZoomRequest::One);
        zoomEntry(QStringLiteral("zoomFit"), tr("Přizpůsobit obrazovce"), ZoomRequest::Fit);
        zoomMenu_->addSeparator();
        // F11 acts during a run too: its key is the window's (lesson/fullScreen.h).
        fullScreen_ = zoomMenu_->addAction(withKey(tr("Celá obrazovka"), {fullScreenKey}));
        fullScreen_->setObjectName(QStringLiteral("fullScreen"));
        fullScreen_->setCheckable(true);
        connect(fullScreen_, &QAction::triggered, this,
                [this] { toggleFullScreen(window_.widget()); });
        // What each entry does to the lesson, shown when the pointer rests on it.
        zoomMenu_->setToolTipsVisible(true);
        const std::pair<const char*, QString> tips[] = {
            {"zoomIn", tr("Okno, ovládání i kresba o 0,25 větší, nejvýše 4 a jen tak, aby se "
                          "kresba vešla na obrazovku. Hodina zůstane celá.")},
            {"zoomOut", tr("Okno, ovládání i kresba o 0,25 menší, nejméně 1. Hodina zůstane "
                           "celá.")},
            {"zoomOne", tr("Zvětšení 1, jako při spuštění bez --zoom. Hodina zůstane celá.")},
            {"zoomFit", tr("Největší zvětšení, při kterém se celá kresba vejde na tuto obrazovku "
                           "(jako --zoom fit). Hodina zůstane celá.")},
            {"fullScreen", tr("Okno přes celou obrazovku bez záhlaví; F11 ho vrátí (mezi běhy "
                              "i Esc).")},
        };
        for (const auto& [name, tip] : tips)
            for (QAction* action : zoomMenu_->actions())
                if (action->objectName() == QLatin1String(name))
                    action->setToolTip(tip);
    }

    // Whether a lesson command may act now.
    bool allowed(DuringPause duringPause) const {
        // After Esc, the commands asked for during the stopped run are dropped with it.
        if (window_.droppingRunCommands())
            return false;
        return !window_.runInProgress() || (duringPause != DuringPause::Not && window_.runPaused());
    }

    // An entry for between runs (some also for a pause), with its keys in the window, menu or not
    // (or in every window of the program).
    std::function<void()> lessonEntry(const QString& name, const QString& text, const Keys& keys,
                                      const std::function<void()>& command,
                                      DuringPause duringPause = DuringPause::Not,
                                      Qt::ShortcutContext context = Qt::WindowShortcut,
                                      QMenu* into = nullptr) {
        const auto guarded = [this, command, duringPause] {
            // The others do not belong in a run: the menu shows them disabled then, and a key
            // made during a run is held and reaches here after it.
            if (!allowed(duringPause))
                return;
            if (duringPause == DuringPause::Refused && window_.runInProgress())
                refuseZoomDuringPause(window_.widget());
            else
                command();
        };
        QAction* action = entry(name, text, keys, into);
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
        return guarded;
    }

    void showState() {
        const bool running = window_.runInProgress();
        pause_->setText(
            window_.runPaused()
                ? withKey(QCoreApplication::translate("lessonMenu", "Pokračovat"), goOnKeys)
                : withKey(QCoreApplication::translate("lessonMenu", "Pozastavit"), pauseKeys));
        pause_->setEnabled(running);
        stop_->setEnabled(running);
        step_->setEnabled(running && window_.runPaused());
        for (const auto& [action, duringPause] : lessonEntries_)
            action->setEnabled(allowed(duringPause));
        // Only a run that ran to its end can be played again as an animation.
        animation_->setEnabled(animation_->isEnabled() && hasFinishedRun(window_) &&
                               !window_.runsHeldOff());
        zoomMenu_->menuAction()->setEnabled(!running || window_.runPaused());
        fullScreen_->setChecked(window_.widget().isFullScreen());
    }

    LessonWindow& window_;
    QMenu* menu_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* stop_ = nullptr;
    QAction* step_ = nullptr;
    QAction* animation_ = nullptr;
    std::vector<std::pair<QAction*, DuringPause>> lessonEntries_;
    QMenu* zoomMenu_ = nullptr;
    std::function<void()> zoomCommands_[4];
    QAction* fullScreen_ = nullptr;
};

} // namespace

void installLessonMenu(LessonWindow& window) {
    new LessonMenu(window);
}

#include "lessonMenu.moc"
