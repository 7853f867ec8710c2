#pragma once

#include "ByteValues.h"

#include <QDockWidget>

#include <optional>

class QLabel;

// The values of the bytes under the memo's text cursor: address and area, the
// numbers from there in both byte orders (the device's little-endian first),
// binary and character; for a selection of several bytes their count and CRC-32.
class TValuePanel : public QDockWidget {
    Q_OBJECT

public:
    explicit TValuePanel(QWidget* parent = nullptr);

    // area in Windows-1252, empty where no area holds the address.
    void Show(const TByteValues& values, std::string_view area,
              const std::optional<TByteValues::TSelection>& selection);
    // The cursor stands on no byte of the image.
    void ShowNothing();
    QString Text() const;

private:
    QLabel* Values;
};
