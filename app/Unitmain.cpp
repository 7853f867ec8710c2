#include "Unitmain.h"

#include "Ausgabe.h"
#include "CodePage.h"
#include "CompareWindow.h"
#include "Dateiname.h"
#include "E_ErrorStr.h"
#include "FileInfo.h"
#include "HexFileData.h"
#include "ListingPrinter.h"
#include "MainMenu.h"
#include "Privatprofile.h"
#include "User.h"
#include "ui_Unitmain.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>

#include <algorithm>
#include <exception>

namespace {

constexpr const char* ProfileSection = "Mem";
constexpr const char* ProfileKey = "EditX19";

QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Paths go to the file system in its own encoding, not in the profile's.
std::string FileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromFileSystem(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Push buttons have a minimum width of their own in most styles; their caption
// only needs to fit inside.
bool CaptionFits(const QAbstractButton& button) {
    if (qobject_cast<const QPushButton*>(&button) != nullptr)
        return button.fontMetrics().horizontalAdvance(button.text()) + 8 <= button.width();
    return button.sizeHint().width() <= button.width();
}

bool CaptionsFit(const QWidget& form) {
    const QList<QAbstractButton*> buttons = form.findChildren<QAbstractButton*>();
    return std::all_of(buttons.begin(), buttons.end(),
                       [](const QAbstractButton* b) { return CaptionFits(*b); });
}

// The desktop's font at 11 pixels; where that is too wide for the fixed
// captions, a narrow sans serif of the same height.
void ChooseFormFont(QWidget& form) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    form.setFont(font);
    for (const QString& narrow :
         QStringList{"Nimbus Sans Narrow", "Liberation Sans Narrow", "Arial Narrow"}) {
        font.setFamily(narrow);
        if (CaptionsFit(form) || !QFontInfo(font).family().startsWith(narrow))
            continue;
        form.setFont(font);
    }
}

} // namespace

TFormMain::TFormMain(std::string profileName, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::FormMain>()), Client(new QWidget(this)),
      ProfileName(std::move(profileName)), ReportScope([this](const TErrorReport::TShown& shown) {
          ShowReport(
              {TCodePage::ToUnicode(shown.Caption), TCodePage::ToUnicode(shown.Whole()), shown.Foreground});
      }) {
    ui->setupUi(Client);
    setCentralWidget(Client);
    setAcceptDrops(true);
    Client->installEventFilter(this);
    SetUpControls();
    ConnectHandlers();
    BuildMenu();
    FormCreate();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        resize(minimumSizeHint());
        move(screen->availableGeometry().center() - rect().center());
    }
}

TFormMain::~TFormMain() {
    FormDestroy();
}

void TFormMain::SetUpControls() {
    ChooseFormFont(*Client);
    // Opaque group boxes hide the captions of the panels under them.
    // The frame runs through the middle of the caption, so the first control of a box sits below it.
    for (QWidget* box : {ui->GroupBoxX19, ui->GroupBoxDrucker, ui->GroupBoxAuswahl}) {
        box->setAutoFillBackground(true);
        box->setStyleSheet(
            "QGroupBox { margin-top: 6px; border: 1px solid palette(mid); border-radius: 2px; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
            " left: 7px; padding: 0 2px; background-color: palette(window); }");
    }
    ui->Panel1->lower();
    ui->Panel2->lower();
    QFont memoFont("Courier New");
    memoFont.setStyleHint(QFont::TypeWriter);
    memoFont.setFixedPitch(true);
    memoFont.setPixelSize(11);
    ui->Memo->setFont(memoFont);
    ui->Memo->viewport()->installEventFilter(this);
    ui->EditX19->installEventFilter(this);

    OpenDialogX19 = std::make_unique<QFileDialog>(this, QString::fromUtf8("Compiler Output auswählen"));
    OpenDialogX19->setObjectName("OpenDialogX19");
    OpenDialogX19->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialogX19->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialogX19->setFileMode(QFileDialog::AnyFile);
    OpenDialogX19->setNameFilters({"X19-Datei (*.x19)", "alle Dateien (*)"});
    OpenDialogX19->setDefaultSuffix("x19");

    PrinterDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrinterDevice->setDocName(TListingPrinter::JobTitle);
}

