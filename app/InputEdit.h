#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QDialog;
class QFileDialog;
class QLineEdit;
class QWidget;

// The edit of the input file: the path's bytes as the file system holds them (also a path that is not
// valid in its encoding) as long as nobody changes its text, a path pasted with its quotes (the Explorer's
// "Als Pfad kopieren") taken as the path inside them, and the file dialog that picks a file, made when first
// needed.
class TInputEdit {
public:
    TInputEdit(QLineEdit& edit, QWidget& window, std::function<int(QDialog&)> runDialog);
    ~TInputEdit();

    void SetBytes(const std::string& bytes);
    // The bytes that the edit's text was made from, or its text's own once somebody changed it.
    std::string Bytes() const;
    // The file dialog, in the folder of the edit's file with its name selected.
    void Choose();
    // A path pasted into the edit with its quotes is the path inside them (also the compare window's).
    static void TakesPastedQuotesOff(QLineEdit& edit);

private:
    QFileDialog& Dialog();

    QLineEdit& Edit;
    QWidget& Window;
    std::function<int(QDialog&)> RunDialog;
    std::string PathBytes;
    QString Shown;
    // Made when first needed: with the printer it took as long as the rest of the window's start.
    std::unique_ptr<QFileDialog> FileDialog;
};
