#pragma once

#include "ChangeSteps.h"
#include "CompareRun.h"
#include "DiffText.h"
#include "PdfTarget.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class TCoreJob;
class TDiffHighlighter;

// The compare window: the file of the main window (old) against a second
// file (new), area by area, as x19list --diff shows it. The comparison runs
// off the window's thread; the window shows the area list with the number of
// changes of each area, the chosen area's hunks with changed lines coloured,
// and moves from change to change. The whole result prints (as the listing
// does) and saves as text.
class TCompareWindow : public QWidget {
    Q_OBJECT

public:
    // Asks for a file name; tests answer it. Empty: cancelled.
    using TFileAsker = std::function<QString(QWidget* parent, bool save)>;

    TCompareWindow(QPrinter& printer, QWidget* parent = nullptr);
    ~TCompareWindow() override;

    void SetOldPath(const QString& path);
    void SetNewPath(const QString& path);
    const QString& OldFile() const { return OldPath; }
    // The second file's path; empty while two loads are compared.
    QString NewFile() const;
    // Two loads of the main window's file, their texts as they were read, compared as two files are (at
    // once). A file chosen or typed, or SetOldPath, compares files again.
    void CompareLoads(std::shared_ptr<const std::string> before, std::shared_ptr<const std::string> after,
                      const QString& beforeName, const QString& afterName);
    bool ComparesLoads() const { return Loads.Before != nullptr; }
    void SetDump(bool dump);
    void SetFileAsker(TFileAsker asker) { FileAsker = std::move(asker); }
    // Runs the window's dialogs (files, printing without a printer); tests answer them.
    void SetDialogRunner(TPdfTarget::TDialogRunner runner) { DialogRunner = std::move(runner); }
    // Beside the old file, named after it: "geraet_Vergleich" with the extension (".txt").
    QString SuggestedName(const QString& extension) const;

    // Starts the comparison; Finished is emitted once its result is shown.
    void StartComparison();
    bool Running() const;
    const TCompareRun::TResult& Result() const { return Shown; }

    void NextChange();
    void PreviousChange();
    void ShowArea(int index); // index into the area list
    int CurrentArea() const;
    int CurrentLine() const;
    // Changes (runs of changed lines) of an area of the list.
    int ChangeCount(int index) const;

    // The background of the current change's lines.
    static QColor CurrentBackground();

    // The whole comparison, every area that differs, as x19list --diff writes it.
    QStringList ResultLines() const;
    // A file that a bad record cut: "neue Datei unvollständig (Zeile 12)"; empty when both are whole.
    QString IncompleteNote() const;
    // False when it was not saved; error then says why.
    bool SaveTo(const QString& path, QString& error) const;
    bool PrintTo(QPrinter& printer) const;

signals:
    void Finished();

private:
    struct TAreaView {
        QString Text;
        std::vector<TDiffText::TLineKind> Kinds; // of each line of the text
        std::vector<std::uint8_t> Cells;         // of each line: a changed dump line's changed cells
    };
    struct TPrepared {
        TCompareRun::TResult Result;
        std::vector<TAreaView> Views;
        TChangeSteps Steps; // the runs of changed lines of each view's text
    };
    struct TLoads {
        std::shared_ptr<const std::string> Before;
        std::shared_ptr<const std::string> After;
        std::string Names[2]; // UTF-8
    };

    void BuildControls();
    void ChooseNewFile();
    QString AskFile(QWidget* owner, bool save);
    void Save();
    void Print();
    void TakeResult(TPrepared& prepared);
    void ShowTrouble();
    void StepChange(int direction);
    void MoveTo(int area, int line);
    void ShowNote();
    static TPrepared Prepare(TCompareRun::TResult result);
    void CompareFiles();

    QPrinter& Printer;
    TFileAsker FileAsker;
    TPdfTarget::TDialogRunner DialogRunner;
    QLabel* LabelAlt = nullptr;
    QLineEdit* EditNeu = nullptr;
    QCheckBox* CheckBoxDump = nullptr;
    QPushButton* ButtonVergleichen = nullptr;
    QListWidget* ListBereiche = nullptr;
    QPlainTextEdit* MemoVergleich = nullptr;
    QPushButton* ButtonVorige = nullptr;
    QPushButton* ButtonNaechste = nullptr;
    QPushButton* ButtonDrucken = nullptr;
    QPushButton* ButtonSpeichern = nullptr;
    QLabel* LabelStatus = nullptr;
    QLabel* LabelAenderung = nullptr;
    QLabel* LabelHinweis = nullptr;
    TDiffHighlighter* Highlighter = nullptr;

    QString OldPath;
    TCoreJob* Job;
    TLoads Loads;
    TCompareRun::TResult Shown;
    std::vector<TAreaView> Views;
    TChangeSteps Steps;
    int Area = -1;
};
