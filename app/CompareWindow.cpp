/*
 * Builds the comparison window and takes a result from the files to the screen, to print and to a
 * text file. StartComparison reads the controls and hands the work to Job, where Prepare turns the
 * raw result into one text view and one set of change positions for each area. TakeResult then
 * moves these into Shown, Views and Steps. Those three and the rows of the area list share one
 * index, so they are replaced together. ShowArea puts one view into the memo, and MoveTo marks one
 * change in it. Printing and saving build their lines anew from Shown and not from the memo.
 */
#include "CompareWindow.h"

#include "AreaCaptions.h"
#include "ChangeRuns.h"
#include "CodePage.h"
#include "CoreJob.h"
#include "DiffHighlighter.h"
#include "DiffText.h"
#include "InputEdit.h"
#include "InputPath.h"
#include "InputProblem.h"
#include "ListingPrinter.h"
#include "MessageBox.h"
#include "NameIconProvider.h"
#include "NumberText.h"
#include "WholeFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Takes the area's own Row from the result, which is not its position in the window's list.
QString AreaName(int row) {
    return TAreaCaptions::Caption(row);
}

// Zero takes the plural form, so an equal area reads "0 Änderungen".
QString ChangeText(int count) {
    return count == 1 ? TCompareWindow::tr("1 Änderung")
                      : TCompareWindow::tr("%1 Änderungen").arg(TNumberText::Grouped(std::uint64_t(count)));
}

// The area list as wide as its widest line (the bold ones of the areas that differ too), the memo giving way.
void FitAreaList(QListWidget& list) {
    // The list's parent is the splitter only once it has been added to one; otherwise the cast
    // gives null and there is nothing to resize.
    auto* splitter = qobject_cast<QSplitter*>(list.parentWidget());
    if (splitter == nullptr || list.count() == 0)
        return;
    // Room for the scroll bar is counted even when none is showing, so a longer list does not
    // cover the ends of its lines.
    const int wanted =
        list.sizeHintForColumn(0) + 2 * list.frameWidth() + list.verticalScrollBar()->sizeHint().width();
    QList<int> sizes = splitter->sizes();
    // The list is only ever widened here: a width that already suffices, perhaps dragged by the
    // user, stays as it is.
    if (sizes.size() != 2 || sizes[0] >= wanted)
        return;
    const int total = sizes[0] + sizes[1];
    // The total stays the same: from 260 and 640 with 300 wanted, the sizes become 300 and 600. If
    // the list wants more than the total, the memo is asked for 0 and not for a negative width.
    splitter->setSizes({wanted, std::max(0, total - wanted)});
}

} // namespace

// The printer is kept by reference, so it must outlive the window. Both callbacks start with the
// real dialogs and can be replaced by their setters. Qt::Window makes this a window of its own
// even when it has a parent.
TCompareWindow::TCompareWindow(QPrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window), Printer(printer),
      FileAsker([this](QWidget* owner, bool save) { return AskFile(owner, save); }),
      DialogRunner([](QDialog& dialog) { return dialog.exec(); }), Job(new TCoreJob(this)) {
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(tr("Disassembler – Vergleich"));
    BuildControls();
    resize(900, 600);
}

// The controls are made with this window as parent, so Qt deletes them with it and nothing is
// freed by hand.
TCompareWindow::~TCompareWindow() = default;

