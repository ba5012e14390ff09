// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RasterCanvas.h"
#include "view/stepOverlay.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <vector>

// Shows the raster canvas in the window, beneath every control. While a run blocks the event loop,
// drawing is put on the screen at intervals paced by what presenting costs (presentPacing.h),
// rather than once per primitive.
class CanvasView final : public QWidget {
    Q_OBJECT

  public:
    CanvasView(RasterCanvas& canvas, QWidget* parent);

    // Puts everything drawn so far on the screen now.
    void present();
    // Called after every present made while the event loop is blocked.
    void setAfterPresent(std::function<void()> afterPresent);
    // What a stepped run shows over the drawing (owned by the caller; shown when it says so).
    void setStepOverlay(const StepOverlay* overlay) { stepOverlay_ = overlay; }
    // Whether a run stands paused (and not stepped), which the view tells over the drawing.
    void showPauseNotice(bool shown);
    bool pauseNoticeShown() const { return pauseNoticeShown_; }

    // While one lives, the view paints the canvas and nothing over it: the picture that is saved
    // or copied is grabbed under it.
    class PictureOnly {
      public:
        explicit PictureOnly(CanvasView& view) : view_(view), was_(view.pictureOnly_) {
            view_.pictureOnly_ = true;
        }
        ~PictureOnly() { view_.pictureOnly_ = was_; }
        PictureOnly(const PictureOnly&) = delete;
        PictureOnly& operator=(const PictureOnly&) = delete;

      private:
        CanvasView& view_;
        bool was_;
    };
    // Whether the notices over the drawing are painted (not while a picture is grabbed).
    bool showsOverlays() const { return !pictureOnly_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void painted();
    QRegion coveredByControls();

    RasterCanvas& canvas_;
    bool flushQueued_ = false;
    QElapsedTimer sincePresent_;
    // Set from the last present's cost at every present, not for every primitive.
    qint64 presentInterval_ = 0;
    std::function<void()> afterPresent_;
    const StepOverlay* stepOverlay_ = nullptr;
    std::vector<QRect> coveringRects_;
    QRegion covered_;
    bool pictureOnly_ = false;
    bool pauseNoticeShown_ = false;
};
