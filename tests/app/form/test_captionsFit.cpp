// SPDX-License-Identifier: GPL-3.0-or-later

// Every caption of the window fits its control, in Czech and in English, whatever the zoom (the
// test runs at zoom 1 and 2, see CMakeLists.txt). Measured as the controls draw them: the frames'
// titles in the place the style gives them, the labels wrapped at their width, the buttons', the
// options' and the text boxes' texts beside what the style takes from them.
#include "controlNames.h"
#include "installedTranslators.h"
#include "startup/classicLook.h"
#include "startup/programLanguage.h"
#include "window/Window.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Every control that shows a caption, at start-up or after a run. The speed frame's options,
// which only the loading uses and nobody sees, are left out.
const char* const captioned[] = {ctl::frmPocet,
                                 ctl::frnPocetZlomu,
                                 ctl::frmKmitocet,
                                 ctl::opCerveny,
                                 ctl::opModry,
                                 ctl::cmdStart,
                                 ctl::cmdKonec,
                                 ctl::labKlepnete,
                                 ctl::nPaprskovna,
                                 ctl::nDispersion,
                                 ctl::nGlobalSumVector,
                                 ctl::nCornu,
                                 ctl::labZdroj,
                                 ctl::labDetektor,
                                 ctl::labDelkaTrasy,
                                 ctl::labPocetZlomu,
                                 ctl::labRadiusvektorTrasy};

QStringList catalogues() {
    return QStringLiteral(LUMIWEAVE_CATALOGUES).split(u'|');
}

// Qt's line edit keeps this much on either side of its text (QLineEditPrivate::horizontalMargin).
constexpr int lineEditMargin = 2;

// The caption, and how it does not fit the room its control gives it (empty: it fits).
struct Measure {
    QString text;
    QString misfit;
};

// Too wide by overflow pixels, when overflow is above 0.
QString wider(int overflow) {
    return overflow > 0 ? QStringLiteral("%1 px too wide").arg(overflow) : QString();
}

Measure frameTitle(QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = frame.alignment();
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    // The label's rectangle is as wide as the text: it must end inside the frame's right edge.
    return {frame.title(), wider(label.right() - (frame.width() - 2))};
}

Measure labelText(QLabel& label) {
    const QFontMetrics metrics(label.font());
    const int width = label.contentsRect().width();
    // Counted in lines: a label of one line may be a pixel or two lower than its font's line
    // and still show its letters whole, as the Czech captions always have.
    const int lines = label.heightForWidth(width) / metrics.lineSpacing();
    const int room =
        std::max(1, qRound(double(label.contentsRect().height()) / metrics.lineSpacing()));
    if (lines > room)
        return {label.text(), QStringLiteral("%1 lines, room for %2").arg(lines).arg(room)};
    // A word longer than the line is cut, however high the label.
    for (const QString& word : label.text().split(u' ', Qt::SkipEmptyParts))
        if (metrics.horizontalAdvance(word) > width)
            return {label.text(), QStringLiteral("\"%1\" is %2 px wide, the label %3")
                                      .arg(word)
                                      .arg(metrics.horizontalAdvance(word))
                                      .arg(width)};
    return {label.text(), {}};
}

Measure buttonText(QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    const int needed = QFontMetrics(button.font()).horizontalAdvance(button.text());
    return {button.text(), wider(needed - (button.width() - 2 * frame - margin))};
}

Measure optionText(QRadioButton& option) {
    return {option.text(), wider(option.sizeHint().width() - option.width())};
}

Measure boxText(QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const int room = contents.width() - 2 * lineEditMargin - box.textMargins().left() -
                     box.textMargins().right();
    return {box.text(), wider(QFontMetrics(box.font()).horizontalAdvance(box.text()) - room)};
}

Measure measure(QWidget& control) {
    if (auto* frame = qobject_cast<QGroupBox*>(&control))
        return frameTitle(*frame);
    if (auto* label = qobject_cast<QLabel*>(&control))
        return labelText(*label);
    if (auto* button = qobject_cast<QPushButton*>(&control))
        return buttonText(*button);
    if (auto* option = qobject_cast<QRadioButton*>(&control))
        return optionText(*option);
    if (auto* box = qobject_cast<QLineEdit*>(&control))
        return boxText(*box);
    return {};
}

} // namespace

class CaptionsFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        applyClassicLook();
    }
    void cleanup() { removeInstalledTranslators(); }

    void everyCaptionFitsItsControl_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("control");
        for (const QString& language : programLanguages()) {
            for (const char* name : captioned) {
                const QString control = QString::fromUtf8(name);
                QTest::addRow("%s %s", qPrintable(language), name) << language << control;
            }
        }
    }
    void everyCaptionFitsItsControl() {
        QFETCH(QString, language);
        QFETCH(QString, control);
        QVERIFY(loadProgramCatalogue(*qApp, language));
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* widget = window.findChild<QWidget*>(control);
        QVERIFY(widget);
        const Measure measured = measure(*widget);
        QVERIFY(!measured.text.trimmed().isEmpty());
        QVERIFY2(measured.misfit.isEmpty(), qPrintable(QStringLiteral("\"%1\" at zoom %2: %3")
                                                           .arg(measured.text)
                                                           .arg(window.devicePixelRatioF())
                                                           .arg(measured.misfit)));
    }

    // Every letter and sign of every catalogue's texts is in every font the window, its
    // tooltips and its help draw with (the classic look's substitutes included): none is drawn as
    // an empty box or taken from another font.
    void everySignIsInTheWindowsFonts() {
        Window window;
        QSet<QString> families{QStringLiteral("Arial"), QToolTip::font().family()};
        for (const QWidget* widget : window.findChildren<QWidget*>())
            families << widget->font().family();
        QSet<char32_t> signs;
        for (const QString& catalogue : catalogues()) {
            QFile file(catalogue);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(catalogue));
            QXmlStreamReader xml(&file);
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement &&
                    (xml.name() == u"translation" || xml.name() == u"numerusform" ||
                     xml.name() == u"source")) {
                    for (const char32_t sign :
                         xml.readElementText(QXmlStreamReader::IncludeChildElements).toUcs4())
                        if (sign > u' ')
                            signs << sign;
                }
            }
            QVERIFY(!xml.hasError());
        }
        // Czech's letters and English's quotation marks among them.
        QVERIFY(signs.contains(U'ř') && signs.contains(U'“') && signs.contains(U'°'));
        for (const QString& family : families) {
            QFont font(family);
            const QFontMetrics metrics(font);
            for (const char32_t sign : signs)
                QVERIFY2(metrics.inFontUcs4(sign),
                         qPrintable(QStringLiteral("%1 has no %2 (U+%3)")
                                        .arg(QFontInfo(font).family(), QString::fromUcs4(&sign, 1))
                                        .arg(uint(sign), 4, 16, QChar(u'0'))));
        }
    }

    // The catalogue is the one the program loads: the captions are English, not Czech.
    void theEnglishCaptionsAreEnglish() {
        QVERIFY(loadProgramCatalogue(*qApp, QStringLiteral("en")));
        Window window;
        QCOMPARE(window.findChild<QPushButton*>(QString::fromUtf8(ctl::cmdKonec))->text(),
                 QStringLiteral("Quit"));
        QCOMPARE(window.findChild<QGroupBox*>(QString::fromUtf8(ctl::frmPocet))->title(),
                 QStringLiteral("Paths per corridor"));
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "test_captionsFit.moc"
