#pragma once

#include "AddressRange.h"
#include "Picture.h"
#include "PictureSpec.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QSpinBox;
class THexFileData;
class TPictureCanvas;

// Ansicht > "Als Bild…": an area (or range) of the image as a picture, in a window of its own. A bar of
// the packing's parameters and their text (the text x19list --picture= takes), an integer zoom, the
// address, bit and byte under the pointer; a click asks for the byte in the listing. The arrow keys move
// the picture's first byte by one, with Shift by a row, Page Up / Page Down by a screen; [ and ] change the
// width by one. The parameters are kept per area in the profile once set. A new load of the same file
// outlines the pixels of the bytes it changed; the PNG saved is the one x19list writes for the same
// parameters and range.
//
//   TPictureView view(hooks, &form);
//   view.Show(image, path, "CharTab", {0x20200, 0x209FF});   // the parameters from the profile
//   view.SetImage(image, path);                               // after every load
class TPictureView : public QWidget {
    Q_OBJECT

public:
    struct THooks {
        // The parameters the profile keeps for an area; empty for none.
        std::function<std::string(const std::string& area)> ReadSpec;
        std::function<void(const std::string& area, const std::string& text)> WriteSpec;
        std::function<int(QDialog&)> RunDialog;
        std::function<void(const QString& text)> Report;
    };

    TPictureView(THooks hooks, QWidget* parent);
    ~TPictureView() override;

    // The range of the image under its name; the bytes are copied, the first byte is the range's first.
    void Show(const THexFileData& image, const std::string& path, const std::string& name,
              TAddressRange range);
    // A new load: the same range drawn anew; what changed since the load before is outlined when the file
    // is the same and something changed (a load that changed nothing keeps the outlines).
    void SetImage(const THexFileData& image, const std::string& path);

    // The parameters as the text field takes them; false with the reason shown when they are refused.
    bool SetSpecText(const QString& text);
    const TPictureSpec& Spec() const { return CurrentSpec; }
    const TPicture& Picture() const { return Shown; }
    bool HasPicture() const { return Drawn; }
    std::uint32_t FirstByte() const { return Whole.First + Offset; }
    // The range x19list draws for the same picture.
    TAddressRange DrawnRange() const;
    const std::vector<std::uint32_t>& ChangedBytes() const { return Changed; }
    TPictureCanvas& Canvas() const { return *PictureCanvas; }
    // What the status line says of a pixel of the picture.
    QString PixelText(unsigned x, unsigned y) const;
    // The picture's PNG written whole or not at all; false with the reason.
    bool SavePng(const QString& path, QString& error) const;
    void SavePngDialog();

signals:
    // A click on a pixel: the listing is to show its byte.
    void ByteChosen(std::uint32_t address);

private:
    void BuildBar();
    QWidget* BuildParameterRow();
    QWidget* BuildTextRow();
    QWidget* BuildFootRow();
    void ControlsChanged();
    void Apply(const TPictureSpec& spec, bool store);
    void ShowSpec();
    void Rebuild();
    void MoveFirstByte(std::int64_t bytes);
    void ChangeWidth(int by);
    bool TakeKey(QKeyEvent& event);
    std::int64_t RowBytes() const;
    std::int64_t ScreenBytes() const;
    void Hover(bool inside, unsigned x, unsigned y);

    THooks Hooks;
    std::string Name;
    std::string Path;
    TPicturePart Whole; // the range's bytes, as the latest load left them
    std::uint32_t Offset = 0;
    std::vector<std::uint32_t> Changed;
    TPictureSpec CurrentSpec;
    TPicture Shown;
    bool Drawn = false;
    bool Updating = false;

    QComboBox* PresetBox = nullptr;
    QComboBox* BppBox = nullptr;
    QComboBox* BitsBox = nullptr;
    QComboBox* LayoutBox = nullptr;
    QSpinBox* WidthSpin = nullptr;
    QSpinBox* StrideSpin = nullptr;
    QLineEdit* GlyphEdit = nullptr;
    QSpinBox* GlyphStrideSpin = nullptr;
    QSpinBox* SkipSpin = nullptr;
    QCheckBox* InvertBox = nullptr;
    QLineEdit* SpecEdit = nullptr;
    QSpinBox* ZoomSpin = nullptr;
    QCheckBox* GridBox = nullptr;
    QLabel* FirstLabel = nullptr;
    QLabel* HoverLabel = nullptr;
    QLabel* NoteLabel = nullptr;
    TPictureCanvas* PictureCanvas = nullptr;
};
