/*
 * Shows the history's text in a read-only field and builds it anew whenever the history reports a
 * new entry. The dialog keeps only a reference to the history, which therefore has to outlive it.
 */
#include "MessagesDialog.h"

#include "MessageHistory.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

TMessagesDialog::TMessagesDialog(const TMessageHistory& history, QWidget* parent)
    : QDialog(parent), History(history), Lines(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("MessagesDialog"));
    setWindowTitle(tr("Meldungen"));
    Lines->setObjectName(QStringLiteral("MessagesText"));
    Lines->setAccessibleName(tr("Meldungen"));
    Lines->setReadOnly(true);
    Lines->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Lines->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lines);
    layout->addWidget(buttons);
    resize(640, 360);
    // With the dialog as receiver, Qt ends the connection when the dialog is destroyed.
    connect(&History, &TMessageHistory::Added, this, &TMessagesDialog::Fill);
    Fill();
}

void TMessagesDialog::Fill() {
    Lines->setPlainText(History.Text());
    // Replacing the text puts the view back at its start, so the newest line is scrolled into
    // sight after each fill.
    Lines->verticalScrollBar()->setValue(Lines->verticalScrollBar()->maximum());
}

QString TMessagesDialog::Text() const {
    return Lines->toPlainText();
}
