// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/animationExport.h"

#include "lesson/fileDialogs.h"
#include "lesson/lessonWindow.h"
#include "lesson/runAnimation.h"
#include "records/savedFile.h"
#include "shared/drawnExtent.h"

#include "RasterCanvas.h"
#include "controlNames.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

namespace {

// Turns a finished run of the lesson record into an animated GIF. askAndSaveAnimation picks the
// run and opens SpeedDialog; the accepted plan then passes through the file dialog and, for a
// large file, a question to startExport. There a worker thread writes the file while a timer on
// the window's thread polls the shared ExportJob for progress. The steps follow one another
// through callbacks, so what they share lives in shared pointers, and QPointers tell whether the
// windows still exist.
constexpr double speeds[] = {0.25, 0.5, 1, 2, 4};

// An unfinished test can slow every frame down, so that a cancel lands in the middle.
int testPauseMs() {
    // Gives 0, and so no pause, when the variable is unset or is no number.
    return qEnvironmentVariableIntValue("LUMIWEAVE_TEST_ANIMATION_FRAME_MS");
}

// A test can lower the size bound, so that a short run passes it.
double sizeBoundBytes() {
    // Unset or unreadable gives 0, which like a negative value leaves the normal bound in force.
    const int testBound = qEnvironmentVariableIntValue("LUMIWEAVE_TEST_ANIMATION_SIZE_BOUND");
    return testBound > 0 ? testBound : animationSizeBoundBytes;
}

QString speedText(double speed) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Three significant digits without trailing zeros: 0.25 keeps both its decimals and 4 stays a
    // bare "4", with the decimal sign of the default locale.
    return locale.toString(speed, 'g', 3) + QStringLiteral("×");
}

QString secondsText(double seconds) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (seconds < 60)
        return QCoreApplication::translate("AnimationExport", "%1 s")
            .arg(locale.toString(seconds, 'f', 1));
    // Rounded to whole seconds before the split, so that the seconds part stays below 60: 119.6
    // becomes 120 and shows as 2 min 0 s, where splitting first would give 1 min 60 s.
    const int whole = static_cast<int>(seconds + 0.5);
    return QCoreApplication::translate("AnimationExport", "%1 min %2 s")
        .arg(whole / 60)
        .arg(whole % 60);
}

QString megabytesText(double bytes) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The units are decimal: 850,000 bytes show as 850 kB, and 12,340,000 as 12.3 MB in a locale
    // with a decimal point.
    if (bytes < 1e6)
        return QCoreApplication::translate("AnimationExport", "%1 kB")
            .arg(locale.toString(bytes / 1e3, 'f', 0));
    return QCoreApplication::translate("AnimationExport", "%1 MB")
        .arg(locale.toString(bytes / 1e6, 'f', 1));
}

QString suggestedPath(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt may give no pictures folder, or one that does not exist. The empty case needs its own
    // test, because a QDir of an empty path means the current directory, which would pass as
    // existing.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(name);
}

