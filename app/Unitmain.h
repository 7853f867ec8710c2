#pragma once

#include "ChangesSinceLoad.h"
#include "ChecksumNote.h"
#include "ChecksumSpec.h"

#include "DecodeRun.h"
#include "ErrorReport.h"
#include "ListedRanges.h"
#include "LoadChanges.h"
#include "MessageBox.h"
#include "ScreenFit.h"

#include <QColor>

#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QDialog;
class TFindBar;
class TInputEdit;
class TFormFind;
class TFormLayout;
class TListingNavigator;
class TListingPrint;
class TFollowedFile;
class QPrinter;
class TAusgabe;
class TCompareWindow;
class TFileInfo;
class TMainMenu;
class TMemoFill;
class TMessageHistory;
class TMessagesDialog;
class TMemoryMapView;
class TPictureView;
class THexFileData;
class TPrivatProfile;
class TUser;
class TValuePanel;

namespace Ui {
class FormMain;
}

// The program's main window, from which the compare window opens: the input
// file, the area table, the memo that shows a run's listing, and printing it.
// The form lies below the menu bar, as the window's central widget.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // Runs a modal dialog and gives its result; tests answer dialogs through it.
    using TDialogRunner = std::function<int(QDialog&)>;

    // An empty profile name selects the profile beside the executable.
    explicit TFormMain(std::string profileName = {}, QWidget* parent = nullptr);
    ~TFormMain() override;

    void SetDialogRunner(TDialogRunner runner) { DialogRunner = std::move(runner); }
    // How long a note of the status bar stays (milliseconds); the note of an incomplete image stays until
    // the next build.
    void SetNoteTime(int milliseconds);
    void SetInputPath(const QString& path);
    // A path as the file system holds it, also one that is not valid in its encoding.
    void SetInputFile(const std::string& bytes);
    // The file the program was started with (its file type, the command line): in the edit, and the
    // status bar says what to do next.
    void OpenedWith(const std::string& bytes);
    std::string InputFile() const;
    QPrinter& Printer();
    // The memo's lines as printing takes them; an empty memo has none.
    QStringList MemoLines() const;

    void FormCreate();
    void FormDestroy();
    // False when the profile did not take every setting.
    bool WriteSettings();
    void ButtonX19Click();
    void ButtonStartClick();
    void Beenden();
    void DruckerSetup();
    void ButtonDruckenClick();
    void PrintToPdf();
    void ShowAbout();
    void SaveListing();
    // Writes the memo's lines; false with the reason when the file was left as it was.
    bool WriteListing(const QString& path, bool windows1252, QString& error) const;
    void OpenFindBar();
    void FindNext();
    void FindPrevious();
    TFindBar& FindBar();
    void GoToAddressDialog();
    void GoToAddress(std::uint32_t address);
    // The compare window, the main window's file against a second one.
    void ShowCompareWindow();
    TCompareWindow* CompareView() const { return CompareWindow.get(); }
    // The memory-map picture of the latest build; null before it was first shown.
    void ShowMemoryMap();
    TMemoryMapView* MemoryMap() const { return MemoryMapView; }
    // The listed area (or the range of the last go-to) as a picture; null before it was first shown.
    void ShowPicture();
    TPictureView* PictureWindow() const { return PictureView; }
    // Ansicht > "Meldungen…": what the status bar said, with times; null before it was first shown.
    void ShowMessages();
    TMessagesDialog* MessagesWindow() const { return MessagesView; }
    // The view options of the menu (squeeze, characters, unwritten bytes); a change lists again.
    void SetViewOption(bool TListingOptions::*option, bool on);
    const TListingOptions& ViewOptions() const;
    // The listed ranges of the latest build as a file for other tools, through the export dialog.
    void ExportImage();
    // The checksum shown for a listed area and in the memory-map picture, kept in the profile.
    void ChooseChecksum();
    const TChecksumSpec& Checksum() const { return ChecksumSpec; }
    // The values at the memo's text cursor, beside the form; kept in the profile.
    void SetValuePanel(bool on);
    TValuePanel* ValueView() const { return ValuePanel; }
    // Lists the same area again whenever the compiler has rewritten the file; kept in the profile.
    void SetFollowFile(bool on);
    bool FollowingFile() const;
    // What changed since the last load of the same file (a reload that followed it, or Start again once it
    // changed): the listed area's changed lines are marked, F6 / Shift+F6 go to the next / previous change
    // and on into the next / previous area that changed, and the compare window shows the two loads.
    void NextChange() { Changes->Step(+1); }
    void PreviousChange() { Changes->Step(-1); }
    void ShowLoadComparison() { Changes->ShowComparison(); }
    const TLoadChanges& LoadChanges() const { return Changes->History().Changes(); }
    // The two loads are being compared (off the window's thread); their marks follow.
    bool ComparingLoads() const { return !Changes->History().Ready(); }
    // A reload's memo is filled in pieces; what waits for it runs after the last.
    bool FillingMemo() const;
    // The memo's lines (0-based) that show the changed-line background.
    std::vector<int> MarkedLines() const { return Changes->MarkedLines(); }
    static QColor ChangedBackground() { return TChangesSinceLoad::Background(); }

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpControls();
    void ConnectHandlers();
    void ListAreas(const std::string& path, const TDecodeRun::TSelection& rows, bool dump);
    void ListAround(const std::string& path, std::uint32_t address);
    void ListRow(int row);
    void ShowListing();
    void ShowChecksum();
    void ShowValuesAtCursor();
    void FollowListedFile();
    void ReloadFollowedFile();
    void RelistFollowedFile(bool unended);
    void KeepTopAddress(const std::function<void()>& relist);
    TCompareWindow& MadeCompareWindow();
    void NoteLoad(const std::string& path, bool whole);
    std::string_view ListedAreaName() const;
    bool MarkAddress(std::uint32_t address);
    bool InputReadable(const std::string& path);
    void SetImageNote(const QString& note);
    void ShowReport(const TMessageBox::TMessage& message);
    void ShowImageReport(const TErrorReport::TShown& shown);
    void ShowException(const QString& text);
    template <class THandler> void Guarded(THandler handler);
    void WhenListed(const std::function<void()>& then);
    int RunDialog(QDialog& dialog);

    std::unique_ptr<Ui::FormMain> ui;
    QWidget* Client;
    std::unique_ptr<TInputEdit> Input;
    TFormLayout* Layout = nullptr;
    std::unique_ptr<TMainMenu> Menu;
    std::unique_ptr<TFormFind> Find;
    TMemoFill* MemoFill = nullptr;
    std::unique_ptr<TListingNavigator> Navigator;
    bool FillInPieces = false;
    QString LastAddress;
    // What the memo's listing covers.
    TListedRanges Listed;
    std::string ProfileName;
    TDialogRunner DialogRunner;
    std::unique_ptr<TListingPrint> Printing;
    TMemo Lines;
    TErrorReport::TScope ReportScope;

    std::unique_ptr<TFileInfo> FileInfo;
    std::unique_ptr<TPrivatProfile> PrivatProfile;
    std::unique_ptr<THexFileData> FileData;
    std::unique_ptr<TAusgabe> Ausgabe;
    std::unique_ptr<TUser> User;
    // Holds the memory stream of the latest Start.
    std::unique_ptr<TDecodeRun> DecodeRun;
    // Made on first use; released before the printer it prints on.
    std::unique_ptr<TCompareWindow> CompareWindow;
    TMemoryMapView* MemoryMapView = nullptr;
    TPictureView* PictureView = nullptr;
    TMessageHistory* Messages = nullptr;
    TMessagesDialog* MessagesView = nullptr;
    TValuePanel* ValuePanel = nullptr; // made when first shown
    TFollowedFile* Followed = nullptr;
    // The listing being made is of a followed file whose section has no end.
    bool ListingUnended = false;
    TChecksumSpec ChecksumSpec = TChecksumSpec::Crc32();
    TScreenFit ScreenFit{*this};
    TChecksumNote ChecksumNote;
    // Why the latest image is incomplete; empty when it is not.
    QString ImageNote;
    bool SaveWindows1252 = false;
    int NoteTime = 10000;
    // Lists what the memo shows anew (the latest Start or go-to), for a changed view option.
    std::function<void()> LastListing;
    TChangesSinceLoad* Changes = nullptr;
    // The image's reports during the latest load.
    int ImageReports = 0;
};