// Runs once, from the constructor. The other methods use the control pointers without checking
// them, so each must be set here.
void TCompareWindow::BuildControls() {
    LabelAlt = new QLabel(this);
    LabelAlt->setObjectName(QStringLiteral("LabelAlt"));
    LabelAlt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long path does not widen the window past the screen: it is cut at the window's edge, whole in the
    // tooltip.
    LabelAlt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    EditNeu = new QLineEdit(this);
    EditNeu->setObjectName(QStringLiteral("EditNeu"));
    TInputEdit::TakesPastedQuotesOff(*EditNeu);
    auto* buttonNeu = new QPushButton(QStringLiteral("…"), this);
    buttonNeu->setObjectName(QStringLiteral("ButtonNeu"));
    buttonNeu->setAccessibleName(tr("Neue Datei auswählen"));
    CheckBoxDump = new QCheckBox(tr("Dump anzeigen"), this);
    CheckBoxDump->setObjectName(QStringLiteral("CheckBoxDump"));
    ButtonVergleichen = new QPushButton(tr("&Vergleichen"), this);
    ButtonVergleichen->setObjectName(QStringLiteral("ButtonVergleichen"));
    ButtonVergleichen->setDefault(true);

    ListBereiche = new QListWidget(this);
    ListBereiche->setObjectName(QStringLiteral("ListBereiche"));
    ListBereiche->setAccessibleName(tr("Bereiche"));
    MemoVergleich = new QPlainTextEdit(this);
    MemoVergleich->setObjectName(QStringLiteral("MemoVergleich"));
    MemoVergleich->setAccessibleName(tr("Vergleich"));
    MemoVergleich->setReadOnly(true);
    // Without wrapping, one line of the comparison is one row of the memo. MoveTo relies on this
    // when it sets the scroll bar to a line number.
    MemoVergleich->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The style hint lets Qt pick another typewriter font where Courier New is missing, so that
    // the columns still line up.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    MemoVergleich->setFont(font);
    Highlighter = new TDiffHighlighter(MemoVergleich->document());

    ButtonVorige = new QPushButton(tr("V&orige Änderung"), this);
    ButtonVorige->setObjectName(QStringLiteral("ButtonVorige"));
    ButtonVorige->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7));
    ButtonNaechste = new QPushButton(tr("&Nächste Änderung"), this);
    ButtonNaechste->setObjectName(QStringLiteral("ButtonNaechste"));
    ButtonNaechste->setShortcut(QKeySequence(Qt::Key_F7));
    ButtonDrucken = new QPushButton(tr("&Drucken"), this);
    ButtonDrucken->setObjectName(QStringLiteral("ButtonDrucken"));
    ButtonSpeichern = new QPushButton(tr("&Speichern…"), this);
    ButtonSpeichern->setObjectName(QStringLiteral("ButtonSpeichern"));
    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelAenderung = new QLabel(this);
    LabelAenderung->setObjectName(QStringLiteral("LabelAenderung"));
    LabelHinweis = new QLabel(this);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    LabelHinweis->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    LabelHinweis->hide();
    // The keys hex editors step through changes with, beside the buttons' own.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this,
            &TCompareWindow::NextChange);
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, this,
            &TCompareWindow::PreviousChange);
    // A plain QWidget does not close on Escape by itself, as a QDialog does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* files = new QGridLayout;
    files->addWidget(new QLabel(tr("Alte Datei:"), this), 0, 0);
    files->addWidget(LabelAlt, 0, 1, 1, 4);
    auto* labelNeu = new QLabel(tr("N&eue Datei:"), this);
    // The buddy makes the label's Alt+E put the focus into the input field.
    labelNeu->setBuddy(EditNeu);
    files->addWidget(labelNeu, 1, 0);
    files->addWidget(EditNeu, 1, 1);
    files->addWidget(buttonNeu, 1, 2);
    files->addWidget(CheckBoxDump, 1, 3);
    files->addWidget(ButtonVergleichen, 1, 4);
    files->setColumnStretch(1, 1);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(ListBereiche);
    splitter->addWidget(MemoVergleich);
    // Extra width from enlarging the window goes to the memo, while the list keeps its own.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonVorige);
    buttons->addWidget(ButtonNaechste);
    buttons->addWidget(LabelAenderung);
    buttons->addSpacing(12);
    buttons->addWidget(LabelHinweis);
    buttons->addWidget(LabelStatus, 1);
    buttons->addWidget(ButtonDrucken);
    buttons->addWidget(ButtonSpeichern);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(files);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    connect(buttonNeu, &QPushButton::clicked, this, &TCompareWindow::ChooseNewFile);
    connect(ButtonVergleichen, &QPushButton::clicked, this, &TCompareWindow::StartComparison);
    // Enter in a field of a plain QWidget does not press the default button, as it would in a
    // QDialog, so it is connected by itself.
    connect(EditNeu, &QLineEdit::returnPressed, this, &TCompareWindow::StartComparison);
    // Qt also reports row -1 when the list loses its current row; ShowArea ignores an index
    // outside the views.
    connect(ListBereiche, &QListWidget::currentRowChanged, this, &TCompareWindow::ShowArea);
    connect(ButtonVorige, &QPushButton::clicked, this, &TCompareWindow::PreviousChange);
    connect(ButtonNaechste, &QPushButton::clicked, this, &TCompareWindow::NextChange);
    connect(ButtonDrucken, &QPushButton::clicked, this, &TCompareWindow::Print);
    connect(ButtonSpeichern, &QPushButton::clicked, this, &TCompareWindow::Save);
    // There is nothing to step through, print or save yet; TakeResult enables these once a result
    // allows it.
    for (QPushButton* button : {ButtonVorige, ButtonNaechste, ButtonDrucken, ButtonSpeichern})
        button->setEnabled(false);
}

