#pragma once

#include <QObject>

class QFileDialog;

// A file dialog's completion list shows only while its dialog does. The list of a folder that the dialog is
// still reading comes in after a quick typist's Return has closed the dialog; Qt then shows it over the main
// window, where it holds the keys until Esc.
class TDialogCompleter : public QObject {
    Q_OBJECT

public:
    static void Guard(QFileDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TDialogCompleter(QFileDialog& dialog);

    QFileDialog& Dialog;
};
