/*
 * Shows a range of bytes as a pixel picture and lets the user try out how those bytes are packed.
 * Every change of parameters, by control, preset, typed text or width key, becomes a parsed
 * TPictureSpec that goes through Apply, which stores it, brings the controls in line and calls
 * Rebuild. Moving the first byte or loading anew leaves the parameters alone and goes to Rebuild
 * directly. Whole holds the bytes of the full range and Offset the start within it; Rebuild cuts
 * the part from there, draws it into Shown and hands that to the canvas.
 */
#include "PictureView.h"

#include "Dateiname.h"
#include "HexFileData.h"
#include "InputPath.h"
#include "NameIconProvider.h"
#include "PictureCanvas.h"
#include "PictureChanges.h"
#include "PicturePng.h"
#include "WholeFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Pads with zeros and sets the digits in capitals: 0x209FF with 6 digits gives "0209FF".
QString Hex(std::uint32_t value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 16, QChar(u'0')).toUpper();
}

// Always eight digits, so that the bits can be counted off: 5 gives "00000101".
QString Binary(std::uint8_t value) {
    return QStringLiteral("%1").arg(value, 8, 2, QChar(u'0'));
}

QString RangeText(TAddressRange range) {
    return QString::fromStdString(range.Text());
}

// A spin box of 0 to max where 0 is shown as the word for "as the rest gives".
QSpinBox* Spin(QWidget* parent, const char* name, int min, int max, const QString& zeroText) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(min, max);
    // Qt shows this text in place of the minimum, so it stands for 0 only where min is 0.
    if (!zeroText.isEmpty())
        spin->setSpecialValueText(zeroText);
    spin->setAccelerated(true);
    return spin;
}

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent, which still owns and deletes
// it.
TPictureView::TPictureView(THooks hooks, QWidget* parent)
    : QWidget(parent, Qt::Window), Hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("PictureView"));
    setAccessibleName(tr("Als Bild"));
    BuildBar();
    // The actions are in no menu; addAction on the widget is what makes their shortcuts work in
    // this window. Zooming goes through the canvas, whose ZoomChanged brings ZoomSpin along.
    const auto zoomAction = [this](const QString& name, const QList<QKeySequence>& keys, int by) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this,
                [this, by] { PictureCanvas->SetZoom(PictureCanvas->Zoom() + by); });
        addAction(action);
    };
    zoomAction(QStringLiteral("ActionZoomIn"),
               {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1);
    zoomAction(QStringLiteral("ActionZoomOut"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1);
    resize(900, 700);
}

TPictureView::~TPictureView() = default;

void TPictureView::BuildBar() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildParameterRow());
    layout->addWidget(BuildTextRow());
    // Has to exist before BuildFootRow, which reads its zoom and connects to it.
    PictureCanvas = new TPictureCanvas(this);
    PictureCanvas->setObjectName(QStringLiteral("PictureCanvas"));
    // The keys that move the picture act through the canvas only, so the arrow keys keep their
    // usual meaning in the spin boxes and text fields.
    PictureCanvas->SetKeyHandler([this](QKeyEvent& event) { return TakeKey(event); });
    connect(PictureCanvas, &TPictureCanvas::Hovered, this, &TPictureView::Hover);
    connect(PictureCanvas, &TPictureCanvas::Clicked, this, [this](unsigned x, unsigned y) {
        const TPixelOrigin pixel = Shown.At(x, y);
        // A pixel with no byte behind it has no address to send, so a click on it does nothing.
        if (Drawn && pixel.Drawn)
            emit ByteChosen(pixel.Address);
    });
    layout->addWidget(PictureCanvas, 1);
    layout->addWidget(BuildFootRow());
    setTabOrder(SpecEdit, PictureCanvas);
}