// Leaves a comparison of two loads first, which also empties the field for the new file. A path
// typed while files are compared stays. No comparison is started, so the result shown remains the
// earlier one until the next StartComparison delivers.
void TCompareWindow::SetOldPath(const QString& path) {
    CompareFiles();
    OldPath = path;
    LabelAlt->setText(path);
    LabelAlt->setToolTip(path);
}

// While loads are compared the field holds the name given for the second load, which is not passed
// off as a path.
QString TCompareWindow::NewFile() const {
    return ComparesLoads() ? QString() : EditNeu->text();
}

void TCompareWindow::CompareLoads(std::shared_ptr<const std::string> before,
                                  std::shared_ptr<const std::string> after, const QString& beforeName,
                                  const QString& afterName) {
    // Both texts must be non-null: Before decides whether loads are compared at all, and
    // StartComparison dereferences both. This has to be set before StartComparison, which chooses
    // its input by it. OldPath is left alone so that CompareFiles can bring it back.
    Loads = {std::move(before), std::move(after), {beforeName.toStdString(), afterName.toStdString()}};
    LabelAlt->setText(beforeName);
    LabelAlt->setToolTip(beforeName);
    EditNeu->setText(afterName);
    EditNeu->setReadOnly(true);
    StartComparison();
}

// Back from two loads to two files: the second one is to be chosen.
void TCompareWindow::CompareFiles() {
    // Without this check, a path typed for an ordinary comparison would be cleared below.
    if (!ComparesLoads())
        return;
    // Gives up only the window's share of the two texts; a job that is still running holds its
    // own.
    Loads = {};
    EditNeu->setReadOnly(false);
    EditNeu->clear();
    LabelAlt->setText(OldPath);
    LabelAlt->setToolTip(OldPath);
}

void TCompareWindow::SetNewPath(const QString& path) {
    EditNeu->setText(path);
}

void TCompareWindow::SetDump(bool dump) {
    CheckBoxDump->setChecked(dump);
}

void TCompareWindow::ChooseNewFile() {
    const QString path = FileAsker(this, false);
    if (!path.isEmpty()) {
        // Has to come before the path is set, because leaving the loads clears the field. A
        // cancelled dialog gets this far with an empty path and changes nothing, so the loads
        // stay.
        CompareFiles();
        EditNeu->setText(QDir::toNativeSeparators(path));
        StartComparison();
    }
}

