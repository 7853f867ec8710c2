/*
 * Runs a disassembly from the window: the input path and the picked areas go to DecodeRun, which
 * works on FileData and Lines, and ShowListing then brings the lines into the memo. The memo may
 * fill in pieces, so work that needs the whole listing goes through WhenListed, which runs it at
 * once or after the last piece. LastListing keeps the run behind the current listing, so that a
 * changed view option or a rewritten followed file can repeat it. Button handlers run inside
 * Guarded, which turns an exception into a report. Reports raised during a build arrive at
 * ShowImageReport, whose count decides whether the load counts as whole.
 */
#include "Unitmain.h"

#include "AboutBox.h"
#include "AreaButtons.h"
#include "AreaKeys.h"
#include "AreaTable.h"
#include "Ausgabe.h"
#include "ChangesSinceLoad.h"
#include "ChecksumDialog.h"
#include "ChecksumNote.h"
#include "CodePage.h"
#include "CompareWindow.h"
#include "CursorValues.h"
#include "DumpSearch.h"
#include "E_ErrorStr.h"
#include "ExportDialog.h"
#include "ExportRun.h"
#include "FaultNote.h"
#include "FileDrop.h"
#include "FileInfo.h"
#include "FollowedFile.h"
#include "FormFind.h"
#include "FormLayout.h"
#include "FormLook.h"
#include "FormMenu.h"
#include "GoToDialog.h"
#include "HexFileData.h"
#include "InputCheck.h"
#include "InputEdit.h"
#include "InputPath.h"
#include "InputProblem.h"
#include "ListingNavigator.h"
#include "ListingNotes.h"
#include "ListingPrint.h"
#include "ListingSave.h"
#include "MainMenu.h"
#include "MemoFill.h"
#include "MemoryMapView.h"
#include "MemoryWindow.h"
#include "MessageHistory.h"
#include "MessagesDialog.h"
#include "PictureView.h"
#include "Privatprofile.h"
#include "ReportCaption.h"
#include "ScreenFit.h"
#include "User.h"
#include "ValuePanel.h"
#include "WindowPlacement.h"
#include "WindowSettings.h"
#include "ui_Unitmain.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTime>
#include <algorithm>
#include <exception>
#include <optional>

// The helpers get callbacks instead of values because FileData, Ausgabe and DecodeRun stay null
// until FormCreate makes them near the end. A callback that reads one of them must not run before
// that.
TFormMain::TFormMain(std::string profileName, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::FormMain>()), Client(new QWidget(this)),
      ProfileName(std::move(profileName)),
      ReportScope([this](const TErrorReport::TShown& shown) { ShowImageReport(shown); }) {
    ui->setupUi(Client);
    Input = std::make_unique<TInputEdit>(*ui->EditX19, *this,
                                         [this](QDialog& dialog) { return RunDialog(dialog); });
    Messages = new TMessageHistory(*ui->StatusBar1, this);
    MemoFill = new TMemoFill(*ui->Memo);
    Navigator = std::make_unique<TListingNavigator>(*ui->Memo, Lines);
    // The search reads the listing's line infos, not the memo's text, so its matches fit the memo
    // while both have the same number of lines. An empty memo still counts one block, so against a
    // listing of 0 lines nothing is found either.
    Find = std::make_unique<TFormFind>(*ui, *Client, [this](const std::vector<std::uint8_t>& bytes) {
        // The memo's lines are the listing's unless someone has added or removed one.
        if (std::size_t(ui->Memo->document()->blockCount()) != Lines.Count())
            return std::vector<TDumpSearch::TMatch>();
        return TDumpSearch::Find(Lines.Infos(), *FileData, Ausgabe->Options().Gaps, bytes);
    });
    Followed = new TFollowedFile(
        *ui->StatusBar1, [this] { return InputFile(); }, [this] { return ui->EditX19->text(); }, this);
    connect(Followed, &TFollowedFile::Settled, this, [this] { Guarded([this] { ReloadFollowedFile(); }); });
    // Unlike a settled file, which ReloadFollowedFile checks before it lists, a file that stays
    // without its end is listed without that check.
    connect(Followed, &TFollowedFile::StaysUnended, this,
            [this] { Guarded([this] { RelistFollowedFile(true); }); });
    // The hook that takes "make" serves two needs: true makes the compare window if there is none
    // yet, false gives null until someone has opened it.
    Changes = new TChangesSinceLoad(
        *ui->StatusBar1, *Navigator,
        {[this](const std::function<void()>& then) { WhenListed([this, then] { Guarded(then); }); },
         [this] { Find->Refresh(); }, [this](int row) { ListRow(row); },
         [this](bool make) { return make ? &MadeCompareWindow() : CompareWindow.get(); },
         [this] { return ui->CheckBoxDump->isChecked(); }},
        this);
    Printing = std::make_unique<TListingPrint>(
        *this,
        TListingPrint::THooks{[this] { return MemoLines(); },
                              [this] { return TListingPrint::PdfBeside(InputFile(), ListedAreaName()); },
                              [this](QDialog& dialog) { return RunDialog(dialog); },
                              [this](const QString& text) {
                                  ShowReport({QStringLiteral("Disassembler"), text, true});
                              },
                              [this](const QString& note) { ui->StatusBar1->showMessage(note, NoteTime); }});
    setCentralWidget(Client);
    setAcceptDrops(true);
    // Makes Layout, which SetValuePanel needs when FormCreate turns the value panel on.
    SetUpControls();
    ConnectHandlers();
    Menu = std::make_unique<TMainMenu>(*menuBar());
    TFormMenu::Build(*Menu, *this, [this](const std::function<void()>& handler) { Guarded(handler); });
    // Runs after the menu is built because the view settings tick menu actions found by their
    // object names, and a search before that would find none. The fit to the screen follows, since
    // FormCreate may still add the value panel to the form.
    FormCreate();
    ScreenFit.Fit(*Client);
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ScreenFit.Shown();
}

void TFormMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    ScreenFit.Moved();
}

TFormMain::~TFormMain() {
    FormDestroy();
}

void TFormMain::SetUpControls() {
    TFormLook::Apply(*ui, *Client);
    Layout = new TFormLayout(*ui, *Client);
    connect(ui->StatusBar1, &QStatusBar::messageChanged, this, [this](const QString& message) {
        // The tooltip tells the changes in words while their short note is shown.
        if (message != Changes->Message())
            ui->StatusBar1->setToolTip(QString());
        // A message that ends arrives here as an empty text, and the lasting note about the image
        // takes its place again. The showMessage call emits messageChanged once more, but with a
        // text that is not empty, so this does not go round in a circle.
        if (message.isEmpty() && !ImageNote.isEmpty())
            ui->StatusBar1->showMessage(ImageNote);
    });
    auto* drop = new TFileDrop(this);
    // The memo is watched through its viewport, because Qt delivers the drag and drop events of a
    // scroll area there and not to the area itself.
    for (QObject* target : std::initializer_list<QObject*>{this, Client, ui->Memo->viewport(), ui->EditX19})
        drop->Watch(*target);
    connect(drop, &TFileDrop::Dropped, this, &TFormMain::SetInputPath);
    connect(ui->Memo, &QPlainTextEdit::cursorPositionChanged, this, &TFormMain::ShowValuesAtCursor);
    connect(ui->Memo, &QPlainTextEdit::selectionChanged, this, &TFormMain::ShowValuesAtCursor);
}

QPrinter& TFormMain::Printer() {
    return Printing->Printer();
}

// Qt does not support exceptions that leave a slot, so whatever a handler throws ends here as a
// report. An E_ErrorStr gives a fixed text; the text of a std::exception is read in the local
// 8-bit encoding.
template <class THandler> void TFormMain::Guarded(THandler handler) {
    try {
        handler();
    } catch (const E_ErrorStr&) {
        ShowException(QStringLiteral("Exception E_ErrorStr"));
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Exception"));
    }
}