QWidget* TPictureView::BuildParameterRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    // Index 0 stands for parameters that match no preset. ShowSpec and the handler of PresetBox
    // both count on the presets starting at 1.
    QStringList presets{tr("(eigene)")};
    for (const TPictureSpec::TPreset& preset : TPictureSpec::Presets())
        presets << QString::fromLatin1(preset.Name.data(), qsizetype(preset.Name.size()));
    PresetBox = Combo(row, "PresetBox", presets);
    BppBox = Combo(row, "BppBox",
                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8")});
    // ShowSpec selects in this box and in LayoutBox by index, 0 or 1, while ControlsChanged puts
    // the item's text into the parameters. Order and wording both matter.
    BitsBox = Combo(row, "BitsBox", {QStringLiteral("msb"), QStringLiteral("lsb")});
    LayoutBox = Combo(row, "LayoutBox", {QStringLiteral("rows"), QStringLiteral("pages")});
    WidthSpin = Spin(row, "WidthSpin", 1, int(TPictureSpec::MaxWidth), {});
    // 0 reads "auto"; ControlsChanged then leaves the parameter out of the text.
    StrideSpin = Spin(row, "StrideSpin", 0, int(TPictureSpec::MaxBytes), tr("auto"));
    StrideSpin->setSuffix(tr(" Bytes"));
    GlyphEdit = new QLineEdit(row);
    GlyphEdit->setObjectName(QStringLiteral("GlyphEdit"));
    GlyphEdit->setPlaceholderText(tr("BxH"));
    GlyphStrideSpin = Spin(row, "GlyphStrideSpin", 0, int(TPictureSpec::MaxBytes), tr("auto"));
    GlyphStrideSpin->setSuffix(tr(" Bytes"));
    SkipSpin = Spin(row, "SkipSpin", 0, int(TPictureSpec::MaxBytes), {});
    SkipSpin->setSuffix(tr(" Bytes"));
    InvertBox = new QCheckBox(tr("&Invertiert"), row);
    InvertBox->setObjectName(QStringLiteral("InvertBox"));
    struct TField {
        QString Label;
        QWidget* Control;
    };
    // The order here is the order on the screen, and also that of the Tab key as far as the
    // controls were created in it.
    const TField fields[] = {
        {tr("&Vorlage:"), PresetBox},      {tr("Bits je &Pixel:"), BppBox},
        {tr("&Bitfolge:"), BitsBox},       {tr("&Anordnung:"), LayoutBox},
        {tr("Br&eite:"), WidthSpin},       {tr("Zeilenabs&tand:"), StrideSpin},
        {tr("Zeic&hengröße:"), GlyphEdit}, {tr("Zeichenabstan&d:"), GlyphStrideSpin},
        {tr("Über&springen:"), SkipSpin},
    };
    // Four a row, each label above its control: the bar fits a screen of 800 pixels, also in Windows' fonts.
    constexpr int perRow = 4;
    int column = 0;
    for (const TField& field : fields) {
        auto* label = new QLabel(field.Label, row);
        label->setBuddy(field.Control);
        // Screen readers get the label without its shortcut mark and colon: "Br&eite:" becomes
        // "Breite".
        field.Control->setAccessibleName(QString(field.Label).remove(QChar(u'&')).remove(QChar(u':')));
        // Narrower than its widest value where the screen is small (a spin box of 16 M bytes is wide).
        field.Control->setMinimumWidth(
            field.Control->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 32);
        // Each row of fields takes two grid rows, labels above controls. The sixth field (column
        // 5) has its label in grid row 2, column 1, and its control in row 3 below it.
        grid->addWidget(label, column / perRow * 2, column % perRow);
        grid->addWidget(field.Control, column / perRow * 2 + 1, column % perRow);
        ++column;
    }
    // The check box carries its own text and needs no label. After nine fields column is 9, which
    // puts it in grid row 5, column 1, level with the last spin box.
    grid->addWidget(InvertBox, column / perRow * 2 + 1, column % perRow);
    grid->setColumnStretch(perRow, 1); // a wider window widens none of the fields

    InvertBox->setAccessibleName(tr("Invertiert"));
    // activated comes only from a choice by the user, not from setCurrentIndex, so ShowSpec can
    // select a preset without applying it again.
    connect(PresetBox, &QComboBox::activated, this, [this](int index) {
        if (index <= 0)
            return;
        SetSpecText(PresetBox->itemText(index));
    });
    for (QComboBox* box : {BppBox, BitsBox, LayoutBox})
        connect(box, &QComboBox::activated, this, &TPictureView::ControlsChanged);
    // valueChanged, like toggled below, also comes when the program sets a value. That is why
    // ShowSpec sets Updating while it fills the bar.
    for (QSpinBox* spin : {WidthSpin, StrideSpin, GlyphStrideSpin, SkipSpin})
        connect(spin, &QSpinBox::valueChanged, this, &TPictureView::ControlsChanged);
    // Waits for Enter or the loss of focus, so that a half-typed size such as "8x" is not parsed
    // at each key.
    connect(GlyphEdit, &QLineEdit::editingFinished, this, &TPictureView::ControlsChanged);
    connect(InvertBox, &QCheckBox::toggled, this, &TPictureView::ControlsChanged);
    return row;
}

