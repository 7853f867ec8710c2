/*
 * Lets the user pick a checksum preset or type CRC parameters, and converts a checksum to and from
 * its profile text. The combo box holds the presets in the order of TChecksumSpec::Presets,
 * followed by one entry for custom parameters; ChoiceChanged and accept both rely on that order.
 * Chosen starts as the current checksum and changes just when accept succeeds, so Spec still gives
 * the old one after a cancel.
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
    int currentIndex = -1;
    for (const TChecksumSpec& preset : TChecksumSpec::Presets()) {
        // Name and parameters must both match. A spec that bears a preset's name but has other
        // parameters is shown as a custom one.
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
    // The width is capped at two thirds of the screen: on one 1920 pixels wide, 1280 at most.
    // Without a screen there is no cap.
    const int room = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : widest + 16;
    Parameters->setMinimumWidth(std::min(widest + 16, room));
    Parameters->setText(Latin1(current.Parameters()));
    // No matching preset leaves currentIndex at -1, which selects the last entry, the custom one.
    Choice->setCurrentIndex(currentIndex >= 0 ? currentIndex : Choice->count() - 1);
    connect(Choice, &QComboBox::currentIndexChanged, this, &TChecksumDialog::ChoiceChanged);
    // The signal is connected after the index was set, so the handler is called once by hand to
    // bring the field's enabled state in line with the choice.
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

// Going from a preset to the custom entry leaves the preset's parameters in the field, as a start
// for editing. A problem shown for an earlier input is cleared on each change.
void TChecksumDialog::ChoiceChanged(int index) {
    const bool custom = index == Choice->count() - 1;
    Parameters->setEnabled(custom);
    if (!custom)
        Parameters->setText(Latin1(TChecksumSpec::Presets().at(std::size_t(index)).Parameters()));
    Problem->clear();
}

// Runs when OK is pressed. A preset is taken as it is; typed parameters must parse first. If they
// don't, the reason appears in the dialog, which stays open with Chosen unchanged. Closing is left
// to QDialog::accept.
void TChecksumDialog::accept() {
    const int index = Choice->currentIndex();
    if (index < Choice->count() - 1) {
        Chosen = TChecksumSpec::Presets().at(std::size_t(index));
        QDialog::accept();
        return;
    }
    TChecksumSpec spec;
    TChecksumSpec::TProblem problem;
    if (!TChecksumSpec::Parse(Parameters->text().toStdString(), spec, problem)) {
        Problem->setText(tr("Diese Parameter gehen nicht: ") + ProblemText(problem));
        return;
    }
    Chosen = spec;
    QDialog::accept();
}

// A preset is kept by its name, anything else by its parameters, so a custom spec's own name is
// not stored. FromProfileText reads both forms through the same Parse.
std::string TChecksumDialog::ProfileText(const TChecksumSpec& spec) {
    for (const TChecksumSpec& preset : TChecksumSpec::Presets())
        if (preset.Name == spec.Name && preset.SameParameters(spec))
            return spec.Name;
    return spec.Parameters();
}

TChecksumSpec TChecksumDialog::FromProfileText(const std::string& text) {
    TChecksumSpec spec;
    std::string reason;
    // The reason is dropped here: a profile text that does not parse gives CRC-32 without a
    // message.
    return TChecksumSpec::Parse(text, spec, reason) ? spec : TChecksumSpec::Crc32();
}

QString TChecksumDialog::ProblemText(const TChecksumSpec::TProblem& problem) {
    using enum TChecksumSpec::TProblem::TKind;
    const QString key = QString::fromStdString(problem.Key);
    const QString value = QString::fromStdString(problem.Value);
    // Shows the item much as it was typed, so key poly with value xyz reads poly='xyz'.
    const QString given = QStringLiteral("%1='%2'").arg(key, value);
    switch (problem.Kind) {
    // No problem gives the empty string at the end. The switch has no default, so a compiler can
    // warn when a new kind is not handled.
    case None:
        break;
    case UnknownName:
        return tr("„%1“ ist keine bekannte Prüfsumme").arg(key);
    case EmptyItem:
        return tr("ein Parameter ist leer (ein Komma am Anfang, am Ende oder doppelt)");
    case UnknownParameter:
        return tr("„%1“ ist kein Parameter (width, poly, init, refin, refout, xorout, check)").arg(key);
    case Twice:
        return tr("%1 steht zweimal da").arg(key);
    case WidthNotDecimal:
        return tr("%1 ist keine Dezimalzahl (width geht von 8 bis 64)").arg(given);
    case WidthRange:
        return tr("width geht von 8 bis 64, nicht %1").arg(value);
    case NotBool:
        return tr("%1 ist weder true noch false").arg(given);
    case Empty:
        return tr("%1 ist leer").arg(key);
    case NotHex:
        return tr("%1 ist keine Hex-Zahl").arg(given);
    case TooLong:
        return tr("%1 hat mehr als 16 Hex-Ziffern").arg(given);
    case NoWidthOrPoly:
        return tr("eine CRC braucht mindestens width und poly");
    case TooWide:
        // The first arg fills %1 and %2, the second the remaining %3. With poly, 1021 and width 8
        // the text says that poly=0x1021 is wider than 8 bits.
        return tr("%1=0x%2 ist breiter als %3 Bit").arg(key, value).arg(problem.Width);
    case EvenPoly:
        // The x^0 term is the lowest bit: 1021 ends in a set bit and has it, 1020 does not.
        return tr("poly=0x%1 hat kein Glied x^0 (es braucht eine ungerade Zahl)").arg(value);
    // Here Value is the checksum the parameters produce and Wanted the one given as check. For the
    // usual CRC-32 the digits 123456789 give CBF43926.
    case WrongCheck:
        return tr("diese Parameter ergeben 0x%1 für „123456789“, nicht check=0x%2")
            .arg(value, QString::fromStdString(problem.Wanted));
    }
    return {};
}
