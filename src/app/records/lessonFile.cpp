// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/lessonFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

namespace {

// Turns a lesson into indented JSON text and reads such text back. Writing copies the settings and
// the events, in order, into JSON objects. Reading goes in stages, each of which can end it with a
// sentence for the user: blank text, JSON syntax, the program's mark, the format version, then the
// fields. The fields are read through one Reader, which remembers the first mistake and goes on
// with fallback values, so its error has to be looked at before the lesson is handed out. A
// field's name, its range and the words for the light have to agree between the two directions.
const char* lightName(bool red) {
    return red ? "red" : "blue";
}

// Used both for a run's settings and for the window's, so the two have the same five fields and
// runSettings can read either.
QJsonObject settingsJson(const RecordedSettings& settings) {
    return {{"kinks", settings.kinks},
            {"paths", settings.paths},
            {"slowdown", settings.slowdown},
            {"frequency", settings.frequencyText},
            {"light", lightName(settings.red)}};
}

QJsonObject runJson(const RecordedRun& run) {
    QJsonObject json = settingsJson(run.settings);
    // Written as text because a JSON number read as a double cannot hold every 64-bit value
    // exactly. The padding gives the 16 characters that the reader insists on: a state of 255
    // becomes "00000000000000ff".
    json.insert("random", QString::number(run.randomState, 16).rightJustified(16, u'0'));
    json.insert("canvasWidth", run.canvasWidth);
    json.insert("stepped", run.stepped);
    // Only the field that belongs to this ending is written. After reading, the other one has its
    // default: a stopped run comes back with 0 seconds.
    if (run.end == RunEnd::Finished) {
        json.insert("end", "finished");
        json.insert("seconds", run.seconds);
    } else {
        json.insert("end", "stopped");
        json.insert("stoppedAfterCalls", static_cast<double>(run.stoppedAfterCalls));
    }
    return json;
}

// Reads fields of a JSON object, keeping the first thing that is wrong as a Czech sentence
// that names the field by its path ("events[3].run.kinks").
class Reader {
  public:
    // Empty as long as nothing has gone wrong; failed() relies on that.
    QString error;

    bool failed() const { return !error.isEmpty(); }

    // Later sentences are dropped, because after a first mistake the fallback values can cause
    // further ones that would mislead the user.
    void fail(const QString& sentence) {
        if (error.isEmpty())
            error = sentence;
    }

    // The path brings its own closing dot, so "events[3].run." and "kinks" join to
    // "events[3].run.kinks". A field holding null counts as present here and is turned away by the
    // caller's type check.
    QJsonValue field(const QJsonObject& object, const QString& path, const QString& name) {
        const QJsonValue value = object.value(name);
        if (value.isUndefined())
            fail(QCoreApplication::translate("lessonFile", "V souboru hodiny chybí pole „%1“.")
                     .arg(path + name));
        return value;
    }

    void wrongType(const QString& where, const QString& expected) {
        fail(QCoreApplication::translate("lessonFile",
                                         "Pole „%1“ v souboru hodiny má špatný typ: čekal se %2.")
                 .arg(where, expected));
    }

    void outOfRange(const QString& where, const QString& value, const QString& expected) {
        fail(
            QCoreApplication::translate(
                "lessonFile", "Pole „%1“ v souboru hodiny má hodnotu %2 mimo rozsah: čekalo se %3.")
                .arg(where, value, expected));
    }

    // A missing or mistyped object comes back empty. Reading its fields then finds them missing
    // too, but the sentence about the object itself stays.
    QJsonObject object(const QJsonObject& in, const QString& path, const QString& name) {
        const QJsonValue value = field(in, path, name);
        // A missing field has already been reported by field(), so the type is tested only for one
        // that is there. The other readers do the same.
        if (!value.isUndefined() && !value.isObject())
            wrongType(path + name, QCoreApplication::translate("lessonFile", "objekt { … }"));
        return value.toObject();
    }

    QString text(const QJsonObject& in, const QString& path, const QString& name) {
        const QJsonValue value = field(in, path, name);
        if (!value.isUndefined() && !value.isString())
            wrongType(path + name, QCoreApplication::translate("lessonFile", "text v uvozovkách"));
        return value.toString();
    }

    bool boolean(const QJsonObject& in, const QString& path, const QString& name) {
        const QJsonValue value = field(in, path, name);
        if (!value.isUndefined() && !value.isBool())
            wrongType(path + name, QCoreApplication::translate("lessonFile", "true nebo false"));
        return value.toBool();
    }