QWidget* TPictureView::BuildTextRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Para&meter (x19list --picture=):"), row);
    SpecEdit = new QLineEdit(row);
    SpecEdit->setObjectName(QStringLiteral("SpecEdit"));
    SpecEdit->setAccessibleName(tr("Parameter als Text"));
    label->setBuddy(SpecEdit);
    auto* copy = new QPushButton(tr("&Kopieren"), row);
    copy->setObjectName(QStringLiteral("CopyButton"));
    // Copies what stands in the field, even if it was typed and not yet applied.
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(SpecEdit->text()); });
    // Typed text takes effect only with Enter. If it is refused it stays in the field to be
    // corrected, since SetSpecText then does not call ShowSpec.
    connect(SpecEdit, &QLineEdit::returnPressed, this, [this] { SetSpecText(SpecEdit->text()); });
    layout->addWidget(label);
    layout->addWidget(SpecEdit, 1);
    layout->addWidget(copy);
    return row;
}

QWidget* TPictureView::BuildFootRow() {
    auto* row = new QWidget(this);
    auto* layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    FirstLabel = new QLabel(row);
    FirstLabel->setObjectName(QStringLiteral("FirstLabel"));
    FirstLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The long texts below the picture take the width there is, and never widen the window.
    FirstLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    HoverLabel = new QLabel(row);
    HoverLabel->setObjectName(QStringLiteral("HoverLabel"));
    HoverLabel->setAccessibleName(tr("Pixel unter dem Zeiger"));
    HoverLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    NoteLabel = new QLabel(row);
    NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
    NoteLabel->setWordWrap(true);
    NoteLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* zoomLabel = new QLabel(tr("&Zoom:"), row);
    ZoomSpin = Spin(row, "ZoomSpin", TPictureCanvas::MinZoom, TPictureCanvas::MaxZoom, {});
    ZoomSpin->setSuffix(QStringLiteral("×"));
    ZoomSpin->setAccessibleName(tr("Zoom"));
    // Set before the connections below, so this first value is not sent back to the canvas.
    ZoomSpin->setValue(PictureCanvas->Zoom());
    zoomLabel->setBuddy(ZoomSpin);
    connect(ZoomSpin, &QSpinBox::valueChanged, PictureCanvas, &TPictureCanvas::SetZoom);
    // The two are connected both ways. This comes to rest because a spin box emits no valueChanged
    // when it is set to the value it has.
    connect(PictureCanvas, &TPictureCanvas::ZoomChanged, ZoomSpin, &QSpinBox::setValue);
    GridBox = new QCheckBox(tr("&Raster"), row);
    GridBox->setObjectName(QStringLiteral("GridBox"));
    // The connection comes later, so the canvas is not told of this; its own starting state has to
    // match the checked box.
    GridBox->setChecked(true);
    connect(GridBox, &QCheckBox::toggled, PictureCanvas, &TPictureCanvas::SetGrid);
    auto* save = new QPushButton(tr("Als PN&G speichern…"), row);
    save->setObjectName(QStringLiteral("SavePngButton"));
    connect(save, &QPushButton::clicked, this, &TPictureView::SavePngDialog);
    layout->addWidget(FirstLabel, 0, 0);
    layout->addWidget(zoomLabel, 0, 1);
    layout->addWidget(ZoomSpin, 0, 2);
    layout->addWidget(GridBox, 0, 3);
    layout->addWidget(save, 0, 4);
    layout->addWidget(HoverLabel, 1, 0, 1, 5);
    layout->addWidget(NoteLabel, 2, 0, 1, 5);
    // Spare width goes to the first label, which keeps the zoom, grid and save controls together
    // at the right.
    layout->setColumnStretch(0, 1);
    return row;
}

