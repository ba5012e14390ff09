// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lessonKeeping.h"

#include "lesson/lessonFiles.h"
#include "lesson/lessonWindow.h"
#include "records/savedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace {

// The lesson went on in another copy of the program (a zoom change): it keeps it from there on.
bool handedOn = false;

QString dataFile(const QString& name) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(name);
}

// Runs on the window's thread except for the tasks given to writer_, which touch only generation_
// and their own copy of the lesson. The window's widget is its parent and deletes it.
class LessonKeeper final : public QObject {
  public:
    explicit LessonKeeper(LessonWindow& window) : QObject(&window.widget()), window_(window) {
        // One writer thread: the copies are written in the order they were made.
        writer_.setMaxThreadCount(1);
        QDir().mkpath(QFileInfo(unsavedLessonPath()).absolutePath());
        window.whenLessonChanges([this] { lessonChanged(); });
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [this] { endNormally(); });
    }

    // Queued tasks read generation_, which is destroyed before writer_ because it is declared
    // after it; so they are waited for while the members still exist.
    ~LessonKeeper() override { writer_.waitForDone(); }

  private:
    void lessonChanged() {
        if (window_.runInProgress())
            return;
        LessonFile lesson = currentLesson(window_);
        if (lesson.record.events.empty()) {
            // A new lesson began (or one without drawing was opened): the one before it is the
            // last lesson now.
            if (!kept_.record.events.empty())
                keepAsLast(kept_);
            // An empty lesson also empties kept_, so a second empty one in a row keeps nothing and
            // the last lesson stays as it is.
            kept_ = std::move(lesson);
            return;
        }
        // Copied here because the task below moves lesson away, while keepAsLast needs it when the
        // lesson is replaced.
        kept_ = lesson;
        // Encoded and written off the window's thread; a copy overtaken by a newer one before
        // its turn is not written at all.
        const int generation = ++generation_;
        writer_.start([this, lesson = std::move(lesson), generation] {
            // With copy 5 being written and 6 and 7 queued, 6 finds generation_ at 7 and is
            // skipped, then 7 is written.
            if (generation == generation_.load())
                saveFile(encodeLesson(lesson), unsavedLessonPath());
        });
    }

    // Raising generation_ makes queued copies skip their write, and the wait lets one already
    // begun finish; otherwise it could create the file in progress again after its removal.
    void keepAsLast(const LessonFile& lesson) {
        ++generation_;
        writer_.waitForDone();
        if (saveFile(encodeLesson(lesson), lastLessonPath()).isEmpty())
            QFile::remove(unsavedLessonPath());
    }

    void endNormally() {
        if (handedOn) {
            writer_.waitForDone();
            return;
        }
        // Read from the window, not from kept_, so settings changed since the last run are kept as
        // well.
        const LessonFile lesson = currentLesson(window_);
        if (!lesson.record.events.empty())
            keepAsLast(lesson);
        else
            writer_.waitForDone();
        QFile::remove(unsavedLessonPath());
    }

    LessonWindow& window_;
    QThreadPool writer_;
    // Raised on the window's thread and read on the writer's, hence atomic.
    std::atomic<int> generation_{0};
    LessonFile kept_;
};

} // namespace

QString unsavedLessonPath() {
    return dataFile(QStringLiteral("unsaved-lesson.lumiweave"));
}

QString lastLessonPath() {
    return dataFile(QStringLiteral("last-lesson.lumiweave"));
}

// Only endNormally reads the flag, so this must come before aboutToQuit is emitted.
void leaveLessonToSuccessor() {
    handedOn = true;
}

void keepLessonSafe(LessonWindow& window) {
    new LessonKeeper(window);
}

QString restoreQuestion(const QDateTime& madeAt) {
    return QCoreApplication::translate("lessonKeeping", "Obnovit neuloženou hodinu z %1?")
        .arg(QLocale().toString(madeAt, QLocale::ShortFormat));
}

void offerToRestore(LessonWindow& window) {
    const QFileInfo unsaved(unsavedLessonPath());
    if (!unsaved.exists())
        return;
    QMessageBox question(
        QMessageBox::Question, QCoreApplication::translate("lessonKeeping", "Obnovit hodinu"),
        restoreQuestion(unsaved.lastModified()), QMessageBox::NoButton, &window.widget());
    question.setObjectName(QStringLiteral("restoreQuestion"));
    QPushButton* yes = question.addButton(QCoreApplication::translate("lessonKeeping", "Ano"),
                                          QMessageBox::YesRole);
    question.addButton(QCoreApplication::translate("lessonKeeping", "Ne"), QMessageBox::NoRole);
    // Restoring loses nothing.
    question.setDefaultButton(yes);
    // Closing the box with Esc counts as Ne, the only button with NoRole, so it discards the copy
    // too.
    question.exec();
    if (question.clickedButton() == yes) {
        // On success the file stays, for the restored lesson is in progress again.
        const QString failure = openLessonFile(window, unsaved.filePath());
        if (failure.isEmpty())
            return;
        showLessonError(
            window.widget(), QCoreApplication::translate("lessonKeeping", "Hodinu nelze obnovit"),
            QCoreApplication::translate("lessonKeeping", "Neuloženou hodinu nelze obnovit."),
            failure);
    }
    QFile::remove(unsaved.filePath());
}

void openLastLesson(LessonWindow& window) {
    // Opening is tried first; whether the file exists only decides the message afterwards, and a
    // missing file is told without the reason.
    const QString failure = openLessonFile(window, lastLessonPath());
    if (!failure.isEmpty())
        showLessonError(
            window.widget(), QCoreApplication::translate("lessonKeeping", "Hodinu nelze otevřít"),
            QFileInfo::exists(lastLessonPath())
                ? QCoreApplication::translate("lessonKeeping", "Poslední hodinu nelze otevřít.")
                : QCoreApplication::translate("lessonKeeping",
                                              "Žádná poslední hodina zatím není uložena."),
            QFileInfo::exists(lastLessonPath()) ? failure : QString());
}