template <class THandler> void TFormMain::Guarded(THandler handler) {
    try {
        handler();
    } catch (const E_ErrorStr&) {
        ShowException("Exception E_ErrorStr");
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException("Exception");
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
}

void TFormMain::AddMenuEntry(QMenu& menu, const QString& name, const QString& text, const QKeySequence& keys,
                             void (TFormMain::*handler)()) {
    Menu->Add(menu, name, text, keys, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
}

// Every entry of the menu bar, in the order shown.
void TFormMain::BuildMenu() {
    Menu = std::make_unique<TMainMenu>(*menuBar());
    QMenu& datei = Menu->Datei();
    AddMenuEntry(datei, QStringLiteral("ActionOeffnen"), QStringLiteral("Ö&ffnen…"),
                 QKeySequence(Qt::CTRL | Qt::Key_O), &TFormMain::ButtonX19Click);
    datei.addSeparator();
    AddMenuEntry(datei, QStringLiteral("ActionDrucken"), QStringLiteral("&Drucken"),
                 QKeySequence(Qt::CTRL | Qt::Key_P), &TFormMain::ButtonDruckenClick);
    AddMenuEntry(datei, QStringLiteral("ActionDruckerSetup"), QStringLiteral("Drucker ein&richten…"), {},
                 &TFormMain::DruckerSetup);
    datei.addSeparator();
    AddMenuEntry(datei, QStringLiteral("ActionBeenden"), QStringLiteral("&Beenden"),
                 QKeySequence(Qt::CTRL | Qt::Key_Q), &TFormMain::Beenden);

    AddMenuEntry(Menu->Ansicht(), QStringLiteral("ActionVergleichen"),
                 QStringLiteral("Dateien &vergleichen…"), QKeySequence(Qt::CTRL | Qt::Key_D),
                 &TFormMain::ShowCompareWindow);

    QMenu& hilfe = Menu->Hilfe();
    AddMenuEntry(hilfe, QStringLiteral("ActionUeber"), QStringLiteral("Ü&ber Disassembler…"), {},
                 &TFormMain::ShowAbout);
    Menu->Add(hilfe, QStringLiteral("ActionUeberQt"), QStringLiteral("Über &Qt…"), {},
              [] { QApplication::aboutQt(); });
}

void TFormMain::ShowCompareWindow() {
    if (!CompareWindow)
        CompareWindow = std::make_unique<TCompareWindow>(*PrinterDevice, this);
    CompareWindow->SetOldPath(ui->EditX19->text());
    CompareWindow->SetDump(ui->CheckBoxDump->isChecked());
    CompareWindow->show();
    CompareWindow->raise();
    CompareWindow->activateWindow();
}

void TFormMain::ShowAbout() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Über Disassembler"),
                    QStringLiteral("<p><b>KD358vano Disassembler</b></p><p>Version %1</p>"
                                   "<p>Listet das User-Software-Speicherabbild des KD358 aus seiner "
                                   "Compiler-Ausgabedatei (.x19).</p>")
                        .arg(TCodePage::ToUnicode(FileInfo->GetItem(3)).toHtmlEscaped()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("AboutBox"));
    if (!QApplication::windowIcon().isNull())
        box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    RunDialog(box);
}

void TFormMain::FormCreate() {
    FileInfo = std::make_unique<TFileInfo>("0");
    setWindowTitle(TCodePage::ToUnicode("KD358vano Disassembler (" + FileInfo->GetItem(3) + ")"));
    ui->Memo->clear();
    Ausgabe = std::make_unique<TAusgabe>(&Lines);
    User = std::make_unique<TUser>(Ausgabe.get());
    PrivatProfile = std::make_unique<TPrivatProfile>(ProfileName, ProfileSection);
    ui->EditX19->setText(TCodePage::ToUnicode(PrivatProfile->ReadString(ProfileKey, "")));
    FileData = std::make_unique<THexFileData>(0, 0x7FFFF, 0);
    DecodeRun = std::make_unique<TDecodeRun>(*FileData, *User, Lines);
}

void TFormMain::FormDestroy() {
    if (PrivatProfile) {
        try {
            PrivatProfile->WriteString(ProfileKey, TCodePage::FromUnicode(ui->EditX19->text()));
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
    SelectFile(*OpenDialogX19, *ui->EditX19);
}

void TFormMain::SelectFile(QFileDialog& dialog, QLineEdit& edit) {
    const TDateiName name(FileSystemPath(edit.text()));
    dialog.setDirectory(FromFileSystem(name.GetDir()));
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    dialog.selectFile(FromFileSystem(name.GetFileName()));
    if (RunDialog(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        edit.setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

TDecodeRun::TSelection TFormMain::SelectedRows() const {
    const QList<QRadioButton*> buttons = {
        ui->RadioButtonGeraeteParameter, ui->RadioButtonAdressTabelle,
        ui->RadioButtonObjektTabelle,    ui->RadioButtonVerbindungsTabellen,
        ui->RadioButtonZeilenParameter,  ui->RadioButtonSeitenParameter,
        ui->RadioButtonTastenParameter,  ui->RadioButtonGrenzwertParameter,
        ui->RadioButtonAlarmParameter,   ui->RadioButtonZeitglieder,
        ui->RadioButtonVerknuepfungen,   ui->RadioButtonMultiplexer,
        ui->RadioButtonTexteFormat,      ui->RadioButtonTexteAllg,
        ui->RadioButtonTexte41,          ui->RadioButtonCharTab,
        ui->RadioButtonTexte5,           ui->RadioButtonBitmaps1,
        ui->RadioButtonBitmaps2,         ui->RadioButtonSystemfunktionen,
        ui->RadioButtonUserData,
    };
    TDecodeRun::TSelection rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = buttons[qsizetype(i)]->isChecked();
    return rows;
}

void TFormMain::ButtonStartClick() {
    const TDecodeRun::TSelection rows = SelectedRows();
    const bool dump = ui->CheckBoxDump->isChecked();
    const std::string path = FileSystemPath(ui->EditX19->text());
    try {
        DecodeRun->Run(path, rows, dump);
    } catch (...) {
        ShowListing();
        throw;
    }
    ShowListing();
}

void TFormMain::ShowListing() {
    ui->Memo->setPlainText(TCodePage::ListingText(Lines.Lines()));
}

void TFormMain::Beenden() {
    close();
}

void TFormMain::DruckerSetup() {
    QPrintDialog dialog(PrinterDevice.get(), this);
    RunDialog(dialog);
}

void TFormMain::ButtonDruckenClick() {
    TListingPrinter printer(*PrinterDevice);
    if (!printer.Print(MemoLines()))
        ShowReport({"Disassembler",
                    QString::fromUtf8("Kein Drucker verfügbar. Bitte unter \"Setup\" einen Drucker "
                                      "oder eine Ausgabedatei wählen."),
                    true});
}

QStringList TFormMain::MemoLines() const {
    QStringList lines;
    const QTextDocument* document = ui->Memo->document();
    if (document->isEmpty())
        return lines;
    lines.reserve(document->blockCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

void TFormMain::SetInputPath(const QString& path) {
    ui->EditX19->setText(path);
}

void TFormMain::ShowReport(const TMessageBox::TMessage& message) {
    TMessageBox::ShowError(this, message);
}

void TFormMain::ShowException(const QString& text) {
    ShowReport({"Disassembler", text, false});
}

int TFormMain::RunDialog(QDialog& dialog) {
    return DialogRunner ? DialogRunner(dialog) : dialog.exec();
}

void TFormMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFormMain::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    SetInputPath(file);
    event->acceptProposedAction();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!DroppedFile(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!DroppedFile(drop->mimeData()).isEmpty()) {
            dropEvent(drop);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
