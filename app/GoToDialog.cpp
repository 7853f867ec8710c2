#include "GoToDialog.h"

#include "RangeArgument.h"

#include <QInputDialog>
#include <QLineEdit>

#include <utility>

namespace {

// Return on what is no address leaves the dialog open, the text selected for typing anew.
class TAddressInput : public QInputDialog {
public:
    TAddressInput(QWidget& parent, std::function<bool(const QString&)> take)
        : QInputDialog(&parent), Take(std::move(take)) {}

    void done(int result) override {
        if (result == Accepted && !Take(textValue())) {
            if (auto* edit = findChild<QLineEdit*>()) {
                edit->setFocus();
                edit->selectAll();
            }
            return;
        }
        QInputDialog::done(result);
    }

private:
    std::function<bool(const QString&)> Take;
};

} // namespace

std::optional<std::uint32_t> TGoToDialog::Ask(QWidget& parent, const std::function<int(QDialog&)>& run,
                                              const std::function<void(const TMessageBox::TMessage&)>& report,
                                              QString& last) {
    std::optional<std::uint32_t> address;
    const auto take = [&](const QString& text) {
        last = text.trimmed();
        std::uint32_t parsed = 0;
        if (TRangeArgument::ParseAddress(last.toStdString(), parsed)) {
            address = parsed;
            return true;
        }
        report({QStringLiteral("Disassembler"),
                tr("\"%1\" ist keine Adresse des Abbilds (hexadezimal, 0 bis 7FFFF).").arg(last), true});
        return false;
    };
    TAddressInput dialog(parent, take);
    dialog.setObjectName(QStringLiteral("GoToDialog"));
    dialog.setWindowTitle(tr("Gehe zu Adresse"));
    dialog.setLabelText(tr("Adresse (hexadezimal, 0 bis 7FFFF):"));
    dialog.setTextValue(last);
    if (run(dialog) != QDialog::Accepted)
        return std::nullopt;
    // A dialog answered without its own Return (a script) is judged here.
    if (!address)
        take(dialog.textValue());
    return address;
}