    // Gives the low bound when the field is missing or no number. A number out of range is
    // reported but returned as it is, so the result may be used only once failed() has been asked.
    double number(const QJsonObject& in, const QString& path, const QString& name, double low,
                  double high) {
        const QJsonValue value = field(in, path, name);
        if (value.isUndefined())
            return low;
        if (!value.isDouble()) {
            wrongType(path + name, QCoreApplication::translate("lessonFile", "číslo"));
            return low;
        }
        const double number = value.toDouble();
        // Both bounds are allowed. Written as a negation, the test also turns away NaN, for which
        // each comparison is false.
        if (!(number >= low && number <= high))
            outOfRange(
                path + name, QString::number(number),
                QCoreApplication::translate("lessonFile", "číslo od %1 do %2").arg(low).arg(high));
        return number;
    }

    // Unlike number(), this returns the low bound for a value out of range as well, so the result
    // lies within low and high even after a failure.
    int whole(const QJsonObject& in, const QString& path, const QString& name, int low, int high) {
        const QJsonValue value = field(in, path, name);
        if (value.isUndefined())
            return low;
        const double number = value.toDouble();
        if (!value.isDouble() || number != std::floor(number)) {
            wrongType(path + name, QCoreApplication::translate("lessonFile", "celé číslo"));
            return low;
        }
        // Compared as doubles before the cast below, since converting a double that does not fit
        // an int is undefined.
        if (number < low || number > high) {
            outOfRange(path + name, QString::number(number),
                       QCoreApplication::translate("lessonFile", "celé číslo od %1 do %2")
                           .arg(low)
                           .arg(high));
            return low;
        }
        return static_cast<int>(number);
    }

    // The words are compared exactly, capitals included. Anything other than "red" returns false,
    // the value for blue, with the failure noted.
    bool light(const QJsonObject& in, const QString& path, const QString& name) {
        const QString value = text(in, path, name);
        // After a failure the text may be just the empty fallback, so it is not judged again.
        if (!failed() && value != QLatin1String("red") && value != QLatin1String("blue"))
            outOfRange(path + name, u'"' + value + u'"',
                       QCoreApplication::translate("lessonFile", "\"red\" nebo \"blue\""));
        return value == QLatin1String("red");
    }

    // Only the length is checked, not whether the text is a number, because the frequency box may
    // hold any text, even none. 200 characters pass, 201 do not.
    QString frequency(const QJsonObject& in, const QString& path) {
        const QString value = text(in, path, QStringLiteral("frequency"));
        if (!failed() && value.size() > maxFrequencyTextLength)
            outOfRange(
                path + QStringLiteral("frequency"),
                QCoreApplication::translate("lessonFile", "dlouhou %1 znaků").arg(value.size()),
                QCoreApplication::translate("lessonFile", "text nejvýše %1 znaků")
                    .arg(maxFrequencyTextLength));
        return value;
    }

    // The range check comes first and the list narrows it: 30 lies between 1 and 100 but is not an
    // option, so it is refused here.
    int paths(const QJsonObject& in, const QString& path) {
        const int paths = whole(in, path, QStringLiteral("paths"), 1, 100);
        if (!failed() && std::find(std::begin(pathOptionValues), std::end(pathOptionValues),
                                   paths) == std::end(pathOptionValues))
            outOfRange(path + QStringLiteral("paths"), QString::number(paths),
                       QCoreApplication::translate("lessonFile", "1, 5, 10, 20, 50 nebo 100"));
        return paths;
    }

    // The fields are read in a fixed order, which decides which mistake is reported when there are
    // several.
    RecordedSettings runSettings(const QJsonObject& in, const QString& path) {
        RecordedSettings settings;
        settings.kinks = whole(in, path, QStringLiteral("kinks"), 0, 8);
        settings.paths = paths(in, path);
        settings.slowdown = whole(in, path, QStringLiteral("slowdown"), 1, 4000);
        settings.frequencyText = frequency(in, path);
        settings.red = light(in, path, QStringLiteral("light"));
        return settings;
    }

    // The window's two extra fields lie beside the five shared ones in the same JSON object, as
    // encodeLesson inserts them, so both reads use the same object and path.
    WindowSettings windowSettings(const QJsonObject& in, const QString& path) {
        const RecordedSettings read = runSettings(in, path);
        WindowSettings settings;
        settings.kinks = read.kinks;
        settings.paths = read.paths;
        settings.slowdown = read.slowdown;
        settings.frequencyText = read.frequencyText;
        settings.red = read.red;
        settings.speedOption = whole(in, path, QStringLiteral("speedOption"), -1, 2);
        settings.scroll = whole(in, path, QStringLiteral("scroll"), 1, 4000);
        return settings;
    }

