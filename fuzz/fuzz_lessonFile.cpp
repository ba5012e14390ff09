// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a lesson file. The reader either gives a lesson within the program's bounds
// or a message; a lesson it gives is written again and read back unchanged. A finding is a crash,
// a sanitizer report, or a broken promise checked below. The bad files the tests know are in
// tests/app/records/test_lessonFile.cpp.
#include "records/lessonFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

bool withinBounds(const RecordedSettings& settings) {
    return settings.kinks >= 0 && settings.kinks <= 8 && settings.paths >= 1 &&
           settings.paths <= 100 && settings.slowdown >= 1 && settings.slowdown <= 4000 &&
           settings.frequencyText.size() <= maxFrequencyTextLength;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LessonReading read = decodeLesson(bytes);
    require(read.lesson.has_value() != !read.error.isEmpty(), "a lesson or a message, not both");
    if (!read.lesson)
        return 0;
    const LessonFile& lesson = *read.lesson;
    require(lesson.record.events.size() <= static_cast<std::size_t>(maxLessonEvents),
            "no more events than the program rebuilds");
    require(withinBounds({lesson.settings.kinks, lesson.settings.paths, lesson.settings.slowdown,
                          lesson.settings.frequencyText, lesson.settings.red}),
            "the window's settings within their ranges");
    for (const LessonEvent& event : lesson.record.events)
        if (event.kind == LessonEvent::Kind::Run) {
            require(withinBounds(event.run.settings), "every run's settings within their ranges");
            require(event.run.stoppedAfterCalls >= 0, "a stopped run stops after its start");
        }
    const QByteArray written = encodeLesson(lesson);
    const LessonReading again = decodeLesson(written);
    require(again.lesson.has_value(), "a lesson written is read back");
    require(encodeLesson(*again.lesson) == written, "a lesson read back is the lesson written");
    return 0;
}
