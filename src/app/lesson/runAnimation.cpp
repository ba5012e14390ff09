// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/runAnimation.h"

#include "RasterCanvas.h"
#include "lesson/changedRect.h"
#include "lesson/gifPalette.h"
#include "records/playRecord.h"
#include "records/savedFile.h"
#include "shared/drawnExtent.h"

#include <cmath>
#include <cstring>

namespace {

// Forwards to the canvas, and takes the planned frames of the run as its primitives come.
class FrameTaker final : public Canvas {
  public:
    FrameTaker(RasterCanvas& target, const std::vector<PlannedFrame>& plan, QRect extent,
               const AnimationProgress& progress)
        : target_(target), plan_(plan), extent_(extent), progress_(progress) {}

    // Until this call primitives are forwarded uncounted, so earlier events only build up the
    // picture the run starts from.
    void beginRun() { taking_ = true; }
    // No primitive follows the last one to trigger the remaining frames, so they are taken here
    // from the finished picture.
    void endRun() {
        while (next_ < plan_.size())
            take();
    }
    // Moves the animation out, so it is called once, after endRun.
    Animation result() && {
        animation_.palette = palette_.colours();
        animation_.last = previous_;
        return std::move(animation_);
    }

    void setUnit(Unit unit) override { target_.setUnit(unit); }
    float canvasWidth() const override { return target_.canvasWidth(); }
    void setPenWidth(std::int16_t width) override { target_.setPenWidth(width); }
    void drawLine(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override {
        beforePrimitive();
        target_.drawLine(x1, y1, x2, y2, colour);
    }
    void drawCircle(float x, float y, float radius, std::optional<Colour> colour) override {
        beforePrimitive();
        target_.drawCircle(x, y, radius, colour);
    }
    void setFillStyle(FillStyle style) override { target_.setFillStyle(style); }
    void setFillColor(Colour colour) override { target_.setFillColor(colour); }

  private:
    // Called before the primitive is drawn, so a frame planned at n shows exactly n of the run's
    // primitives. With frames at 0, 2, 2 and 5, the first is taken before the first primitive,
    // both at 2 before the third, and the last before a sixth or in endRun.
    void beforePrimitive() {
        if (!taking_)
            return;
        while (next_ < plan_.size() && plan_[next_].primitives <= drawn_)
            take();
        ++drawn_;
    }

    void take() {
        const PlannedFrame& planned = plan_[next_++];
        const QImage& image = target_.image();
        // A view into the canvas's memory without a copy: four bytes a pixel, and the full image's
        // bytesPerLine because the extent may be narrower. It holds only until the next primitive
        // is drawn.
        const QImage picture =
            QImage(image.constScanLine(extent_.top()) + extent_.left() * 4, extent_.width(),
                   extent_.height(), image.bytesPerLine(), QImage::Format_RGB32);
        QRect rect = previous_.isNull() ? QRect(QPoint(0, 0), extent_.size())
                                        : changedRect(previous_, picture);
        // An unchanged picture adds its time to the frame before: 4 and then 6 centiseconds give
        // one frame of 10. There is a frame before, as the first one covers the whole extent.
        if (rect.isEmpty()) {
            animation_.frames.back().centiseconds += planned.centiseconds;
        } else {
            GifFrame frame{rect, {}, planned.centiseconds};
            frame.indices.reserve(static_cast<std::size_t>(rect.width() * rect.height()));
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                for (int x = rect.left(); x <= rect.right(); ++x)
                    frame.indices.push_back(palette_.indexOf(row[x]));
            }
            animation_.frames.push_back(std::move(frame));
            if (previous_.isNull()) {
                // A deep copy, since picture changes with the canvas. animation_.first shares it
                // until scanLine below detaches previous_, so it keeps the first picture.
                previous_ = picture.copy();
                animation_.first = previous_;
            } else {
                // Only the changed rectangle can differ, so copying it makes previous_ equal to
                // picture again.
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    std::memcpy(previous_.scanLine(y) + rect.left() * 4,
                                picture.constScanLine(y) + rect.left() * 4,
                                static_cast<std::size_t>(rect.width()) * 4);
            }
        }
        // Thrown out through playRecord, which ends the drawing at once. next_ was already raised,
        // so the first report is 1.
        if (progress_ && !progress_(static_cast<int>(next_), static_cast<int>(plan_.size())))
            throw AnimationCancelled{};
    }

