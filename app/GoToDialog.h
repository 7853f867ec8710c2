#pragma once

#include "MessageBox.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

// "Gehe zu Adresse": asks for a hex address of the image, offering the one typed last. What is no
// address is reported and the dialog stays open, its text selected.
class TGoToDialog {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    // The address typed; none when cancelled (or, answered without the dialog's own Return, when the
    // text is no address, which report says).
    static std::optional<std::uint32_t> Ask(QWidget& parent, const std::function<int(QDialog&)>& run,
                                            const std::function<void(const TMessageBox::TMessage&)>& report,
                                            QString& last);
};
