#pragma once

#include <QDialog>

class QPlainTextEdit;
class TMessageHistory;

// Ansicht > "Meldungen…": the status bar's latest messages with their times, the newest at the end, to be
// read and copied; it follows new messages while open.
class TMessagesDialog : public QDialog {
    Q_OBJECT

public:
    TMessagesDialog(const TMessageHistory& history, QWidget* parent);

    QString Text() const;

private:
    void Fill();

    const TMessageHistory& History;
    QPlainTextEdit* Lines;
};
