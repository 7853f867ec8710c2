/*
 * Collects and checks what an export needs, and maps file names to formats. The constructor fills
 * the range field from the listed ranges; accept() parses the fields back, using Take for each
 * part, and closes the dialog only when all of them are valid. Ranges() and Options() then give
 * the results. Formats(), Filters() and Suffixes() are parallel lists tied together by index,
 * which FormatOf relies on.
 */
#include "ExportDialog.h"

#include "AreaArgument.h"
#include "RangeArgument.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

TExportDialog::TExportDialog(const std::vector<TAddressRange>& listed, QWidget* parent)
    : QDialog(parent), RangeEdit(new QLineEdit(RangeText(listed), this)), FillEdit(new QLineEdit(this)),
      RecordSize(new QComboBox(this)), Problem(new QLabel(this)) {
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(tr("Exportieren"));
    RangeEdit->setObjectName(QStringLiteral("ExportRanges"));
    FillEdit->setObjectName(QStringLiteral("ExportFill"));
    RecordSize->setObjectName(QStringLiteral("ExportRecordSize"));
    Problem->setObjectName(QStringLiteral("ExportProblem"));
    Problem->setWordWrap(true);
    RangeEdit->setPlaceholderText(QStringLiteral("20000-201FF 3FF00+100"));
    RangeEdit->setMinimumWidth(
        RangeEdit->fontMetrics().horizontalAdvance(QStringLiteral("020000-0201FF 03FF00-03FFFF")) + 16);
    FillEdit->setPlaceholderText(tr("leer: nur geschriebene Bytes"));
    FillEdit->setMaxLength(4);
    // Options() goes by the index, not the text: the second entry means 32 and anything else 16,
    // so the order here matters.
    RecordSize->addItems({QStringLiteral("16"), QStringLiteral("32")});

    auto* form = new QFormLayout;
    form->addRow(tr("&Bereiche:"), RangeEdit);
    form->addRow(tr("&Füllbyte (hex):"), FillEdit);
    form->addRow(tr("Bytes je &Record:"), RecordSize);
    auto* note = new QLabel(tr("Binärdatei und C-Array füllen Lücken mit FF, wenn kein Füllbyte "
                               "angegeben ist.\nDas Format folgt aus dem Dateityp beim Speichern."),
                            this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Connected to the override below, so OK leaves the dialog open while an entry is wrong.
    connect(buttons, &QDialogButtonBox::accepted, this, &TExportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TExportDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(Problem);
    layout->addWidget(buttons);
}

QString TExportDialog::RangeText(const std::vector<TAddressRange>& ranges) {
    QStringList parts;
    for (const TAddressRange& r : ranges)
        parts.append(QString::fromStdString(r.Text()));
    return parts.join(QChar(u' '));
}

// A format added here needs an entry at the same index in Filters() and Suffixes().
const std::vector<TExportFormat>& TExportDialog::Formats() {
    static const std::vector<TExportFormat> formats{TExportFormat::IntelHex, TExportFormat::SRecord,
                                                    TExportFormat::Binary, TExportFormat::CArray};
    return formats;
}

QStringList TExportDialog::Filters() {
    // FormatOf takes these texts apart: the patterns must stand in the last parentheses, in lower
    // case, separated by single spaces, with nothing after the closing one.
    return {QStringLiteral("Intel HEX (*.hex *.ihex)"),
            QStringLiteral("S-Records (*.s28 *.s19 *.srec *.mot)"), tr("Binärdatei (*.bin)"),
            QStringLiteral("C-Array (*.c)")};
}

QStringList TExportDialog::Suffixes() {
    return {QStringLiteral("hex"), QStringLiteral("s28"), QStringLiteral("bin"), QStringLiteral("c")};
}

// The extension wins over the filter and its case does not matter: "out/X.S19" becomes "*.s19",
// which is found in the second filter, so the result is SRecord even if the binary filter was
// chosen.
TExportFormat TExportDialog::FormatOf(const QString& path, qsizetype chosenFilter) {
    const QString name = path.section(QChar(u'/'), -1);
    const qsizetype dot = name.lastIndexOf(QChar(u'.'));
    const QStringList filters = Filters();
    // A name without a dot gives -1 and one like ".hex" gives 0; neither has an extension to go
    // by, so the chosen filter decides.
    if (dot > 0) {
        const QString pattern = QStringLiteral("*") + name.mid(dot).toLower();
        for (qsizetype index = 0; index < filters.size(); ++index) {
            // Keeps what follows the last "(" and drops the ")": "*.hex *.ihex".
            const QString inner = filters.at(index).section(QChar(u'('), -1).chopped(1);
            if (inner.split(QChar(u' ')).contains(pattern))
                return Formats().at(std::size_t(index));
        }
    }
    // The clamp also covers the -1 of a filter that was not found, which ends up as the first
    // format, Intel HEX.
    return Formats().at(std::size_t(std::clamp<qsizetype>(chosenFilter, 0, filters.size() - 1)));
}

TExportOptions TExportDialog::Options(TExportFormat format) const {
    TExportOptions options;
    options.Format = format;
    options.Fill = Fill;
    options.RecordBytes = RecordSize->currentIndex() == 1 ? 32 : 16;
    return options;
}

// Ranges are gathered in a local list and stored together with the fill byte only at the end, so a
// refused entry leaves the earlier results as they were.
void TExportDialog::accept() {
    std::vector<TAddressRange> ranges;
    // Blanks, commas and semicolons separate parts, also in runs: "20000-201FF, 15" gives two. A
    // range therefore cannot have blanks around its "-" or "+".
    const QStringList parts =
        RangeEdit->text().split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // The first part with a problem ends the check, and the message quotes it as typed.
        const QString problem = Take(part.toStdString(), ranges);
        if (!problem.isEmpty()) {
            Problem->setText(tr("Bereich \"%1\": %2").arg(part, problem));
            return;
        }
    }
    if (ranges.empty()) {
        Problem->setText(tr("Bitte mindestens einen Bereich angeben, etwa 20000-201FF."));
        return;
    }
    const QString fill = FillEdit->text().trimmed();
    std::uint8_t value = 0;
    if (!fill.isEmpty() && !TImageExport::ParseFill(fill.toStdString(), value)) {
        Problem->setText(tr("Das Füllbyte ist ein Byte in hex, 00 bis FF."));
        return;
    }
    // No value differs from 00 here: an empty field leaves the choice for unwritten bytes to the
    // format.
    Fill = fill.isEmpty() ? std::nullopt : std::optional<std::uint8_t>(value);
    Chosen = std::move(ranges);
    QDialog::accept();
}

// A range, or an area as x19list takes it (a row number, a name of the area table, all); why not, in German.
QString TExportDialog::Take(const std::string& part, std::vector<TAddressRange>& ranges) {
    TDecodeRun::TSelection rows{};
    // The look of a range is tested first, so such text is never tried as an area name. Text that
    // is neither goes on to Check, which supplies the reason.
    if (!TRangeArgument::LooksLikeRange(part) && TAreaArgument::Select(part, rows)) {
        // One area may add several ranges, or none, which is refused.
        const std::vector<TAddressRange> bounds = TAreaArgument::Bounds(rows);
        if (bounds.empty())
            return tr("dieser Bereich hat keine Adressen");
        ranges.insert(ranges.end(), bounds.begin(), bounds.end());
        return {};
    }
    TAddressRange range;
    switch (TRangeArgument::Check(part, range)) {
    case TRangeArgument::TProblem::None:
        ranges.push_back(range);
        return {};
    case TRangeArgument::TProblem::NotARange:
        // Leads to the general message at the end, which lists the accepted forms.
        break;
    case TRangeArgument::TProblem::ZeroLength:
        return tr("die Länge ist 0");
    case TRangeArgument::TProblem::Reversed:
        return tr("das Ende liegt vor dem Anfang");
    case TRangeArgument::TProblem::PastEnd:
        return tr("reicht über %1 hinaus, das Ende des Abbilds")
            .arg(QString::number(TRangeArgument::WindowLast, 16).toUpper());
    }
    return tr("weder START-END noch START+LÄNGE in Hex-Ziffern noch ein Bereich wie UserTexte oder 15");
}