void showMessage(QWidget& parent, QMessageBox::Icon icon, const QString& name, const QString& text,
                 const QString& detail = {}) {
    auto* box = new QMessageBox(
        icon, QCoreApplication::translate("AnimationExport", "Uložit běh jako animaci"), text,
        QMessageBox::Ok, &parent);
    box->setObjectName(name);
    box->setInformativeText(detail);
    // open() returns at once, so the box outlives this call: the parent owns it, and it deletes
    // itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The canvas as the lesson began: the prompt on the background, at the window's image size.
QImage lessonStart(LessonWindow& window) {
    // Takes the size and pixel ratio of the live canvas, but none of its content, which by now
    // shows a later state of the lesson.
    RasterCanvas start(window.canvas().imageSize(), backgroundGrey,
                       window.canvas().image().devicePixelRatio());
    auto* prompt = window.widget().findChild<QWidget*>(ctl::labKlepnete);
    // render() paints the prompt even if it is hidden at the moment. Its pos() is relative to its
    // parent widget, so it lands where it stands there.
    start.wipe([prompt](QPainter& painter) {
        if (prompt)
            prompt->render(&painter, prompt->pos());
    });
    return start.image().copy();
}

// The speed, with the length and size each gives.
class SpeedDialog final : public QDialog {
  public:
    SpeedDialog(QWidget& parent, const RunTimeline& timeline, QSizeF extent, double ratio,
                double liveSeconds)
        : QDialog(&parent), timeline_(timeline), extent_(extent), ratio_(ratio) {
        setObjectName(QStringLiteral("animationDialog"));
        setWindowTitle(QCoreApplication::translate("AnimationExport", "Animace běhu"));
        speed_ = new QComboBox;
        speed_->setObjectName(QStringLiteral("animationSpeed"));
        // Each item carries its factor as data, which replan reads. The order counts too, because
        // the preselection below goes by index: a run under 5 s starts at index 0, which is 0.25,
        // a longer one at index 2, which is 1.
        for (double speed : speeds)
            speed_->addItem(speedText(speed), speed);
        // A run that flies past live is slowed down; a slow one plays as it was.
        speed_->setCurrentIndex(liveSeconds < 5 ? 0 : 2);
        length_ = new QLabel;
        length_->setObjectName(QStringLiteral("animationLength"));
        size_ = new QLabel;
        size_->setObjectName(QStringLiteral("animationSize"));
        auto* form = new QFormLayout;
        form->addRow(QCoreApplication::translate("AnimationExport", "Běh trval bez přestávek:"),
                     new QLabel(secondsText(liveSeconds)));
        form->addRow(QCoreApplication::translate("AnimationExport", "Rychlost animace:"), speed_);
        form->addRow(QCoreApplication::translate("AnimationExport", "Délka animace:"), length_);
        form->addRow(QCoreApplication::translate("AnimationExport", "Odhad velikosti souboru:"),
                     size_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttons->button(QDialogButtonBox::Ok)
            ->setText(QCoreApplication::translate("AnimationExport", "Pokračovat…"));
        buttons->button(QDialogButtonBox::Cancel)
            ->setText(QCoreApplication::translate("AnimationExport", "Zrušit"));
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // The widgets above were made without a parent; installing the layout on the dialog makes
        // them its children, so they are deleted with it.
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(buttons);
        // Connected only now: filling the box already changes its index, and replan would then
        // have run before the two labels existed. The first plan therefore needs the direct call
        // below.
        connect(speed_, &QComboBox::currentIndexChanged, this, [this] { replan(); });
        replan();
    }

    // These three give the result of the last replan, so what is exported is the plan whose length
    // and size the dialog showed.
    AnimationTiming timing() const { return timing_; }
    const std::vector<PlannedFrame>& plan() const { return plan_; }
    double bytes() const { return bytes_; }

  private:
    // Runs on each change of speed. The frames are planned first, since both the length and the
    // size estimate are worked out from them.
    void replan() {
        timing_.speed = speed_->currentData().toDouble();
        plan_ = planFrames(timeline_, timing_);
        bytes_ = estimatedBytes(plan_, extent_, ratio_);
        // The 3 s for the last frame is plain text, not read from timing_, so it has to be kept in
        // step with how long the plan holds that frame.
        length_->setText(
            QCoreApplication::translate("AnimationExport", "%1 (%2 snímků, poslední stojí 3 s)")
                .arg(secondsText(animationSeconds(plan_)))
                .arg(plan_.size()));
        size_->setText(
            QCoreApplication::translate("AnimationExport", "asi %1").arg(megabytesText(bytes_)));
    }

    // Only a reference, read again by each replan: the caller's timeline must live as long as the
    // dialog.
    const RunTimeline& timeline_;
    QSizeF extent_;
    double ratio_;
    AnimationTiming timing_;
    std::vector<PlannedFrame> plan_;
    double bytes_ = 0;
    QComboBox* speed_;
    QLabel* length_;
    QLabel* size_;
};

// What the worker and the window's thread share.
struct ExportJob {
    // The source, the plan and the path are filled in before the worker starts and are not changed
    // while it runs, so they need no lock.
    AnimationSource source;
    std::vector<PlannedFrame> plan;
    QString path;
    // These two cross threads during the export and are therefore atomic: the worker counts
    // frames, the window's thread asks for the end.
    std::atomic<int> framesDone{0};
    std::atomic<bool> cancel{false};
    // Plain members, because the worker writes them and the window's thread reads them only after
    // the thread has finished.
    bool cancelled = false;
    QString failure;
};

// Runs on the worker thread and touches no widget. It leaves its outcome in the job: cancelled, a
// failure text, or an empty failure for success.
void runJob(ExportJob& job) {
    const int pauseMs = testPauseMs();
    try {
        job.failure = saveAnimation(job.source, job.plan, job.path, [&](int done, int) {
            job.framesDone = done;
            if (pauseMs > 0)
                QThread::msleep(static_cast<unsigned long>(pauseMs));
            // A cancel is noticed here, when a frame is reported, not in the middle of one. False
            // makes saveAnimation give up with AnimationCancelled, which must be caught in this
            // function because an exception may not leave the thread.
            return !job.cancel.load();
        });
    } catch (const AnimationCancelled&) {
        job.cancelled = true;
    }
}

void startExport(LessonWindow& window, QWidget& parent, std::shared_ptr<ExportJob> job) {
    // Stays in force until the worker has finished. askAndSaveAnimation returns early while runs
    // are held off, so a second export cannot start meanwhile.
    window.holdRunsOff(true);
    const int planned = static_cast<int>(job->plan.size());
    auto* progress = new QProgressDialog(
        QCoreApplication::translate("AnimationExport", "Ukládám animaci…"),
        QCoreApplication::translate("AnimationExport", "Zrušit"), 0, planned, &parent);
    progress->setObjectName(QStringLiteral("animationProgress"));
    progress->setWindowTitle(QCoreApplication::translate("AnimationExport", "Ukládám animaci"));
    progress->setWindowModality(Qt::WindowModal);
    // Without this, Qt shows a progress dialog only when it expects the work to take some seconds.
    progress->setMinimumDuration(0);
    progress->setMinimumWidth(progress->fontMetrics().horizontalAdvance(u'x') * 50);
    // By default the dialog would reset and hide on reaching its maximum, though the worker may
    // still be finishing the file. The finished handler removes it instead.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setValue(0);
    // Only raises the flag; the worker ends by itself at its next frame report.
    QObject::connect(progress, &QProgressDialog::canceled, progress, [job] { job->cancel = true; });

    QThread* worker = QThread::create([job] { runJob(*job); });
    // A child of the dialog, so the polling ends when the dialog is deleted.
    auto* poll = new QTimer(progress);
    QObject::connect(poll, &QTimer::timeout, progress, [progress, job, planned] {
        const int done = job->framesDone;
        progress->setValue(std::min(done, planned));
        progress->setLabelText(
            QCoreApplication::translate("AnimationExport", "Ukládám animaci: snímek %1 z %2")
                .arg(done)
                .arg(planned));
    });
    poll->start(50);
    QPointer<QWidget> parentAlive(&parent);
    QPointer<QWidget> windowAlive(&window.widget());
    LessonWindow* lessonWindow = &window;
    // With progress as the context object, the handler runs in the window's thread, where it may
    // use widgets, and not in the worker.
    QObject::connect(
        worker, &QThread::finished, progress,
        [progress, worker, job, parentAlive, windowAlive, lessonWindow] {
            worker->deleteLater();
            // deleteLater rather than delete: setValue on a modal progress dialog processes
            // events, so this handler can run inside the timer's lambda, which goes on to use the
            // dialog.
            progress->deleteLater();
            // Comes before the return below, so that a cancelled export releases the runs too. The
            // QPointer to the widget stands in for the LessonWindow, which is held by a bare
            // pointer.
            if (windowAlive)
                lessonWindow->holdRunsOff(false);
            if (job->cancelled || !parentAlive)
                return;
            if (!job->failure.isEmpty())
                showMessage(*parentAlive, QMessageBox::Warning,
                            QStringLiteral("animationSaveError"),
                            QCoreApplication::translate(
                                "AnimationExport", "Animaci se nepodařilo uložit do souboru\n%1")
                                .arg(QDir::toNativeSeparators(job->path)),
                            job->failure);
        });
    // A program ending meanwhile (the window closed by the window manager) ends the export first.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, worker, [worker, job] {
        // The flag must be set before the wait, or quitting would last as long as the whole
        // export. The wait is needed because destroying a QThread that still runs aborts the
        // program.
        job->cancel = true;
        worker->wait();
    });
    worker->start();
}