// Starts afresh with an area: the offset and the outlines belong to the one before and are
// dropped. Parameters come from the profile under the area's name, or are the defaults if there
// are none.
void TPictureView::Show(const THexFileData& image, const std::string& path, const std::string& name,
                        TAddressRange range) {
    Name = name;
    Path = path;
    Whole = TPicturePart::FromImage(image, name, range);
    Offset = 0;
    Changed.clear();
    setWindowTitle(tr("Als Bild: %1 (%2)").arg(QString::fromLatin1(name.c_str()), RangeText(range)));
    TPictureSpec spec;
    std::string reason;
    const std::string kept = Hooks.ReadSpec ? Hooks.ReadSpec(name) : std::string();
    // A kept text that does not parse counts as none. The spec is assigned anew, so nothing a
    // failed Parse may have set remains.
    if (kept.empty() || !TPictureSpec::Parse(kept, spec, reason))
        spec = TPictureSpec();
    // Not stored: merely opening an area writes nothing to the profile.
    Apply(spec, false);
}

// Keeps the parameters and the offset, so the user sees the same place in the new bytes.
void TPictureView::SetImage(const THexFileData& image, const std::string& path) {
    // Before the first Show there is no range to read again, and an image without data leaves the
    // present picture standing. The size less one below also needs at least one byte.
    if (Whole.Bytes.empty() || !image.HasData())
        return;
    // The last address is inclusive: 2048 bytes from 0x20200 end at 0x209FF.
    TPicturePart now = TPicturePart::FromImage(
        image, Name, {Whole.First, Whole.First + std::uint32_t(Whole.Bytes.size()) - 1});
    if (path != Path) {
        // Outlines compare two loads of one file; against another file they would say nothing.
        Changed.clear();
    } else if (std::vector<std::uint32_t> changed = TPictureChanges::Changed(Whole, now); !changed.empty()) {
        Changed = std::move(changed);
    }
    Path = path;
    // Only now, because the comparison above needs the bytes of the load before.
    Whole = std::move(now);
    Rebuild();
}

// Parses into a local spec, so refused text changes neither the picture nor the parameters in use
// nor the profile, only the note. Accepted text is stored, and the field then shows it as Text()
// writes it.
bool TPictureView::SetSpecText(const QString& text) {
    TPictureSpec spec;
    std::string reason;
    if (!TPictureSpec::Parse(text.toLatin1().toStdString(), spec, reason)) {
        NoteLabel->setText(tr("Die Parameter gelten nicht: %1").arg(QString::fromLatin1(reason.c_str())));
        return false;
    }
    Apply(spec, true);
    return true;
}

// The parameters of the bar as a text; scale and columns, which the bar does not show, stay.
void TPictureView::ControlsChanged() {
    // Without this, the first value ShowSpec sets would come back here and be read together with
    // controls that still show the old parameters.
    if (Updating)
        return;
    // Goes through text so that the bar is checked by the same parser as typed input. A plain
    // picture may give "bpp=1,bits=msb,layout=rows,width=128,stride=20,invert".
    QStringList items{QStringLiteral("bpp=") + BppBox->currentText(),
                      QStringLiteral("bits=") + BitsBox->currentText(),
                      QStringLiteral("layout=") + LayoutBox->currentText()};
    const QString glyph = GlyphEdit->text().trimmed();
    if (glyph.isEmpty()) {
        items << QStringLiteral("width=%1").arg(WidthSpin->value());
    } else {
        // With glyphs the width is left out and the column count is carried over from the
        // parameters in use. Glyph stride and skip are written only in this case.
        items << QStringLiteral("glyph=") + glyph << QStringLiteral("columns=%1").arg(CurrentSpec.Columns);
        if (GlyphStrideSpin->value() != 0)
            items << QStringLiteral("glyph-stride=%1").arg(GlyphStrideSpin->value());
        if (SkipSpin->value() != 0)
            items << QStringLiteral("skip=%1").arg(SkipSpin->value());
    }
    if (StrideSpin->value() != 0)
        items << QStringLiteral("stride=%1").arg(StrideSpin->value());
    if (InvertBox->isChecked())
        items << QStringLiteral("invert");
    if (CurrentSpec.Scale != 1)
        items << QStringLiteral("scale=%1").arg(CurrentSpec.Scale);
    // If the values are refused, the controls go back to the last valid parameters. ShowSpec
    // leaves the note alone, so the reason stays visible.
    if (!SetSpecText(items.join(QChar(u','))))
        ShowSpec();
}