// Everything that takes time happens here, off the window's thread.
TCompareWindow::TPrepared TCompareWindow::Prepare(TCompareRun::TResult result) {
    // Static, so it cannot reach the window's members or controls while it works away from the
    // window's thread. Everything the window needs comes back in the returned value.
    TPrepared prepared;
    prepared.Result = std::move(result);
    // The result's paths are UTF-8, but the lines are built in the code page, so the names are
    // converted before they go into them.
    const std::string oldName = TCodePage::FromUnicode(QString::fromStdString(prepared.Result.Paths[0]));
    const std::string newName = TCodePage::FromUnicode(QString::fromStdString(prepared.Result.Paths[1]));
    for (const TAreaDiff& diff : prepared.Result.Areas) {
        std::vector<std::string> lines;
        TAreaView view;
        // The three lists grow together, one entry for each line. The kind and the cells of a line
        // are later looked up by its line number in the memo.
        TDiffText::UnifiedWithKinds(
            diff, oldName, newName,
            [&](std::string_view line, TDiffText::TLineKind kind, std::uint8_t cells) {
                lines.emplace_back(line);
                view.Kinds.push_back(kind);
                view.Cells.push_back(cells);
            });
        view.Text = TCodePage::ListingText(lines);
        prepared.Views.push_back(std::move(view));
        const TChangeRuns runs(diff);
        // An area without changes is added too. Skipping it would shift the later areas, and Steps
        // would no longer match Views and the list.
        prepared.Steps.Add(!runs.TextLines().empty(), runs.TextLines());
    }
    return prepared;
}

void TCompareWindow::StartComparison() {
    ButtonVergleichen->setEnabled(false);
    LabelStatus->setText(tr("Vergleiche …"));
    TCompareOptions options;
    // The controls are read here, on the window's thread, and the job gets copies; a box ticked
    // while it runs counts only for the next comparison.
    options.Dump = CheckBoxDump->isChecked();
    // TakeResult changes controls, so it is passed on separately and is not part of the job's
    // work.
    const auto take = [this](TPrepared& prepared) { TakeResult(prepared); };
    // The lambda copies Loads and with it the shared pointers, so the texts live until the job is
    // done even if the window goes back to files meanwhile.
    if (ComparesLoads())
        Job->Run(
            [loads = Loads, options] {
                return Prepare(TCompareRun::Run({loads.Names[0], *loads.Before},
                                                {loads.Names[1], *loads.After}, options));
            },
            take);
    else
        Job->Run([oldPath = TInputPath::Bytes(OldPath), newPath = TInputPath::Bytes(EditNeu->text()),
                  options] { return Prepare(TCompareRun::Run(oldPath, newPath, options)); },
                 take);
}

bool TCompareWindow::Running() const {
    return Job->Running();
}

void TCompareWindow::TakeResult(TPrepared& prepared) {
    // Result, views and steps are replaced before the list is filled, because ChangeCount below
    // already reads the new Steps.
    Shown = std::move(prepared.Result);
    Views = std::move(prepared.Views);
    Steps = std::move(prepared.Steps);

    // Forgets the area shown before. Otherwise ShowArea would take the same index for already
    // shown and leave the old text in the memo.
    Area = -1;
    // Clearing the list and setting its row would call ShowArea by signal, partly with the list
    // half built. Signals stay blocked to the end of the method, so ShowArea is called directly
    // below.
    const QSignalBlocker blocker(ListBereiche);
    ListBereiche->clear();
    int first = -1;
    int differing = 0;
    for (std::size_t i = 0; i < Shown.Areas.size(); ++i) {
        const int count = ChangeCount(static_cast<int>(i));
        auto* item = new QListWidgetItem(
            AreaName(Shown.Areas[i].Row) + QStringLiteral(": ") + ChangeText(count), ListBereiche);
        if (Shown.Areas[i].Differs) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            // Keeps the first area that differs, which is opened at the end. If areas 1 and 2 of
            // three differ, first is 1 and differing is 2; if none differs, first stays -1 and row
            // 0 is opened.
            first = first < 0 ? static_cast<int>(i) : first;
            ++differing;
        }
    }
    // Only now are the items and their bold fonts in place, from which the wanted width is
    // measured.
    FitAreaList(*ListBereiche);
    ListBereiche->setCurrentRow(first < 0 ? 0 : first);
    ShowArea(first < 0 ? 0 : first);
    const bool any = differing > 0;
    for (QPushButton* button : {ButtonVorige, ButtonNaechste})
        button->setEnabled(any);
    // Equal files can be printed and saved too, so this depends on the comparison having taken
    // place and not on a difference.
    for (QPushButton* button : {ButtonDrucken, ButtonSpeichern})
        button->setEnabled(Shown.Compared);
    ButtonVergleichen->setEnabled(true);
    if (!Shown.Compared)
        LabelStatus->setText(tr("Kein Vergleich."));
    else if (!any)
        LabelStatus->setText(tr("Die Dateien sind gleich."));
    else
        LabelStatus->setText(differing == 1 ? tr("1 Bereich verschieden.")
                                            : tr("%1 Bereiche verschieden.").arg(differing));
    ShowNote();
    ShowTrouble();
    // Sent last, so that a receiver finds the list, the memo, the status and the note already up
    // to date.
    emit Finished();
}

