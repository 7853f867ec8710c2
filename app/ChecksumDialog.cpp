/*
 * Lets the user pick a checksum preset or type CRC parameters, and turns a checksum into profile
 * text and back. The combo box holds the presets in the order of TChecksumSpec::Presets(),
 * followed by one entry for custom parameters. An index below the last entry is therefore also an
 * index into the presets, which ChoiceChanged and accept rely on. The chosen checksum changes only
 * when accept succeeds, so a cancelled dialog still returns the one it was opened with.
 */
#include "ChecksumDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

TChecksumDialog::TChecksumDialog(const TChecksumSpec& current, QWidget* parent)
    : QDialog(parent), Choice(new QComboBox(this)), Parameters(new QLineEdit(this)),
      Problem(new QLabel(this)), Chosen(current) {
    setObjectName(QStringLiteral("ChecksumDialog"));
    setWindowTitle(tr("Prüfsumme"));
    Choice->setObjectName(QStringLiteral("ChecksumChoice"));
    Parameters->setObjectName(QStringLiteral("ChecksumParameters"));
    Problem->setObjectName(QStringLiteral("ChecksumProblem"));
    Problem->setWordWrap(true);
    // Stays -1 when no preset matches; the custom entry is selected then.
    int currentIndex = -1;
    for (const TChecksumSpec& preset : TChecksumSpec::Presets()) {
        // Name and parameters must both match. The count is taken before addItem, so it is the
        // index this preset is about to get.
        if (preset.Name == current.Name && preset.SameParameters(current))
            currentIndex = Choice->count();
        Choice->addItem(Latin1(preset.Name));
    }
    Choice->addItem(tr("Eigene CRC-Parameter"));
    Parameters->setPlaceholderText(
        QStringLiteral("width=16,poly=0x1021,init=0xFFFF,refin=false,refout=false"));
    // The longest preset's parameters whole, where the screen has room for them.
    int widest = Parameters->fontMetrics().horizontalAdvance(Parameters->placeholderText());
    for (const TChecksumSpec& preset : TChecksumSpec::Presets())
        widest = std::max(widest, Parameters->fontMetrics().horizontalAdvance(Latin1(preset.Parameters())));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : widest + 16;
    // Two thirds of the screen is the upper limit, 1280 pixels for a width of 1920. Without a
    // screen the limit equals the wanted width and has no effect.
    Parameters->setMinimumWidth(std::min(widest + 16, room));
    Parameters->setText(Latin1(current.Parameters()));
    Choice->setCurrentIndex(currentIndex >= 0 ? currentIndex : Choice->count() - 1);
    connect(Choice, &QComboBox::currentIndexChanged, this, &TChecksumDialog::ChoiceChanged);
    // The signal was connected after the selection was made, so the handler is called once by hand
    // to set the enabled state.
    ChoiceChanged(Choice->currentIndex());

    auto* form = new QFormLayout;
    form->addRow(tr("&Prüfsumme:"), Choice);
    form->addRow(tr("P&arameter:"), Parameters);
    auto* note = new QLabel(tr("Bytes, die kein Record geschrieben hat, zählen als FF."), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TChecksumDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TChecksumDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(Problem);
    layout->addWidget(buttons);
}

// Switching to the custom entry leaves the text alone, so the last preset's parameters serve as a
// starting point for editing.
void TChecksumDialog::ChoiceChanged(int index) {
    const bool custom = index == Choice->count() - 1;
    Parameters->setEnabled(custom);
    if (!custom)
        Parameters->setText(Latin1(TChecksumSpec::Presets().at(std::size_t(index)).Parameters()));
    Problem->clear();
}

void TChecksumDialog::accept() {
    const int index = Choice->currentIndex();
    if (index < Choice->count() - 1) {
        // A preset is copied from the table instead of being parsed from the text field, which
        // holds its parameters without the name.
        Chosen = TChecksumSpec::Presets().at(std::size_t(index));
        QDialog::accept();
        return;
    }
    TChecksumSpec spec;
    std::string reason;
    if (!TChecksumSpec::Parse(Parameters->text().toStdString(), spec, reason)) {
        Problem->setText(tr("Diese Parameter gehen nicht: ") + Latin1(reason));
        return;
    }
    Chosen = spec;
    QDialog::accept();
}

std::string TChecksumDialog::ProfileText(const TChecksumSpec& spec) {
    for (const TChecksumSpec& preset : TChecksumSpec::Presets())
        if (preset.Name == spec.Name && preset.SameParameters(spec))
            return spec.Name;
    return spec.Parameters();
}

// Parse has to take both forms that ProfileText writes, a preset's name and a parameter list.
TChecksumSpec TChecksumDialog::FromProfileText(const std::string& text) {
    TChecksumSpec spec;
    std::string reason;
    return TChecksumSpec::Parse(text, spec, reason) ? spec : TChecksumSpec::Crc32();
}
