#pragma once

#include "ByteValues.h"

#include <QFrame>

#include <optional>

class QLabel;

// The values of the bytes under the memo's text cursor: address and area, the
// numbers from there in both byte orders (the device's little-endian first),
// binary and character; for a selection of several bytes their count and CRC-32.
// It lies beside the memo and takes its room from it: as wide as its widest line
// where the memo leaves room, narrower where it does not, its lines then wrapped.
class TValuePanel : public QFrame {
    Q_OBJECT

public:
    explicit TValuePanel(QWidget* parent = nullptr);

    // area as the form's caption names it, empty where no area holds the address.
    void Show(const TByteValues& values, const QString& area,
              const std::optional<TByteValues::TSelection>& selection);
    // The cursor stands on no byte of the image.
    void ShowNothing();
    QString Text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // Beside the text: the margins, the panel's frame and a vertical scroll bar.
    int Beside() const;

    QLabel* Values;
};