// CurrentSpec is set first because ShowSpec and Rebuild both read it. Only a change by the user is
// stored; Show passes false.
void TPictureView::Apply(const TPictureSpec& spec, bool store) {
    CurrentSpec = spec;
    if (store && Hooks.WriteSpec)
        Hooks.WriteSpec(Name, spec.Text());
    // Before Rebuild, which may put a note of its own here.
    NoteLabel->clear();
    ShowSpec();
    Rebuild();
}

// The bar and the text show the parameters in use.
void TPictureView::ShowSpec() {
    // Holds off ControlsChanged until the whole bar agrees with CurrentSpec.
    Updating = true;
    const TPictureSpec& spec = CurrentSpec;
    const QString text = QString::fromLatin1(spec.Text().c_str());
    SpecEdit->setText(text);
    // Index 0 unless a preset matches. Presets are compared by the text of their parsed form, so a
    // preset's name is recognised even when the user spelled out the same parameters.
    PresetBox->setCurrentIndex(0);
    for (int i = 1; i < PresetBox->count(); ++i) {
        TPictureSpec preset;
        std::string reason;
        if (TPictureSpec::Parse(PresetBox->itemText(i).toStdString(), preset, reason) &&
            preset.Text() == spec.Text())
            PresetBox->setCurrentIndex(i);
    }
    BppBox->setCurrentText(QString::number(spec.Bpp));
    BitsBox->setCurrentIndex(spec.Lsb ? 1 : 0);
    LayoutBox->setCurrentIndex(spec.Layout == TPictureSpec::TLayout::Pages ? 1 : 0);
    WidthSpin->setValue(int(spec.Width));
    // What does not apply to the present kind of picture is disabled: the width with glyphs, glyph
    // stride and skip without them.
    WidthSpin->setEnabled(!spec.Glyphs());
    StrideSpin->setValue(int(spec.Stride));
    GlyphEdit->setText(spec.Glyphs() ? QStringLiteral("%1x%2").arg(spec.GlyphWidth).arg(spec.GlyphHeight)
                                     : QString());
    GlyphStrideSpin->setValue(int(spec.GlyphStride));
    GlyphStrideSpin->setEnabled(spec.Glyphs());
    SkipSpin->setValue(int(spec.Skip));
    SkipSpin->setEnabled(spec.Glyphs());
    InvertBox->setChecked(spec.Invert);
    Updating = false;
}

// Runs from the moved first byte to the end of the full range: with 0x20200 to 0x209FF and an
// offset of 0x10 it is 0x20210 to 0x209FF. It needs a range with at least one byte.
TAddressRange TPictureView::DrawnRange() const {
    return {Whole.First + Offset, Whole.First + std::uint32_t(Whole.Bytes.size()) - 1};
}

