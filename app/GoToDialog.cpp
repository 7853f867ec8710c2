#include "GoToDialog.h"

#include "RangeArgument.h"

#include <QInputDialog>

std::optional<std::uint32_t> TGoToDialog::Ask(QWidget& parent, const std::function<int(QDialog&)>& run,
                                              const std::function<void(const TMessageBox::TMessage&)>& report,
                                              QString& last) {
    QInputDialog dialog(&parent);
    dialog.setObjectName(QStringLiteral("GoToDialog"));
    dialog.setWindowTitle(tr("Gehe zu Adresse"));
    dialog.setLabelText(tr("Adresse (hexadezimal, 0 bis 7FFFF):"));
    dialog.setTextValue(last);
    if (run(dialog) != QDialog::Accepted)
        return std::nullopt;
    last = dialog.textValue().trimmed();
    std::uint32_t address = 0;
    if (!TRangeArgument::ParseAddress(last.toStdString(), address)) {
        report({QStringLiteral("Disassembler"),
                tr("\"%1\" ist keine Adresse des Abbilds (hexadezimal, 0 bis 7FFFF).").arg(last), true});
        return std::nullopt;
    }
    return address;
}