QString TCompareWindow::IncompleteNote() const {
    QStringList notes;
    for (const TComparison::TSide side : {TComparison::Old, TComparison::New}) {
        const auto report =
            std::find_if(Shown.Reports.begin(), Shown.Reports.end(),
                         [side](const TCompareRun::TReport& r) { return r.Side == side && r.Line > 0; });
        if (report != Shown.Reports.end())
            notes.append(side == TComparison::Old
                             ? tr("alte Datei unvollständig (Zeile %1)").arg(report->Line)
                             : tr("neue Datei unvollständig (Zeile %1)").arg(report->Line));
    }
    return notes.join(QStringLiteral(", "));
}

// The note stays while the result is shown, beside the status that moving through changes rewrites.
void TCompareWindow::ShowNote() {
    const QString note = IncompleteNote();
    LabelHinweis->setText(note);
    LabelHinweis->setVisible(!note.isEmpty());
}

// One box for everything that went wrong, each part named by its file.
void TCompareWindow::ShowTrouble() {
    QString text;
    // Unlike the note, this takes reports without a line number as well. One side can add both a
    // problem and several reports, each under its path.
    for (const TComparison::TSide side : {TComparison::Old, TComparison::New}) {
        const QString path = QString::fromStdString(Shown.Paths[side]);
        if (Shown.Problems[side] != TInputCheck::None)
            text += path + QStringLiteral(":\n") + TInputProblem::Text(Shown.Problems[side]) +
                    QStringLiteral("\n\n");
        for (const TCompareRun::TReport& report : Shown.Reports)
            if (report.Side == side)
                text += path + QStringLiteral(":\n") + TCodePage::ToUnicode(report.Shown.Caption) +
                        QStringLiteral("\n") + TMessageBox::ReportText(report.Shown) + QStringLiteral("\n");
    }
    if (!text.isEmpty())
        TMessageBox::ShowError(this, {tr("Vergleich"), text.trimmed(), true});
}

void TCompareWindow::ShowArea(int index) {
    // An area already shown is left alone, so a step within it does not load the text again.
    if (index < 0 || static_cast<std::size_t>(index) >= Views.size() || index == Area)
        return;
    Area = index;
    // When the list's own signal led here, the row already matches. When a step from another area
    // did, the row follows with signals blocked, so that ShowArea is not entered again.
    if (ListBereiche->currentRow() != index) {
        const QSignalBlocker blocker(ListBereiche);
        ListBereiche->setCurrentRow(index);
    }
    // Qt shows the placeholder only while the memo is empty, so it appears just for an area whose
    // view has no text.
    MemoVergleich->setPlaceholderText(tr("%1 ist in beiden Dateien gleich.")
                                          .arg(AreaName(Shown.Areas[static_cast<std::size_t>(index)].Row)));
    // The kinds must be in place before the text: setting the text makes the highlighter run, and
    // it would colour the new lines by the old area's kinds.
    Highlighter->SetKinds(Views[static_cast<std::size_t>(index)].Kinds,
                          Views[static_cast<std::size_t>(index)].Cells);
    MemoVergleich->setPlainText(Views[static_cast<std::size_t>(index)].Text);
    MemoVergleich->setExtraSelections({});
    LabelAenderung->clear();
}

int TCompareWindow::CurrentArea() const {
    return Area;
}