// Draws anew from Whole, Offset and CurrentSpec, and has to follow a change to any of them.
void TPictureView::Rebuild() {
    if (Whole.Bytes.empty())
        return;
    TPicturePart part;
    part.Name = Name;
    part.First = Whole.First + Offset;
    // Bytes and Written run in parallel, one entry per byte, so both are cut at the same offset.
    part.Bytes.assign(Whole.Bytes.begin() + Offset, Whole.Bytes.end());
    part.Written.assign(Whole.Written.begin() + Offset, Whole.Written.end());
    std::string reason;
    Drawn = TPicture::Make(CurrentSpec, {std::move(part)}, Shown, reason);
    if (!Drawn)
        NoteLabel->setText(tr("Kein Bild: %1").arg(QString::fromLatin1(reason.c_str())));
    // The canvas gets the address of a member that the next Rebuild fills again, or null if
    // nothing could be drawn.
    PictureCanvas->SetPicture(Drawn ? &Shown : nullptr);
    PictureCanvas->SetChanged(Changed);
    // The area's name is right only while the picture starts at the area's first byte; after a
    // move the range is given instead.
    const QString drawn = Offset == 0 ? QString::fromLatin1(Name.c_str()) : RangeText(DrawnRange());
    FirstLabel->setText(tr("Erstes Byte %1, %2 × %3 Pixel; x19list: %4")
                            .arg(Hex(FirstByte(), 6))
                            .arg(Drawn ? Shown.Width() : 0)
                            .arg(Drawn ? Shown.Height() : 0)
                            .arg(drawn));
    if (!Changed.empty())
        NoteLabel->setText(
            tr("Seit dem letzten Laden geändert: %n Byte(s), rot umrandet.", nullptr, int(Changed.size())));
}

// One row of glyphs, or one line step without them: 16 columns of 8 bytes are 128. Both factors
// are widened first, so the product is not cut to 32 bits.
std::int64_t TPictureView::RowBytes() const {
    const TPictureSpec& spec = CurrentSpec;
    if (spec.Glyphs())
        return std::int64_t(spec.Columns) * std::int64_t(spec.GlyphStep());
    return spec.LineStride();
}

// Counts how many whole steps of RowBytes fit in the visible height. At 600 pixels and zoom 4
// there are 150 picture rows; glyphs 8 high take 9 each, which gives 16 steps.
std::int64_t TPictureView::ScreenBytes() const {
    const TPictureSpec& spec = CurrentSpec;
    const std::int64_t rows = std::max(1, PictureCanvas->viewport()->height() / PictureCanvas->Zoom());
    std::int64_t unit = 1; // picture rows a step of RowBytes covers
    if (spec.Glyphs())
        unit = spec.GlyphHeight + 1;
    else if (spec.Layout == TPictureSpec::TLayout::Pages)
        unit = spec.PixelsPerByte();
    // At least one step, so that Page Up and Page Down still move when a single glyph is taller
    // than the view.
    return std::max<std::int64_t>(1, rows / unit) * RowBytes();
}

// Stops at either end and leaves at least one byte to draw: with 2048 bytes, 16 on from offset
// 2040 gives 2047. Signed 64-bit values let a step back below 0 be clamped instead of wrapping
// round.
void TPictureView::MoveFirstByte(std::int64_t bytes) {
    if (Whole.Bytes.empty())
        return;
    const std::int64_t last = std::int64_t(Whole.Bytes.size()) - 1;
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t(Offset) + bytes, 0, last);
    if (offset == Offset)
        return;
    Offset = std::uint32_t(offset);
    Rebuild();
}

// Without glyphs the picture's width; with them, the glyph's.
void TPictureView::ChangeWidth(int by) {
    TPictureSpec spec = CurrentSpec;
    // A reference into the local copy, so a refused width leaves CurrentSpec as it was.
    unsigned& width = spec.Glyphs() ? spec.GlyphWidth : spec.Width;
    const unsigned max = spec.Glyphs() ? TPictureSpec::MaxGlyphSide : TPictureSpec::MaxWidth;
    const std::int64_t wanted = std::int64_t(width) + by;
    // At the limits the key does nothing and no note appears.
    if (wanted < 1 || wanted > max)
        return;
    width = unsigned(wanted);
    // Through the text, so that the picture's bound is checked as for any other parameter.
    TPictureSpec checked;
    std::string reason;
    if (TPictureSpec::Parse(spec.Text(), checked, reason))
        Apply(checked, true);
}

