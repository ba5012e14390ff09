// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in the save dialog. Run under a Czech locale (LANG=cs_CZ.UTF-8, see
// CMakeLists.txt): Qt takes the language from the environment itself.
#include "lesson/windowPicture.h"
#include "startup/qtTranslation.h"

#include "installedTranslators.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

namespace {

// The save dialog's texts that Qt itself writes: its tool buttons' tips and the columns of its
// detailed list.
QStringList qtsOwnTexts(QFileDialog& dialog) {
    QStringList texts;
    for (const char* button : {"backButton", "toParentButton", "newFolderButton"})
        texts << dialog.findChild<QToolButton*>(QString::fromLatin1(button))->toolTip();
    const QAbstractItemModel* columns =
        dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header()->model();
    for (int column = 0; column < 4; ++column)
        texts << columns->headerData(column, Qt::Horizontal).toString();
    return texts;
}

QFileDialog* openSaveDialog(Window& window) {
    askAndSavePicture(window);
    QFileDialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        dialog = window.findChild<QFileDialog*>(QStringLiteral("saveDialog"));
        return dialog && dialog->isVisible();
    });
    return shown ? dialog : nullptr;
}

struct Question {
    QString text;
    QStringList buttons;
};

// Saves under the name of a file that exists and reads the question Qt asks, answering No.
Question overwriteQuestion(QFileDialog& dialog, const QString& existing) {
    Question asked;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        asked.text = box->text();
        for (QAbstractButton* button : box->buttons())
            asked.buttons << button->text();
        asked.buttons.sort();
        box->button(QMessageBox::No)->click();
    });
    poll.start(20);
    dialog.selectFile(existing);
    // The question is asked inside, in a loop of its own.
    static_cast<QDialog&>(dialog).accept();
    return asked;
}

} // namespace

class QtTranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup() {
        QLocale::setDefault(QLocale::system());
        removeInstalledTranslators();
    }

    // A language Qt has no translation for leaves Qt's texts in English, and nothing breaks.
    void withoutATranslationQtsTextsStayEnglish() {
        QLocale::setDefault(QLocale(QLocale::Welsh, QLocale::UnitedKingdom));
        QVERIFY(!loadQtTranslation(*qApp));
        QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
        Window window;
        QFileDialog* dialog = openSaveDialog(window);
        QVERIFY(dialog);
        QCOMPARE(qtsOwnTexts(*dialog).mid(0, 4),
                 (QStringList{"Back", "Parent Directory", "Create New Folder", "Name"}));
        dialog->reject();
    }

    // Under a Czech locale the save dialog and its question whether to replace a file that
    // exists speak Czech, buttons included.
    void underACzechLocaleQtsDialogsSpeakCzech() {
        QCOMPARE(QLocale::system().language(), QLocale::Czech);
        QVERIFY(loadQtTranslation(*qApp));
        Window window;
        QFileDialog* dialog = openSaveDialog(window);
        QVERIFY(dialog);
        const QStringList texts = qtsOwnTexts(*dialog);
        QCOMPARE(texts, (QStringList{"Zpět", "Nadřazený adresář", "Vytvořit novou složku", "Název",
                                     "Velikost", "Typ", "Datum změny"}));
        const QList<QAbstractButton*> buttons = dialog->findChild<QDialogButtonBox*>()->buttons();
        QStringList buttonTexts;
        for (QAbstractButton* button : buttons)
            buttonTexts << button->text();
        buttonTexts.sort();
        QCOMPARE(buttonTexts, (QStringList{"&Uložit", "Zrušit"}));

        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("hodina.png"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const Question asked = overwriteQuestion(*dialog, existing);
        QCOMPARE(asked.text,
                 QStringLiteral("Soubor hodina.png již existuje.\nChcete jej nahradit?"));
        // "&" marks the letter that chooses the button with Alt.
        QCOMPARE(asked.buttons, (QStringList{"&Ano", "&Ne"}));
        // Answered No: the file is as it was, and the dialog still asks for a name.
        QCOMPARE(QFileInfo(existing).size(), 0);
        QVERIFY(dialog->isVisible());
        dialog->reject();
    }
};

QTEST_MAIN(QtTranslationTest)
#include "test_qtTranslation.moc"
