#include "FormLook.h"

#include "ui_Unitmain.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <algorithm>

namespace {

// Push buttons have a minimum width of their own in most styles; their caption
// only needs to fit inside.
bool CaptionFits(const QAbstractButton& button) {
    if (qobject_cast<const QPushButton*>(&button) != nullptr)
        return button.fontMetrics().horizontalAdvance(button.text()) + 8 <= button.width();
    return button.sizeHint().width() <= button.width();
}

bool CaptionsFit(const QWidget& form) {
    const QList<QAbstractButton*> buttons = form.findChildren<QAbstractButton*>();
    return std::all_of(buttons.begin(), buttons.end(),
                       [](const QAbstractButton* b) { return CaptionFits(*b); });
}

// The desktop's font at 11 pixels; where that is too wide for the fixed
// captions, a narrow sans serif of the same height.
void ChooseFormFont(QWidget& form) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    form.setFont(font);
    for (const QString& narrow : {QStringLiteral("Nimbus Sans Narrow"),
                                  QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow")}) {
        // Laying the captions out again for a font that fits already cost the window's start its time.
        if (CaptionsFit(form))
            return;
        font.setFamily(narrow);
        if (QFontInfo(font).family().startsWith(narrow))
            form.setFont(font);
    }
}

} // namespace

void TFormLook::Apply(Ui::FormMain& ui, QWidget& form) {
    ChooseFormFont(form);
    // Opaque group boxes hide the captions of the panels under them.
    // The frame runs through the middle of the caption, so the first control of a box sits below it.
    for (QWidget* box : {ui.GroupBoxX19, ui.GroupBoxDrucker, ui.GroupBoxAuswahl}) {
        // A style sheet that draws a border turns the box's own background fill
        // off, so the style sheet paints the background too.
        box->setStyleSheet(
            QStringLiteral("QGroupBox { margin-top: 6px; border: 1px solid palette(mid); border-radius: 2px;"
                           " background-color: palette(window); }"
                           "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                           " left: 7px; padding: 0 2px; background-color: palette(window); }"));
    }
    ui.Panel1->lower();
    ui.Panel2->lower();
    // The captions keep their place near the top left, under the group boxes, however large the form grows.
    for (QLabel* panel : {ui.Panel1, ui.Panel2}) {
        panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        panel->setIndent(20);
    }
    // Tab moves on to the next control: the memo takes no tab characters, so Tab cannot trap the keyboard
    // there.
    ui.Memo->setTabChangesFocus(true);
    QFont memoFont(QStringLiteral("Courier New"));
    memoFont.setStyleHint(QFont::TypeWriter);
    memoFont.setFixedPitch(true);
    memoFont.setPixelSize(11);
    ui.Memo->setFont(memoFont);
}