    RasterCanvas& target_;
    const std::vector<PlannedFrame>& plan_;
    QRect extent_;
    const AnimationProgress& progress_;
    GifPalette palette_;
    Animation animation_;
    QImage previous_;
    std::size_t next_ = 0;
    std::int64_t drawn_ = 0;
    bool taking_ = false;
};

} // namespace

int lastFinishedRunEvent(const LessonRecord& record) {
    for (int i = static_cast<int>(record.events.size()) - 1; i >= 0; --i) {
        const LessonEvent& event = record.events[static_cast<std::size_t>(i)];
        if (event.kind == LessonEvent::Kind::Run && event.run.end == RunEnd::Finished)
            return i;
    }
    return -1;
}

// number counts from 1 and only finished runs raise the count: with a finished, a stopped and a
// finished run, 2 gives event 2, and 3 gives -1.
int finishedRunEvent(const LessonRecord& record, int number) {
    int finished = 0;
    for (int i = 0; i < static_cast<int>(record.events.size()); ++i) {
        const LessonEvent& event = record.events[static_cast<std::size_t>(i)];
        if (event.kind == LessonEvent::Kind::Run && event.run.end == RunEnd::Finished &&
            ++finished == number)
            return i;
    }
    return -1;
}

AnimationSource animationSourceFor(const LessonRecord& record, int event, const QImage& start,
                                   QSize clientSize) {
    AnimationSource source{record, event, start, clientSize};
    // Cuts the copy, not the lesson's record, after the run: event 4 leaves five events. The run
    // is then the last event, which Culling::ExceptLastEvent counts on.
    source.record.events.resize(static_cast<std::size_t>(event) + 1);
    return source;
}

std::vector<PlannedFrame> plannedFrames(const AnimationSource& source,
                                        const AnimationTiming& timing) {
    return planFrames(runTimeline(source.record.events[static_cast<std::size_t>(source.event)].run),
                      timing);
}

Animation renderAnimation(const AnimationSource& source, const std::vector<PlannedFrame>& plan,
                          const AnimationProgress& progress) {
    // The canvas takes a logical size and the ratio separately: an image of 1200 by 900 pixels at
    // 1.5 gives 800 by 600.
    const qreal ratio = source.start.devicePixelRatio();
    RasterCanvas canvas(source.start.deviceIndependentSize().toSize(), backgroundGrey, ratio);
    canvas.setClientSize(source.clientSize);
    canvas.wipe([&](QPainter& painter) { painter.drawImage(QPoint(0, 0), source.start); });
    // The drawn extent at the image's device pixels, as the saved picture.
    const QRect extent =
        QRect(QPoint(0, 0), QSize(static_cast<int>(std::ceil(drawnExtent.width() * ratio)),
                                  static_cast<int>(std::ceil(drawnExtent.height() * ratio)))) &
        canvas.image().rect();
    FrameTaker taker(canvas, plan, extent, progress);
    // Counting starts when the event before the run is reported; the first event has none before
    // it, so it starts here.
    if (source.event == 0)
        taker.beginRun();
    playRecord(source.record, taker, Culling::ExceptLastEvent, [&](int event) {
        if (event + 1 == source.event)
            taker.beginRun();
        else if (event == source.event)
            taker.endRun();
    });
    Animation animation = std::move(taker).result();
    animation.size = extent.size();
    return animation;
}

// AnimationCancelled passes through to the caller; a failure to encode or write comes back as
// text.
QString saveAnimation(const AnimationSource& source, const std::vector<PlannedFrame>& plan,
                      const QString& path, const AnimationProgress& progress) {
    const Animation animation = renderAnimation(source, plan, progress);
    QString error;
    const QByteArray gif = encodeGif(animation.size, animation.palette, animation.frames, &error);
    if (gif.isEmpty())
        return error;
    // A cancel that came while the file was encoded still leaves no file.
    if (progress && !progress(static_cast<int>(plan.size()), static_cast<int>(plan.size())))
        throw AnimationCancelled{};
    return saveFile(gif, path);
}
