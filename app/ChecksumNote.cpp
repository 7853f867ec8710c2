/*
 * Keeps one label in the status bar, made on the first listing that has data and reused after
 * that. It stays in the bar it was made for, so later calls should pass the same one.
 */
#include "ChecksumNote.h"

#include "Checksum.h"
#include "ChecksumSpec.h"
#include "ExportDialog.h"
#include "HexFileData.h"

#include <QLabel>
#include <QStatusBar>

void TChecksumNote::Show(QStatusBar& status, const THexFileData& image,
                         const std::vector<TAddressRange>& listed, const TChecksumSpec& spec,
                         bool incomplete) {
    if (listed.empty() || !image.HasData()) {
        if (Label != nullptr)
            Label->clear();
        return;
    }
    if (Label == nullptr) {
        Label = new QLabel(&status);
        Label->setObjectName(QStringLiteral("ChecksumLabel"));
        // A permanent widget is not covered by the bar's temporary messages. The status bar owns
        // the label.
        status.addPermanentWidget(Label);
    }
    const std::uint64_t value = TChecksum::OverRanges(image, listed, spec);
    QString text = tr("%1 von %2: %3 (ungeschriebene Bytes als FF)")
                       .arg(QString::fromStdString(spec.Name), TExportDialog::RangeText(listed),
                            QString::fromStdString(spec.Hex(value)));
    if (incomplete)
        text += tr(" – Abbild unvollständig");
    Label->setText(text);
}