void TFormMain::ConnectHandlers() {
    const auto bind = [this](QPushButton* button, void (TFormMain::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    bind(ui->ButtonX19, &TFormMain::ButtonX19Click);
    bind(ui->ButtonStart, &TFormMain::ButtonStartClick);
    bind(ui->ButtonEnde, &TFormMain::Beenden);
    bind(ui->ButtonDruckerSetup, &TFormMain::DruckerSetup);
    bind(ui->ButtonDrucken, &TFormMain::ButtonDruckenClick);
    // Return in the file's edit or on an area starts, as F5 does.
    const auto start = [this] { Guarded([this] { ButtonStartClick(); }); };
    connect(ui->EditX19, &QLineEdit::returnPressed, this, start);
    new TAreaKeys(TAreaButtons::Of(*ui), start, this);
}

TCompareWindow& TFormMain::MadeCompareWindow() {
    if (!CompareWindow) {
        CompareWindow = std::make_unique<TCompareWindow>(Printer(), this);
        // Centred only when made, so a window the user has moved keeps its place when it is
        // brought up again. The other windows opened from here do the same.
        TWindowPlacement::CentreOver(*CompareWindow, *this, CompareWindow->size());
    }
    return *CompareWindow;
}

void TFormMain::ShowCompareWindow() {
    MadeCompareWindow().SetOldPath(ui->EditX19->text());
    CompareWindow->SetDump(ui->CheckBoxDump->isChecked());
    TWindowPlacement::Bring(*CompareWindow);
}

void TFormMain::ShowMemoryMap() {
    if (MemoryMapView == nullptr) {
        MemoryMapView = new TMemoryMapView(this);
        connect(MemoryMapView, &TMemoryMapView::AreaChosen, this,
                [this](int row) { Guarded([this, row] { ListRow(row); }); });
        // A new view has missed the earlier builds and takes the checksum and the image here. From
        // then on ShowListing hands it each new image.
        MemoryMapView->SetChecksum(ChecksumSpec);
        MemoryMapView->SetImage(*FileData);
        TWindowPlacement::CentreOver(*MemoryMapView, *this, MemoryMapView->sizeHint());
    }
    TWindowPlacement::Bring(*MemoryMapView);
}

void TFormMain::ShowPicture() {
    if (Listed.Ranges().empty() || !FileData->HasData()) {
        ShowReport(
            {QStringLiteral("Disassembler"),
             tr("Es ist noch nichts gelistet: erst einen Bereich mit Start listen oder zu einer Adresse "
                "gehen, dann als Bild ansehen."),
             true});
        return;
    }
    if (PictureView == nullptr) {
        TPictureView::THooks hooks;
        // Both profile hooks test PrivatProfile, because FormDestroy releases it while the picture
        // view may still exist. Without a profile, reading gives an empty text and writing does
        // nothing.
        hooks.ReadSpec = [this](const std::string& area) {
            return PrivatProfile ? TWindowSettings::ReadPicture(*PrivatProfile, area) : std::string();
        };
        hooks.WriteSpec = [this](const std::string& area, const std::string& text) {
            if (PrivatProfile)
                TWindowSettings::WritePicture(*PrivatProfile, area, text);
        };
        hooks.RunDialog = [this](QDialog& dialog) { return RunDialog(dialog); };
        hooks.Report = [this](const QString& text) {
            ShowReport({QStringLiteral("Disassembler"), text, true});
        };
        PictureView = new TPictureView(std::move(hooks), this);
        connect(PictureView, &TPictureView::ByteChosen, this,
                [this](std::uint32_t address) { Guarded([this, address] { GoToAddress(address); }); });
        TWindowPlacement::CentreOver(*PictureView, *this, PictureView->size());
    }
    // Where several ranges are listed the picture opens on the first; front() needs the check for
    // empty ranges at the top.
    const TAddressRange first = Listed.Ranges().front();
    // Rows count from 1, so a whole area in row 3 takes its name from AreaTable[2]. At 0 no single
    // area is listed whole, and the range's own text serves as the name.
    const int whole = Listed.WholeArea();
    const std::string name = whole > 0 ? std::string(AreaTable[std::size_t(whole - 1)].Name) : first.Text();
    PictureView->Show(*FileData, InputFile(), name, first);
    TWindowPlacement::Bring(*PictureView);
}

void TFormMain::ShowMessages() {
    if (MessagesView == nullptr) {
        MessagesView = new TMessagesDialog(*Messages, this);
        TWindowPlacement::CentreOver(*MessagesView, *this, MessagesView->size());
    }
    TWindowPlacement::Bring(*MessagesView);
}

void TFormMain::SetValuePanel(bool on) {
    if (QAction* action = findChild<QAction*>(QStringLiteral("ActionWerte")))
        action->setChecked(on);
    // The panel is made on the first "on"; switching off a panel that was never made needs
    // nothing.
    if (ValuePanel == nullptr) {
        if (!on)
            return;
        ValuePanel = new TValuePanel(Client);
        Layout->AddBesideMemo(*ValuePanel);
    }
    ValuePanel->setVisible(on);
    ShowValuesAtCursor();
}

void TFormMain::ShowValuesAtCursor() {
    // isHidden tells whether the panel itself was switched off. isVisible would also be false
    // while the main window is not on the screen yet, and the panel would miss its first values
    // during start.
    if (ValuePanel != nullptr && !ValuePanel->isHidden())
        TCursorValues::AtCursor(*ValuePanel, *Navigator, *FileData);
}

void TFormMain::SetFollowFile(bool on) {
    if (QAction* action = findChild<QAction*>(QStringLiteral("ActionVerfolgen")))
        action->setChecked(on);
    Followed->SetOn(on);
    // Following turned on after a listing starts with that listing's file. Before the first
    // listing LastListing is empty and nothing happens here; ShowListing then calls
    // FollowListedFile itself.
    if (on)
        FollowListedFile();
}

bool TFormMain::FollowingFile() const {
    return Followed->Following();
}

// The file the memo's listing was built from, as it is now.
void TFormMain::FollowListedFile() {
    if (LastListing)
        Followed->Listed(TInputPath::Shown(InputFile()));
}

// The new text builds: the same listing again, on the same address.
void TFormMain::ReloadFollowedFile() {
    // With any other result the memo keeps the listing it has.
    if (Followed->Check() == TBuildCheck::Builds)
        RelistFollowedFile(false);
}

// The followed file listed again. One that stays without an end is listed as it is, with a lasting note, and
// marks no changes nor is it what the next load is compared with.
void TFormMain::RelistFollowedFile(bool unended) {
    if (!LastListing)
        return;
    // The largest listing takes longer than the event loop may wait: its memo fills in pieces.
    FillInPieces = true;
    const QString note = tr("Datei verfolgen: \"%1\" unvollständig: kein Endesatz")
                             .arg(QFileInfo(ui->EditX19->text()).fileName());
    // Before the listing, whose checksum it marks.
    if (unended || !ImageNote.isEmpty())
        SetImageNote(unended ? note : QString());
    // NoteLoad reads this flag while LastListing runs and then records the load as not whole, even
    // when the build raised no report.
    ListingUnended = unended;
    KeepTopAddress(LastListing);
    ListingUnended = false;
    if (unended) {
        // Set a second time because the listing may have changed it: one around an address clears
        // the note at its start, and a report about a record puts its own in its place.
        WhenListed([this, note] { SetImageNote(note); });
        return;
    }
    const QString reloaded =
        tr("Neu geladen: %1").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    WhenListed([this, reloaded] { Changes->Reloaded(reloaded); });
}

// A load of the file, for what changed since the last one.
void TFormMain::NoteLoad(const std::string& path, bool whole) {
    const TMemoryStream* stream = DecodeRun->MemoryStream();
    TCompareOptions options;
    options.Dump = ui->CheckBoxDump->isChecked();
    options.Listing = Ausgabe->Options();
    // The bytes are copied with their explicit size, so a zero byte among them does not cut the
    // text short. Without a memory stream the load is noted with empty contents.
    Changes->Loaded(path,
                    stream != nullptr
                        ? std::string(reinterpret_cast<const char*>(stream->Memory()), stream->Size())
                        : std::string(),
                    whole && !ListingUnended, options);
}

void TFormMain::SetNoteTime(int milliseconds) {
    NoteTime = milliseconds;
    Changes->SetNoteTime(milliseconds);
}

// The line at the top of the memo keeps its place when the listing is made again.
void TFormMain::KeepTopAddress(const std::function<void()>& relist) {
    // The top line is read before relist replaces the listing, and its new position is looked up
    // in the new one afterwards.
    const TListingNavigator::TTop top = Navigator->Top();
    relist();
    const int scroll = Navigator->ScrollFor(top);
    // The scroll bar cuts a value to its present range, so the position is set once the memo is
    // full. With 200 lines filled so far, position 5000 would end up somewhere in those 200.
    WhenListed([this, scroll] { ui->Memo->verticalScrollBar()->setValue(scroll); });
}

const TListingOptions& TFormMain::ViewOptions() const {
    return Ausgabe->Options();
}

void TFormMain::SetViewOption(bool TListingOptions::*option, bool on) {
    TListingOptions options = Ausgabe->Options();
    // Compared before the option is overwritten. A call with the value already set still ticks the
    // menu's action, but does not list again.
    const bool changed = options.*option != on;
    options.*option = on;
    Ausgabe->SetOptions(options);
    if (QAction* action = findChild<QAction*>(TFormMenu::ViewOptionAction(option)))
        action->setChecked(on);
    // LastListing is empty while FormCreate applies the profile's options, so starting the program
    // lists nothing.
    if (changed && LastListing)
        Guarded(LastListing);
}

void TFormMain::ShowAbout() {
    TAboutBox::Show(*this, TCodePage::ToUnicode(FileInfo->GetItem(3)),
                    [this](QDialog& dialog) { return RunDialog(dialog); });
}

void TFormMain::FormCreate() {
    FileInfo = std::make_unique<TFileInfo>("0");
    setWindowTitle(TCodePage::ToUnicode("KD358vano Disassembler (" + FileInfo->GetItem(3) + ")"));
    ui->Memo->clear();
    // The order follows the dependencies: Ausgabe writes to Lines, User is given Ausgabe, and
    // DecodeRun below is bound to FileData and User. SetViewOption needs Ausgabe as well.
    Ausgabe = std::make_unique<TAusgabe>(&Lines);
    User = std::make_unique<TUser>(Ausgabe.get());
    PrivatProfile = std::make_unique<TPrivatProfile>(ProfileName, TWindowSettings::Section);
    const TWindowSettings settings = TWindowSettings::Read(*PrivatProfile);
    SetInputFile(TInputPath::FromProfile(settings.InputText, settings.InputBytes));
    // Must exist before SetValuePanel below, which passes it to the value display at once when the
    // profile has the panel on.
    FileData = std::make_unique<THexFileData>(MemoryWindow::First, MemoryWindow::Last, 0);
    DecodeRun = std::make_unique<TDecodeRun>(*FileData, *User, Lines);
    SetViewOption(&TListingOptions::Squeeze, settings.Squeeze);
    SetViewOption(&TListingOptions::Chars, settings.Chars);
    SetViewOption(&TListingOptions::Gaps, settings.Gaps);
    SetValuePanel(settings.Values);
    SetFollowFile(settings.Follow);
    ChecksumSpec = TChecksumDialog::FromProfileText(settings.Checksum);
    SaveWindows1252 = settings.SaveWindows1252;
}

// The profile is written as the window goes, and once more should anything
// change after; a profile that cannot be written is told while the window is
// still there.
void TFormMain::closeEvent(QCloseEvent* event) {
    // A failed write is told but does not keep the window open: the event goes on to QMainWindow
    // in either case.
    if (PrivatProfile && !WriteSettings())
        ShowReport({QStringLiteral("Disassembler"),
                    tr("Das Profil \"%1\" kann nicht geschrieben werden. Der Pfad der Eingabedatei und "
                       "die Einstellungen der Ansicht bleiben bis zum nächsten Start nicht erhalten.")
                        .arg(TInputPath::Shown(PrivatProfile->GetFileName())),
                    true});
    QMainWindow::closeEvent(event);
}

bool TFormMain::WriteSettings() {
    TWindowSettings settings;
    const std::string path = InputFile();
    settings.InputText = TInputPath::ProfileText(path);
    settings.InputBytes = TInputPath::ProfileBytes(path);
    settings.Squeeze = Ausgabe->Options().Squeeze;
    settings.Chars = Ausgabe->Options().Chars;
    settings.Gaps = Ausgabe->Options().Gaps;
    // FormDestroy writes the settings again after the main window may have been closed. isVisible
    // would then be false for the panel too and would store it as off; isHidden keeps the user's
    // choice.
    settings.Values = ValuePanel != nullptr && !ValuePanel->isHidden();
    settings.Follow = Followed->On();
    settings.SaveWindows1252 = SaveWindows1252;
    return settings.Write(*PrivatProfile);
}

void TFormMain::FormDestroy() {
    // Comes first because loads are compared off the window's thread, and the hooks of Changes
    // reach objects that are released below.
    Changes->Stop();
    // The settings are written before anything is released, since WriteSettings reads Ausgabe and
    // the profile. Nothing may be thrown out of here: this runs in the destructor, where an
    // escaping exception would end the program.
    if (PrivatProfile) {
        try {
            WriteSettings();
        } catch (...) {
            // A profile that cannot be written keeps its old contents.
        }
    }
    FileData.reset();
    PrivatProfile.reset();
    User.reset();
    Ausgabe.reset();
    DecodeRun.reset();
    FileInfo.reset();
}

void TFormMain::ButtonX19Click() {
    Input->Choose();
}

void TFormMain::ButtonStartClick() {
    const TDecodeRun::TSelection rows = TAreaButtons::Selected(*ui);
    const bool dump = ui->CheckBoxDump->isChecked();
    const std::string path = InputFile();
    SetImageNote({});
    const bool picked = std::find(rows.begin(), rows.end(), true) != rows.end();
    // An unreadable file returns before LastListing is replaced, so a view option can still repeat
    // the previous listing. With no area picked the file is not checked; the run goes ahead with
    // an empty selection and the hint follows at the end.
    if (picked && !InputReadable(path))
        return;
    // Path, rows and dump are captured by value: a repeat lists what this Start listed, even when
    // the edit or the buttons have changed since.
    LastListing = [this, path, rows, dump] { ListAreas(path, rows, dump); };
    ListAreas(path, rows, dump);
    if (!picked)
        ui->StatusBar1->showMessage(tr("Kein Bereich gewählt: erst einen Bereich unter \"Auswahl\" wählen, "
                                       "dann \"Start\"."),
                                    NoteTime);
}

// The row's area picked and listed, as Start does.
void TFormMain::ListRow(int row) {
    // Rows count from 1 and buttons from 0, so row 5 checks button 4. The row must be at least 1.
    TAreaButtons::Of(*ui)[row - 1]->setChecked(true);
    ButtonStartClick();
}

// An empty path goes on to the image, which reports the section as not found.
bool TFormMain::InputReadable(const std::string& path) {
    const TInputCheck::TProblem problem = path.empty() ? TInputCheck::None : TInputCheck::Check(path);
    if (problem == TInputCheck::None)
        return true;
    ShowReport({QStringLiteral("Disassembler"), TInputProblem::Text(problem, ui->EditX19->text()), true});
    return false;
}

// The note stays until the next build; other notes of the status bar give way to it when they end.
void TFormMain::SetImageNote(const QString& note) {
    // Stored before the bar is touched: clearMessage emits messageChanged with an empty text, and
    // its handler would show the old note again if ImageNote still held it.
    ImageNote = note;
    if (note.isEmpty())
        ui->StatusBar1->clearMessage();
    else
        ui->StatusBar1->showMessage(note);
}

// The same listing made again (a reload, Start again) marks what changed since the last load; a Start of
// another area does not, unless F6 lists it.
void TFormMain::ListAreas(const std::string& path, const TDecodeRun::TSelection& rows, bool dump) {
    TLoadHistory& history = Changes->History();
    // Whether to mark is decided before the run and handed to MarkListed once the load has been
    // noted.
    const bool mark = history.StartListing(rows, dump);
    Listed.ListRows(rows);
    // ShowImageReport counts up from here while Run works. A single report already makes the load
    // count as not whole below.
    ImageReports = 0;
    try {
        DecodeRun->Run(path, rows, dump);
    } catch (...) {
        // A build that failed lists nothing a checksum could be of.
        Listed.Clear();
        NoteLoad(path, false);
        ShowListing();
        // Passed on only after the memo shows what the failed run left in Lines, so that Guarded
        // in the calling handler can report it.
        throw;
    }
    NoteLoad(path, ImageReports == 0);
    history.MarkListed(mark);
    ShowListing();
    Changes->Listed();
}

void TFormMain::ListAround(const std::string& path, std::uint32_t address) {
    SetImageNote({});
    Listed.ListAround();
    Changes->History().StartListingAround();
    ImageReports = 0;
    DecodeRun->LoadFile(path);
    const auto [first, last] = DecodeRun->ListAround(*Ausgabe, address);
    // The range that was really listed is known only from the result of DecodeRun's ListAround, so
    // it is entered after the listing.
    Listed.SetRange({first, last});
    NoteLoad(path, ImageReports == 0);
    ShowListing();
}

TFindBar& TFormMain::FindBar() {
    return Find->Bar();
}

void TFormMain::OpenFindBar() {
    Find->Open();
}

void TFormMain::FindNext() {
    Find->Next();
}

void TFormMain::FindPrevious() {
    Find->Previous();
}

void TFormMain::GoToAddressDialog() {
    if (const std::optional<std::uint32_t> address = TGoToDialog::Ask(
            *this, [this](QDialog& dialog) { return RunDialog(dialog); },
            [this](const TMessageBox::TMessage& message) { ShowReport(message); }, LastAddress))
        GoToAddress(*address);
}

// In the listing shown when one of its areas holds the address; else the area
// that holds it is listed, or, where none does, the 256 bytes around it.
void TFormMain::GoToAddress(std::uint32_t address) {
    if (!MarkAddress(address)) {
        // Rows count from 1; 0 means that no area holds the address.
        const int row = AreaRowHolding(address);
        if (row > 0) {
            ListRow(row);
        } else {
            // No area may stay picked, because the memo will show bytes outside all of them and
            // ListedAreaName takes the buttons' selection into account.
            TAreaButtons::Clear(*ui);
            const std::string path = InputFile();
            LastListing = [this, path, address] { ListAround(path, address); };
            ListAround(path, address);
        }
        // The first try failed on the old listing, so the address is looked for again in the new
        // one. Neither way here asks for filling in pieces, so it does not go through WhenListed.
        MarkAddress(address);
    }
    // The line is marked as a whole; the values are the address's own.
    if (ValuePanel != nullptr && !ValuePanel->isHidden())
        TCursorValues::AtAddress(*ValuePanel, *FileData, address);
}

// In the dump around an address no area holds, the byte itself; elsewhere the line.
bool TFormMain::MarkAddress(std::uint32_t address) {
    return Listed.Holds(address) && Navigator->MarkAddress(address, Listed.Around());
}

void TFormMain::SaveListing() {
    const QString path = TListingSave::Run(
        *this, [this](QDialog& dialog) { return RunDialog(dialog); },
        [this](const TMessageBox::TMessage& message) { ShowReport(message); }, InputFile(), ListedAreaName(),
        SaveWindows1252,
        [this](const QString& to, bool windows1252, QString& error) {
            return WriteListing(to, windows1252, error);
        });
    // An empty path leaves the bar's message as it is; ExportImage keeps to the same rule.
    if (!path.isEmpty())
        ui->StatusBar1->showMessage(tr("Listing gespeichert: %1").arg(QDir::toNativeSeparators(path)),
                                    NoteTime);
}

// The name of the area the memo lists; empty for the dump around an address or none picked.
std::string_view TFormMain::ListedAreaName() const {
    return Listed.AreaName(TAreaButtons::Selected(*ui));
}

bool TFormMain::WriteListing(const QString& path, bool windows1252, QString& error) const {
    return TListingSave::Write(path, windows1252, Lines, MemoLines(), error);
}

// The end of a listing: a squeezed run is closed, the memo filled and the picture redrawn.
void TFormMain::ShowListing() {
    Ausgabe->Finish();
    // The wish to fill in pieces holds for one listing: exchange takes it and resets it in one
    // step, so the next Start fills the memo in one go.
    MemoFill->Fill(TListingNotes::Shown(Lines.Lines(), Lines.Infos()), std::exchange(FillInPieces, false));
    // Marks and search matches belong to memo lines and so wait for the last piece. Windows that
    // were never opened are skipped; they take the image when they are first shown.
    WhenListed([this] {
        Changes->Mark();
        Find->Refresh();
        if (MemoryMapView != nullptr)
            MemoryMapView->SetImage(*FileData);
        if (PictureView != nullptr)
            PictureView->SetImage(*FileData, InputFile());
        ShowChecksum();
        FollowListedFile();
    });
}

bool TFormMain::FillingMemo() const {
    return MemoFill->Filling();
}

// At once when the memo holds the whole listing; else after its last piece, from the event loop, where an
// exception is shown as a handler's is.
void TFormMain::WhenListed(const std::function<void()>& then) {
    if (!MemoFill->Filling()) {
        then();
        return;
    }
    // "then" may run long after the caller has returned, so it must capture the caller's local
    // values by copy, as the callers here do, and not by reference.
    MemoFill->WhenFilled([this, then] { Guarded(then); });
}

// The listed ranges' checksum in the status bar, beside what the bar says otherwise.
void TFormMain::ShowChecksum() {
    // The last argument says whether a note about the image is set, so ImageNote has to be up to
    // date before a listing ends.
    ChecksumNote.Show(*ui->StatusBar1, *FileData, Listed.Ranges(), ChecksumSpec, !ImageNote.isEmpty());
}

void TFormMain::ChooseChecksum() {
    TChecksumDialog dialog(ChecksumSpec, this);
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    ChecksumSpec = dialog.Spec();
    // Written at once because WriteSettings does not fill in the checksum.
    TWindowSettings::WriteChecksum(*PrivatProfile, TChecksumDialog::ProfileText(ChecksumSpec));
    if (MemoryMapView != nullptr) {
        MemoryMapView->SetChecksum(ChecksumSpec);
        // The image is handed over again after the new checksum, in the same order as when the
        // view is first made.
        MemoryMapView->SetImage(*FileData);
    }
    ShowChecksum();
}

void TFormMain::ExportImage() {
    const QString path = TExportRun::Run(
        *this, [this](QDialog& dialog) { return RunDialog(dialog); },
        [this](const TMessageBox::TMessage& message) { ShowReport(message); }, *FileData, Listed.Ranges(),
        ImageNote, InputFile());
    if (!path.isEmpty())
        ui->StatusBar1->showMessage(tr("Exportiert nach %1").arg(QDir::toNativeSeparators(path)), NoteTime);
}

void TFormMain::Beenden() {
    close();
}

void TFormMain::DruckerSetup() {
    Printing->Setup();
}

void TFormMain::ButtonDruckenClick() {
    Printing->Print();
}

void TFormMain::PrintToPdf() {
    Printing->PrintToPdf();
}

QStringList TFormMain::MemoLines() const {
    return MemoFill->Lines();
}

void TFormMain::SetInputPath(const QString& path) {
    ui->EditX19->setText(path);
}

void TFormMain::SetInputFile(const std::string& bytes) {
    Input->SetBytes(bytes);
}

void TFormMain::OpenedWith(const std::string& bytes) {
    SetInputFile(bytes);
    // Shown without a time, so the hint stays until another message replaces it or Start clears
    // the bar.
    ui->StatusBar1->showMessage(tr("Bereich wählen und „Start“ drücken"));
}

std::string TFormMain::InputFile() const {
    return Input->Bytes();
}

void TFormMain::ShowReport(const TMessageBox::TMessage& message) {
    TMessageBox::ShowError(this, message);
}

// A report about a record names the record's line of the input file beneath its text.
void TFormMain::ShowImageReport(const TErrorReport::TShown& shown) {
    // Each report counts, also one that is not about a record; only those about a record add the
    // line number and set the note. Where several come in one build, the note tells the last.
    ++ImageReports;
    QString text = TMessageBox::ReportText(shown);
    // DecodeRun is tested because ReportScope is set up with the window, before FormCreate makes
    // the run, and a report may come in between.
    if (DecodeRun && TReportCaption::IsAboutRecord(shown.Caption)) {
        text += tr("\nZeile %1 der Eingabedatei").arg(DecodeRun->RecordLine());
        SetImageNote(tr("Abbild unvollständig (%1): %2")
                         .arg(QFileInfo(ui->EditX19->text()).fileName(),
                              TFaultNote::Text(shown, DecodeRun->RecordLine())));
    }
    ShowReport({TCodePage::ToUnicode(shown.Caption), text, shown.Foreground});
}

void TFormMain::ShowException(const QString& text) {
    ShowReport({QStringLiteral("Disassembler"), text, false});
}

// Where no window manager hands the keyboard back after a modal dialog (Xvfb,
// offscreen), the window takes it itself, so that its shortcuts work at once.
int TFormMain::RunDialog(QDialog& dialog) {
    // A runner's return value stands for the dialog's own result, so callers can compare it with
    // QDialog::Accepted in both cases.
    const int result = DialogRunner ? DialogRunner(dialog) : dialog.exec();
    if (isVisible() && !isActiveWindow())
        activateWindow();
    return result;
}
