#pragma once

#include "MessageBox.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

// "Gehe zu Adresse": asks for a hex address of the image, offering the one typed last.
class TGoToDialog {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    // The address typed; none when cancelled, or when the text is no address, which report says.
    static std::optional<std::uint32_t> Ask(QWidget& parent, const std::function<int(QDialog&)>& run,
                                            const std::function<void(const TMessageBox::TMessage&)>& report,
                                            QString& last);
};