// Warns before an animation past the size bound, then writes it unless the answer was "Ne".
void askAboutSizeAndExport(LessonWindow& window, QWidget& parent, std::shared_ptr<ExportJob> job,
                           double bytes) {
    // An estimate equal to the bound passes without a question. The box blocks until it is
    // answered, and "Ne" is the default, so a stray Return writes nothing.
    if (const double bound = sizeBoundBytes(); bytes > bound) {
        const auto answer = QMessageBox::warning(
            &parent, QCoreApplication::translate("AnimationExport", "Uložit běh jako animaci"),
            QCoreApplication::translate("AnimationExport",
                                        "Animace bude mít asi %1, víc než %2. Přesto ji uložit?")
                .arg(megabytesText(bytes), megabytesText(bound)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    startExport(window, parent, std::move(job));
}

} // namespace

// "lumiweave-2026-12-18-111500-8-zlomu-100-tras-modre-zpomaleni-1-rychlost-0,25.gif"
QString animationFileName(const RecordedSettings& settings, double speed, const QDateTime& now) {
    QLocale locale;
    const QString light = settings.red ? QCoreApplication::translate("AnimationExport", "cervene")
                                       : QCoreApplication::translate("AnimationExport", "modre");
    // Each arg fills the lowest marker left, so the calls must stay in the order %1 to %6. The
    // time is written without colons, which some file systems refuse in names.
    return QCoreApplication::translate(
               "AnimationExport", "lumiweave-%1-%2-zlomu-%3-tras-%4-zpomaleni-%5-rychlost-%6.gif")
        .arg(now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")))
        .arg(settings.kinks)
        .arg(settings.paths)
        .arg(light)
        .arg(settings.slowdown)
        .arg(locale.toString(speed, 'g', 3));
}

bool hasFinishedRun(const LessonWindow& window) {
    return lastFinishedRunEvent(window.lessonRecord()) >= 0;
}

void askAndSaveAnimation(LessonWindow& window, QWidget& parent, int runNumber) {
    if (window.runInProgress() || window.runsHeldOff())
        return;
    const LessonRecord& record = window.lessonRecord();
    // A positive number asks for that run, zero or less for the last finished one. A negative
    // event means there is no such finished run.
    const int event =
        runNumber > 0 ? finishedRunEvent(record, runNumber) : lastFinishedRunEvent(record);
    if (event < 0) {
        showMessage(
            parent, QMessageBox::Information, QStringLiteral("animationNoRun"),
            QCoreApplication::translate("AnimationExport",
                                        "Animaci lze uložit jen z běhu, který doběhl do konce."));
        return;
    }
    auto job = std::make_shared<ExportJob>();
    job->source = animationSourceFor(record, event, lessonStart(window), window.widget().size());
    const RecordedRun& run = record.events[static_cast<std::size_t>(event)].run;
    // Shared because the dialog keeps only a reference: the copy captured by the accepted handler
    // keeps the timeline alive for as long as the dialog can use it.
    auto timeline = std::make_shared<RunTimeline>(runTimeline(run));
    // An estimate of the run's length: its waits plus a nominal drawing time for each primitive,
    // so a run without waits still gets a length.
    const double live = timeline->waitSeconds() + static_cast<double>(timeline->primitives.size()) *
                                                      AnimationTiming{}.secondsPerPrimitive;
    auto* dialog = new SpeedDialog(parent, *timeline, QSizeF(drawnExtent),
                                   window.canvas().image().devicePixelRatio(), live);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    QPointer<QWidget> windowAlive(&window.widget());
    LessonWindow* lessonWindow = &window;
    QPointer<QWidget> parentAlive(&parent);
    // The capture of run copies the whole recorded run, although run is a reference here, so the
    // handler does not depend on the record's list staying where it is.
    QObject::connect(
        dialog, &QDialog::accepted, &parent,
        [dialog, timeline, job, run, windowAlive, lessonWindow, parentAlive] {
            if (!windowAlive || !parentAlive)
                return;
            // Plan, size and speed are taken out now, because the dialog deletes itself after
            // closing while the file dialog and the export still need them.
            job->plan = dialog->plan();
            const double bytes = dialog->bytes();
            const double speed = dialog->timing().speed;
            const SaveDialogRequest request{
                QCoreApplication::translate("AnimationExport", "Uložit běh jako animaci"),
                QStringLiteral("animationFileDialog"),
                QCoreApplication::translate("AnimationExport", "Animace GIF (*.gif)"),
                QStringLiteral("gif"),
                suggestedPath(
                    animationFileName(run.settings, speed, QDateTime::currentDateTime()))};
            LessonWindow& window = *lessonWindow;
            QWidget& parent = *parentAlive;
            // Capturing these references by reference binds to the window and parent objects
            // themselves, not to the local names, so the callback can be called after this block
            // has ended.
            askForFileToSave(parent, request, [&window, &parent, job, bytes](const QString& path) {
                job->path = path;
                // The question comes once the file dialog has closed: asked over it, the two
                // windows closed back to back after "Ne", and the window manager then left no
                // window with the focus, so a presenter's key went nowhere.
                QTimer::singleShot(0, &parent, [&window, &parent, job, bytes] {
                    askAboutSizeAndExport(window, parent, job, bytes);
                });
            });
        });
    dialog->open();
}