// Returns whether the key was used. Left and Up do the same, as do Right and Down, because the
// picture moves along the bytes and not across the screen.
bool TPictureView::TakeKey(QKeyEvent& event) {
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    const std::int64_t step = shift ? RowBytes() : 1;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveFirstByte(-step);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveFirstByte(step);
        return true;
    case Qt::Key_PageUp:
        MoveFirstByte(-ScreenBytes());
        return true;
    case Qt::Key_PageDown:
        MoveFirstByte(ScreenBytes());
        return true;
    default:
        break;
    }
    // Compares the typed character, not the key, so keyboards that need AltGr for brackets work
    // too.
    if (event.text() == QStringLiteral("[")) {
        ChangeWidth(-1);
        return true;
    }
    if (event.text() == QStringLiteral("]")) {
        ChangeWidth(1);
        return true;
    }
    return false;
}

// Gives text such as "Adresse 020210, Bit 7, Byte 3C = 00111100b, x 0, y 16", with additions for
// glyphs and unwritten bytes.
QString TPictureView::PixelText(unsigned x, unsigned y) const {
    if (!Drawn)
        return {};
    const TPixelOrigin pixel = Shown.At(x, y);
    const QString where = tr("x %1, y %2").arg(x).arg(y);
    if (!pixel.Drawn)
        return where + tr(": kein Byte");
    // The pixel's address is absolute, so the index counts from Whole.First and not from the moved
    // first byte.
    const std::uint8_t byte = Whole.Bytes[pixel.Address - Whole.First];
    const unsigned bpp = CurrentSpec.Bpp;
    // The highest bit comes first: two bits per pixel at shift 4 give "Bits 5–4".
    const QString bits = bpp == 1 ? tr("Bit %1").arg(pixel.Shift)
                                  : tr("Bits %1–%2").arg(pixel.Shift + bpp - 1).arg(pixel.Shift);
    QString text = tr("Adresse %1, %2, Byte %3 = %4b, %5")
                       .arg(Hex(pixel.Address, 6), bits, Hex(byte, 2), Binary(byte), where);
    if (pixel.Glyph >= 0)
        text += tr(", Zeichen %1").arg(pixel.Glyph);
    if (!pixel.Written)
        text += tr(", ungeschrieben");
    return text;
}

void TPictureView::Hover(bool inside, unsigned x, unsigned y) {
    HoverLabel->setText(inside ? PixelText(x, y) : QString());
}

// Encodes the whole picture in memory before it touches the file, so a failure there leaves an
// existing file as it was. error is set only when the result is false.
bool TPictureView::SavePng(const QString& path, QString& error) const {
    if (!Drawn) {
        error = tr("kein Bild");
        return false;
    }
    const std::string png = TPicturePng::Encode(Shown);
    if (png.empty()) {
        error = tr("zu wenig Speicher für das PNG");
        return false;
    }
    TWholeFile file;
    if (!file.Write(path, QByteArray::fromStdString(png))) {
        error = file.Error();
        return false;
    }
    return true;
}

void TPictureView::SavePngDialog() {
    if (!Drawn)
        return;
    QFileDialog dialog(this, tr("Als PNG speichern"));
    dialog.setObjectName(QStringLiteral("PictureSaveDialog"));
    TNameIconProvider::Use(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("PNG-Bild (*.png)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Suggests the folder of the loaded file.
    const TDateiName input(Path);
    dialog.setDirectory(TInputPath::Shown(input.GetDir()));
    const QString drawn = Offset == 0 ? QString::fromLatin1(Name.c_str()) : RangeText(DrawnRange());
    // completeBaseName drops only the last suffix: "fw.v2.hex" with the area CharTab suggests
    // "fw.v2-CharTab.png".
    dialog.selectFile(QFileInfo(TInputPath::Shown(input.GetFileName())).completeBaseName() + QChar(u'-') +
                      drawn + QStringLiteral(".png"));
    // The hook, if set, runs the dialog in place of exec and has to return a QDialog result.
    const int result = Hooks.RunDialog ? Hooks.RunDialog(dialog) : dialog.exec();
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    QString error;
    if (!SavePng(path, error)) {
        if (Hooks.Report)
            Hooks.Report(tr("Das Bild wurde nicht nach \"%1\" gespeichert: %2").arg(path, error));
        return;
    }
    NoteLabel->setText(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(path)));
}