int TCompareWindow::CurrentLine() const {
    // Counted from 0, as the entries of Kinds and the lines in Steps are.
    return MemoVergleich->textCursor().blockNumber();
}

int TCompareWindow::ChangeCount(int index) const {
    return static_cast<int>(Steps.Starts(index).size());
}

// The change's first line at the top of the pane (as far as the text reaches), its lines marked.
void TCompareWindow::MoveTo(int area, int line) {
    // Comes first, since the line number refers to this area's text and a change of area removes
    // the old marks.
    ShowArea(area);
    QTextBlock block = MemoVergleich->document()->findBlockByNumber(line);
    MemoVergleich->setTextCursor(QTextCursor(block));
    // Setting the cursor scrolls only as far as needed to make it visible, so the scroll bar is
    // set afterwards. Qt limits the value to the bar's maximum.
    MemoVergleich->verticalScrollBar()->setValue(line);
    QTextCharFormat current;
    current.setBackground(CurrentBackground());
    current.setProperty(QTextFormat::FullWidthSelection, true);
    QList<QTextEdit::ExtraSelection> marks;
    const TAreaView& view = Views[static_cast<std::size_t>(area)];
    QList<QTextEdit::ExtraSelection> bytes;
    for (std::size_t i = static_cast<std::size_t>(line);
         block.isValid() && i < view.Kinds.size() && TDiffText::IsChange(view.Kinds[i]);
         ++i, block = block.next()) {
        marks.append({QTextCursor(block), current});
        // The changed bytes stay marked over the current change's colour.
        QTextCharFormat changed;
        changed.setBackground(view.Kinds[i] == TDiffText::TLineKind::Removed
                                  ? TDiffHighlighter::RemovedByteBackground()
                                  : TDiffHighlighter::AddedByteBackground());
        // The spans count from the start of the line, the cursor from the start of the document.
        // In a line that begins at position 100, a span of start 9 and length 2 selects 109 up to
        // 111.
        for (const auto& [start, length] : TDiffHighlighter::CellSpans(view.Cells[i])) {
            QTextCursor cells(block);
            cells.setPosition(block.position() + start);
            cells.setPosition(block.position() + start + length, QTextCursor::KeepAnchor);
            bytes.append({cells, changed});
        }
    }
    // Where selections overlap, the later one is drawn on top, so the bytes must follow the whole
    // lines.
    MemoVergleich->setExtraSelections(marks + bytes);
    LabelAenderung->setText(
        tr("Änderung %1 von %2")
            .arg(TNumberText::Grouped(Steps.Ordinal({area, static_cast<std::size_t>(line)})),
                 TNumberText::Grouped(Steps.Total())));
}

QColor TCompareWindow::CurrentBackground() {
    return {255, 214, 102};
}

// Changes are ordered by area, then line; the step runs over all of them.
void TCompareWindow::NextChange() {
    StepChange(+1);
}

void TCompareWindow::PreviousChange() {
    StepChange(-1);
}

void TCompareWindow::StepChange(int direction) {
    // The step starts at the text cursor, not at the last change visited, so a click into the memo
    // moves the starting point. MoveTo leaves the cursor on the change's first line, from where
    // the next step carries on.
    const TChangeSteps::TPlace from{Area, static_cast<std::size_t>(CurrentLine())};
    const TChangeSteps::TPlace to = direction > 0 ? Steps.Next(from) : Steps.Previous(from);
    // A negative area means that there is no further change that way. Before the first result
    // there are no views, and no message appears either.
    if (to.Area >= 0)
        MoveTo(to.Area, static_cast<int>(to.Line));
    else if (!Views.empty())
        LabelAenderung->setText(direction > 0 ? tr("Keine weitere Änderung.") : tr("Keine vorige Änderung."));
}

