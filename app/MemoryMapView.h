#pragma once

#include "AreaUsage.h"
#include "ChecksumSpec.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

class THexFileData;

// The memory-map picture: the image window as one band per area in address
// order (and the stretches that no area holds), each band coloured by which
// of its bytes records wrote, which of those hold 0xFF and which no record
// wrote. The pointer over a band names it with its counts; a click on an area
// asks for its listing. By keys: the arrows move the current band (drawn as
// focused, its counts shown), Return lists its area; a screen reader sees one
// child per band (TMemoryMapAccessible).
//
//   TMemoryMapView view(&mainWindow);                  // a window of its own
//   view.SetImage(image);                              // after every build
//   connect(&view, &TMemoryMapView::AreaChosen, ...);  // the area table's row
class TMemoryMapView : public QWidget {
    Q_OBJECT

public:
    enum TKind { Written, WrittenFF, Unwritten };

    explicit TMemoryMapView(QWidget* parent);

    // Takes the counts and checksums of the latest build; the picture keeps no reference to the image.
    void SetImage(const THexFileData& image);
    // The checksum that the pointer names for each band, from the next SetImage on.
    void SetChecksum(const TChecksumSpec& spec) { Checksum = spec; }

    // The bands in address order, with the core's counts.
    const std::vector<TAreaUsage>& Bands() const { return Usage; }
    // The band under a point of the widget; -1 for none.
    int BandAt(const QPoint& point) const;
    // Where a band's bar lies in the widget.
    QRect BarRect(int band) const;
    // What a band's label says, its range and the form's caption of its area, and its tooltip.
    QString Label(int band) const;
    QString ToolTip(int band) const;
    // The band's name as the form names its area, with its range: "Adress-Tabelle, 020A00–0221FF".
    QString BandName(int band) const;
    // The band the keys move; -1 while there is none.
    int CurrentBand() const { return Current; }
    // Lists the band's area, as a click on it does; a band without one does nothing.
    void ChooseBand(int band);
    static QColor Colour(TKind kind);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A click on the band of an area: its row of the area table.
    void AreaChosen(int row);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The counts of one stretch of a band at the picture's finest resolution.
    struct TPiece {
        std::uint32_t Bytes;
        std::uint32_t Written;
        std::uint32_t WrittenFF;
    };

    int RowHeight() const;
    int LabelWidth() const;
    void MeasureLabels();
    QRect LegendRect() const;
    void RenderBars();
    void RenderBar(QImage& bars, int band, const QRect& rect) const;
    void PaintLegend(QPainter& painter) const;
    void MoveTo(int band);

    std::vector<TAreaUsage> Usage;
    TChecksumSpec Checksum = TChecksumSpec::Crc32();
    std::vector<std::uint64_t> Checksums;    // per band, of its bytes as the image holds them
    std::vector<std::vector<TPiece>> Pieces; // per band, its bytes in order
    QImage Bars;                             // the bars as last drawn; null: draw anew
    int LabelsWide = 0;                      // the widest band label
    int Current = -1;                        // the band the keys move
};
