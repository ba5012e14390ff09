// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpWindow.h"

#include "records/helpText.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Shows the help text in a dialog that is built once per window and reused. showHelp looks for a
// direct child called helpName and calls createHelp when there is none; closing only hides the
// dialog, so the next call finds it again.
const QString helpName = QStringLiteral("helpWindow");

// Large enough to be read from the back of a classroom on a projector.
constexpr int helpPointSize = 14;

QDialog* createHelp(QWidget& window) {
    auto* help = new QDialog(&window);
    help->setObjectName(helpName);
    help->setWindowTitle(QCoreApplication::translate("helpWindow", "Nápověda – Lumiweave"));
    auto* text = new QTextBrowser(help);
    text->setOpenExternalLinks(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(helpPointSize);
    text->setFont(font);
    text->setHtml(helpHtml());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, help);
    buttons->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("helpWindow", "Zavřít"));
    // The Close button has the reject role, so its click arrives as rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, help, &QDialog::close);
    auto* layout = new QVBoxLayout(help);
    layout->addWidget(text);
    layout->addWidget(buttons);
    QSize size(900, 700);
    // At most nine tenths of the screen's free area: with 1280 by 720 available, 900 by 700
    // becomes 900 by 648.
    if (const QScreen* screen = window.screen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    help->resize(size);
    return help;
}

} // namespace

void showHelp(QWidget& window) {
    auto* help = window.findChild<QDialog*>(helpName, Qt::FindDirectChildrenOnly);
    if (!help)
        help = createHelp(window);
    help->show();
    help->raise();
    help->activateWindow();
}