QStringList TCompareWindow::ResultLines() const {
    QStringList lines;
    // Lines are built in the code page, as in Prepare, and turned back to Unicode one by one.
    const std::vector<std::string> text =
        TDiffText::Lines(Shown.Areas, TCodePage::FromUnicode(QString::fromStdString(Shown.Paths[0])),
                         TCodePage::FromUnicode(QString::fromStdString(Shown.Paths[1])), false);
    lines.reserve(static_cast<qsizetype>(text.size()));
    for (const std::string& line : text)
        lines.append(TCodePage::ToUnicode(line));
    return lines;
}

// Equal files save as a line that says so, not as an empty file; a file that a bad record cut is said
// in the first line, as the window says it.
bool TCompareWindow::SaveTo(const QString& path, QString& error) const {
    QByteArray bytes;
    for (const QString& line : ResultLines())
        bytes += line.toUtf8() + '\n';
    // Checked before the note is put in front. The other way round, a cut file without differences
    // would be saved with the note alone.
    if (bytes.isEmpty())
        bytes = tr("keine Unterschiede").toUtf8() + '\n';
    if (const QString note = IncompleteNote(); !note.isEmpty())
        bytes.prepend(note.toUtf8() + '\n');
    TWholeFile file;
    if (file.Write(path, bytes))
        return true;
    // Set only on failure; after a success the caller's text is untouched.
    error = file.Error();
    return false;
}

// Qt's own file dialog, as the main window's: the new file is looked for, and the comparison saved,
// beside the old file, the save with a name suggested.
QString TCompareWindow::AskFile(QWidget* owner, bool save) {
    QFileDialog dialog(owner, save ? tr("Vergleich speichern") : tr("Neue Datei auswählen"));
    dialog.setObjectName(QStringLiteral("CompareFileDialog"));
    TNameIconProvider::Use(dialog);
    dialog.setNameFilters(save ? QStringList{tr("Textdatei (*.txt)"), tr("alle Dateien (*)")}
                               : QStringList{tr("X19-Datei (*.x19)"), tr("alle Dateien (*)")});
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets .txt.
        dialog.setDefaultSuffix(QStringLiteral("txt"));
    }
    const QFileInfo suggested(save ? SuggestedName(QStringLiteral(".txt")) : OldPath);
    if (!OldPath.isEmpty())
        dialog.setDirectory(suggested.absolutePath());
    if (save)
        dialog.selectFile(suggested.fileName());
    // An empty name is what ChooseNewFile and Save take as cancelled.
    if (DialogRunner(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool TCompareWindow::PrintTo(QPrinter& printer) const {
    return TListingPrinter(printer).Print(ResultLines());
}

void TCompareWindow::Save() {
    const QString path = FileAsker(this, true);
    QString error;
    if (!path.isEmpty() && !SaveTo(path, error))
        TMessageBox::ShowError(this, {tr("Vergleich speichern"),
                                      QDir::toNativeSeparators(path) +
                                          tr(":\nDie Datei kann nicht geschrieben werden: %1.").arg(error),
                                      true});
}

// Without a printer a PDF file is offered, as in the main window; a print that fails says why.
void TCompareWindow::Print() {
    // The checks run from left to right: with an output file already set, or a printer installed,
    // no PDF is offered. If the offer returns false, nothing is printed.
    if (Printer.outputFileName().isEmpty() && !TPdfTarget::PrinterInstalled() &&
        !TPdfTarget::Offer(this, Printer, SuggestedName(QStringLiteral(".pdf")), DialogRunner))
        return;
    // Does not go through PrintTo, because the listing printer is still needed afterwards for the
    // reason of a failure.
    TListingPrinter printer(Printer);
    if (!printer.Print(ResultLines()))
        TMessageBox::ShowError(this, {tr("Vergleich drucken"), printer.Failure(), true});
}

QString TCompareWindow::SuggestedName(const QString& extension) const {
    const QFileInfo old(OldPath);
    // Only the last extension is dropped: "geraet.alt.x19" gives "geraet.alt_Vergleich.txt".
    // Without an old file the result is "Vergleich.txt" with no folder.
    QString name = old.completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("Vergleich");
    else
        name += QStringLiteral("_Vergleich");
    return OldPath.isEmpty() ? name + extension : old.absoluteDir().filePath(name + extension);
}