    RecordedRun run(const QJsonObject& in, const QString& path) {
        RecordedRun run;
        run.settings = runSettings(in, path);
        const QString random = text(in, path, QStringLiteral("random"));
        bool ok = false;
        run.randomState = random.toULongLong(&ok, 16);
        // The conversion fails for text that is not hexadecimal or does not fit 64 bits. The
        // length test also refuses a shortened state: "ff" alone would convert to 255.
        if (!failed() && (!ok || random.size() != 16))
            outOfRange(path + QStringLiteral("random"), u'"' + random + u'"',
                       QCoreApplication::translate("lessonFile", "16 šestnáctkových číslic"));
        // The widest screen a canvas covers, with room to spare.
        run.canvasWidth =
            static_cast<float>(number(in, path, QStringLiteral("canvasWidth"), 0, 100000));
        run.stepped = boolean(in, path, QStringLiteral("stepped"));
        const QString end = text(in, path, QStringLiteral("end"));
        // The ending decides which further field is required; the other is not looked at, even if
        // the file has it.
        if (end == QLatin1String("finished")) {
            run.end = RunEnd::Finished;
            run.seconds = number(in, path, QStringLiteral("seconds"), 0, 1e9);
        } else if (end == QLatin1String("stopped")) {
            // The upper bound of the count fits the int that whole() returns; the value is widened
            // to 64 bits only afterwards.
            run.end = RunEnd::Stopped;
            // A run of 8 kinks and 100 paths makes about 1.6 million calls.
            run.stoppedAfterCalls = static_cast<std::int64_t>(
                whole(in, path, QStringLiteral("stoppedAfterCalls"), 0, 100000000));
        } else if (!failed()) {
            // Reached only for a text that is neither word; a missing or mistyped field has failed
            // already.
            outOfRange(path + QStringLiteral("end"), u'"' + end + u'"',
                       QCoreApplication::translate("lessonFile", "\"finished\" nebo \"stopped\""));
        }
        return run;
    }
};

// Chooses between a file that breaks off and one that is not JSON. The offset is where the parser
// gave up, the size the length of the whole text in bytes.
QString parseError(const QJsonParseError& parsed, qsizetype size) {
    switch (parsed.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
        return QCoreApplication::translate(
                   "lessonFile",
                   "Soubor hodiny je neúplný: končí uprostřed (znak %1 z %2). Zřejmě nebyl uložen "
                   "celý; čekal se úplný text JSON.")
            .arg(parsed.offset)
            .arg(size);
    default:
        // A text cut elsewhere, such as right after a colon, can give another error code. An
        // offset at or past the end shows that the text ran out: 120 of 120 is incomplete, 15 of
        // 120 is a mistake inside it.
        if (parsed.offset >= size)
            return QCoreApplication::translate(
                       "lessonFile",
                       "Soubor hodiny je neúplný: končí uprostřed (znak %1 z %2). Zřejmě nebyl "
                       "uložen celý; čekal se úplný text JSON.")
                .arg(parsed.offset)
                .arg(size);
        return QCoreApplication::translate(
                   "lessonFile",
                   "Soubor není hodina Lumiweave: není to platný text JSON (%1 na znaku %2).")
            .arg(parsed.errorString())
            .arg(parsed.offset);
    }
}

} // namespace

