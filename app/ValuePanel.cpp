/*
 * Turns the values read at one address into fixed-pitch text and puts it into a single label
 * inside a scroll area. Show builds its lines afresh on each call and ShowNothing replaces them
 * with one sentence, so nothing of an earlier cursor position remains. Both size hints measure
 * sample text in the label's font rather than the text on show, so the panel asks for the same
 * width wherever the cursor stands.
 */
#include "ValuePanel.h"

#include "NumberText.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>

namespace {

// The digits are put in upper case before the prefix is joined, so the x stays small. Padding only
// lengthens and never cuts: 0xAB with 4 digits gives 0x00AB.
QString Hex(std::uint32_t value, int digits) {
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(digits, QChar(u'0'));
}

// Unsigned as hex and decimal, then signed; a dash where the number reaches past the image.
template <class TUnsigned, class TSigned>
QString Number(const std::optional<TUnsigned>& u, const std::optional<TSigned>& s, int digits) {
    if (!u || !s)
        return QStringLiteral("–");
    return QStringLiteral("%1  %2  %3").arg(Hex(*u, digits)).arg(*u).arg(*s);
}

QString Float(const std::optional<float>& value) {
    // Nine significant digits tell any two different finite floats apart: the float nearest 0.1
    // shows as 0.100000001.
    return value ? QString::number(double(*value), 'g', 9) : QStringLiteral("–");
}

// The widest line the panel shows; a longer one (a long area name) wraps.
QString WidestLine() {
    // The two limits never come from the same bytes, but each is the longest of its kind: 11
    // characters of label, 35 of numbers and 9 for the gap and device mark make 55.
    return QStringLiteral("u32/s32 LE %1  %2  (Gerät)")
        .arg(Number<std::uint32_t, std::int32_t>(std::numeric_limits<std::uint32_t>::max(),
                                                 std::numeric_limits<std::int32_t>::min(), 8));
}

// The narrowest the panel gets: its longest words still whole.
constexpr int NarrowestCharacters = 22;

} // namespace

TValuePanel::TValuePanel(QWidget* parent) : QFrame(parent), Values(new QLabel) {
    setObjectName(QStringLiteral("ValuePanel"));
    setAccessibleName(tr("Werte am Cursor"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    auto* title = new QLabel(tr("Werte am Cursor"), this);
    title->setObjectName(QStringLiteral("ValuePanelTitle"));
    title->setMargin(4);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ValuePanelScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(scroll, 1);
    Values->setObjectName(QStringLiteral("ValuePanelText"));
    Values->setWordWrap(true);
    Values->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps markup characters in an area name from being read as rich text.
    Values->setTextFormat(Qt::PlainText);
    Values->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Values->setMargin(6);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    Values->setFont(font);
    // The label was made without a parent; the scroll area takes ownership here.
    scroll->setWidget(Values);
    ShowNothing();
}

int TValuePanel::Beside() const {
    // The lone 2 is the layout's left and right margin of 1 each. The scroll bar's width is
    // counted even while it is hidden, so that its appearing does not wrap the widest line.
    return 2 * Values->margin() + 2 * frameWidth() + 2 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

QSize TValuePanel::sizeHint() const {
    return {QFontMetrics(Values->font()).horizontalAdvance(WidestLine()) + Beside(),
            QFrame::sizeHint().height()};
}

QSize TValuePanel::minimumSizeHint() const {
    return {QFontMetrics(Values->font()).horizontalAdvance(QString(NarrowestCharacters, QChar(u'0'))) +
                Beside(),
            QFrame::minimumSizeHint().height()};
}

void TValuePanel::Show(const TByteValues& v, const QString& area,
                       const std::optional<TByteValues::TSelection>& selection) {
    const QString device = tr("(Gerät)");
    // Labels are padded to 11 characters, so that in the fixed pitch the values line up in one
    // column.
    QStringList lines{
        tr("Adresse    %1").arg(QString::number(v.Address, 16).toUpper().rightJustified(6, QChar(u'0'))),
        tr("Bereich    %1").arg(area.isEmpty() ? tr("keiner") : area),
        QString(),
        QStringLiteral("u8/s8      %1  %2  %3").arg(Hex(v.U8, 2)).arg(v.U8).arg(v.S8),
        QStringLiteral("u16/s16 LE %1  %2").arg(Number(v.U16Le, v.S16Le, 4), device),
        QStringLiteral("u16/s16 BE %1").arg(Number(v.U16Be, v.S16Be, 4)),
        QStringLiteral("u32/s32 LE %1  %2").arg(Number(v.U32Le, v.S32Le, 8), device),
        QStringLiteral("u32/s32 BE %1").arg(Number(v.U32Be, v.S32Be, 8)),
        QStringLiteral("float32 LE %1  %2").arg(Float(v.FloatLe), device),
        QStringLiteral("float32 BE %1").arg(Float(v.FloatBe)),
        tr("Binär      %1").arg(QString::fromLatin1(v.Binary)),
        tr("Zeichen    %1 (Windows-1252)").arg(QChar(v.Character)),
    };
    if (!v.Written)
        lines << tr("ungeschrieben (0xFF)");
    if (selection)
        lines << QString() << tr("Auswahl    %1 Bytes").arg(TNumberText::Grouped(selection->Count))
              << QStringLiteral("CRC-32     %1").arg(Hex(selection->Crc32, 8));
    Values->setText(lines.join(QChar(u'\n')));
}

void TValuePanel::ShowNothing() {
    Values->setText(tr("Kein Byte am Cursor"));
}

QString TValuePanel::Text() const {
    return Values->text();
}