// Checks no ranges or limits; those are applied when the text is read.
QByteArray encodeLesson(const LessonFile& lesson) {
    QJsonArray events;
    for (const LessonEvent& event : lesson.record.events) {
        // Each event becomes an object with a single key, and that key tells the reader which kind
        // it is.
        if (event.kind == LessonEvent::Kind::Preview)
            events.append(QJsonObject{{"preview", lightName(event.red)}});
        else
            events.append(QJsonObject{{"run", runJson(event.run)}});
    }
    // The values are matched by position, so they have to follow the order of the members of
    // RecordedSettings.
    RecordedSettings current{lesson.settings.kinks, lesson.settings.paths, lesson.settings.slowdown,
                             lesson.settings.frequencyText, lesson.settings.red};
    QJsonObject settings = settingsJson(current);
    settings.insert("speedOption", lesson.settings.speedOption);
    settings.insert("scroll", lesson.settings.scroll);
    // The starting fill colour is stored as the name of its light, and decodeLesson turns the name
    // back with startFillFor. A colour other than the red light's is written as "blue".
    const QJsonObject root{
        {"program", "Lumiweave"},
        {"version", lessonFormatVersion},
        {"settings", settings},
        {"startLight", lightName(lesson.record.startFill == startFillFor(true))},
        {"events", events},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Returns either a lesson with an empty error or no lesson with a sentence; a partly read lesson
// is never returned.
LessonReading decodeLesson(const QByteArray& bytes) {
    if (bytes.trimmed().isEmpty())
        return {std::nullopt,
                QCoreApplication::translate(
                    "lessonFile", "Soubor hodiny je prázdný; čekal se text JSON s hodinou "
                                  "Lumiweave.")};
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    if (parsed.error != QJsonParseError::NoError)
        return {std::nullopt, parseError(parsed, bytes.size())};
    const QJsonObject root = document.object();
    // Tested before any other field, so that JSON from elsewhere is called a foreign file and not
    // a lesson with a field missing.
    if (!document.isObject() || root.value("program").toString() != QLatin1String("Lumiweave"))
        return {std::nullopt,
                QCoreApplication::translate(
                    "lessonFile", "Soubor není hodina Lumiweave: čekal se objekt JSON s polem "
                                  "„program“: \"Lumiweave\".")};
    Reader read;
    // The range reaches far above the current version so that a newer file gets the sentence about
    // newer versions below: 2 passes here and is refused there, while 0 fails here.
    const int version = read.whole(root, {}, QStringLiteral("version"), 1, 1000000);
    if (read.failed())
        return {std::nullopt, read.error};
    // Has to come before the other fields, which a newer format might name or arrange differently.
    if (version > lessonFormatVersion)
        return {std::nullopt,
                QCoreApplication::translate(
                    "lessonFile",
                    "Soubor hodiny má formát verze %1 z novějšího Lumiweave; tento program "
                    "otevře verzi nejvýše %2.")
                    .arg(version)
                    .arg(lessonFormatVersion)};

    LessonFile lesson;
    const QString settingsPath = QStringLiteral("settings.");
    // The object is looked up at the root, with an empty path, while its fields are reported under
    // "settings.", as in "settings.kinks".
    lesson.settings =
        read.windowSettings(read.object(root, {}, QStringLiteral("settings")), settingsPath);
    lesson.record.startFill = startFillFor(read.light(root, {}, QStringLiteral("startLight")));
    const QJsonValue events = read.field(root, {}, QStringLiteral("events"));
    if (!events.isUndefined() && !events.isArray())
        read.wrongType(QStringLiteral("events"),
                       QCoreApplication::translate("lessonFile", "pole [ … ]"));
    // Empty when the field is missing or no array, so the loop below has nothing to do then. An
    // empty array in the file is a valid lesson without events.
    const QJsonArray list = events.toArray();
    // Checked before any event is read: 2000 events are accepted, 2001 refused. An earlier mistake
    // takes precedence.
    if (!read.failed() && list.size() > maxLessonEvents)
        return {std::nullopt,
                QCoreApplication::translate(
                    "lessonFile", "Hodina má %1 záznamů (běhů a náhledů vlny); program jich "
                                  "překreslí nejvýše %2.")
                    .arg(list.size())
                    .arg(maxLessonEvents)};
    // Stops after the first event with a mistake. Events are counted from 0 in the messages, so
    // "events[3]" is the fourth.
    for (qsizetype i = 0; i < list.size() && !read.failed(); ++i) {
        const QString path = QStringLiteral("events[%1]").arg(i);
        if (!list[i].isObject()) {
            read.wrongType(path, QCoreApplication::translate(
                                     "lessonFile", "objekt s polem „run“ nebo „preview“"));
            break;
        }
        const QJsonObject item = list[i].toObject();
        LessonEvent event;
        // If an object holds both keys, it is read as a preview and its run is ignored.
        if (item.contains(QStringLiteral("preview"))) {
            event.kind = LessonEvent::Kind::Preview;
            event.red = read.light(item, path + u'.', QStringLiteral("preview"));
        } else if (item.contains(QStringLiteral("run"))) {
            event.kind = LessonEvent::Kind::Run;
            const QString runPath = path + QStringLiteral(".run.");
            event.run = read.run(read.object(item, path + u'.', QStringLiteral("run")), runPath);
        } else {
            read.wrongType(path, QCoreApplication::translate(
                                     "lessonFile", "objekt s polem „run“ nebo „preview“"));
        }
        // An event that failed is added too, but the check after the loop then discards the whole
        // lesson.
        lesson.record.events.push_back(event);
    }
    if (read.failed())
        return {std::nullopt, read.error};
    return {std::move(lesson), {}};
}
