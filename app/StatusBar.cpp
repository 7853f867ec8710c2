/*
 * Paints the status bar's message itself, shortened with an ellipsis if need be, and hides the
 * other widgets of the bar while a message needs their room. GiveWay decides this again after a
 * change of message, size or layout, and GivenWay remembers what it hid so that exactly those
 * widgets return. The tooltip makes up for what is cut or hidden.
 */
#include "StatusBar.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>

namespace {

// Qt's own margins of a status bar's message, left and right.
constexpr int LeftMargin = 6;
constexpr int RightMargin = 12;
// Between two widgets of the bar, and between the message and the first.
constexpr int Gap = 4;

} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    connect(this, &QStatusBar::messageChanged, this, &TStatusBar::GiveWay);
}

// Widgets hidden by GiveWay still count. Otherwise hiding them would seem to make room, and the
// next check would bring them back.
QList<QWidget*> TStatusBar::Beside() const {
    QList<QWidget*> beside;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (qobject_cast<QSizeGrip*>(child) == nullptr && (!child->isHidden() || GivenWay.contains(child)))
            beside.append(child);
    return beside;
}

// The message against the room the widgets beside it leave; they give way to a message that needs it.
void TStatusBar::GiveWay() {
    const QString message = currentMessage();
    bool fits = true;
    if (!message.isEmpty()) {
        // A bar 400 wide with one widget of 100 leaves 400 - 6 - 12 - 104 = 278 for the message.
        int room = width() - LeftMargin - RightMargin;
        for (const QWidget* widget : Beside())
            room -= widget->sizeHint().width() + Gap;
        fits = fontMetrics().horizontalAdvance(message) <= room;
    }
    if (fits) {
        // Only what GiveWay hid is shown again; a widget hidden elsewhere stays hidden. The
        // pointer is null if the widget was deleted meanwhile.
        for (const QPointer<QWidget>& widget : std::as_const(GivenWay))
            if (widget != nullptr)
                widget->show();
        GivenWay.clear();
    } else {
        for (QWidget* widget : Beside())
            if (!widget->isHidden()) {
                GivenWay.append(widget);
                widget->hide();
            }
    }
    update();
}

// Ends 2 pixels before the leftmost visible widget, where paintEvent draws that widget's frame.
QRect TStatusBar::MessageRect() const {
    int right = width() - RightMargin;
    for (const QWidget* widget : Beside())
        if (!widget->isHidden())
            right = std::min(right, widget->x() - 2);
    return {LeftMargin, 0, std::max(0, right - LeftMargin), height()};
}

QString TStatusBar::ShownMessage() const {
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, MessageRect().width());
}

// Also true when the message is complete but widgets gave way to it.
bool TStatusBar::Cut() const {
    return !currentMessage().isEmpty() && (!GivenWay.isEmpty() || ShownMessage() != currentMessage());
}

QString TStatusBar::ToolTipText() const {
    QStringList parts;
    if (Cut())
        parts << currentMessage();
    if (!toolTip().isEmpty())
        parts << toolTip();
    // Only labels have a text to pass on here; other hidden widgets are left out.
    for (const QPointer<QWidget>& widget : GivenWay)
        if (const auto* label = qobject_cast<const QLabel*>(widget.data());
            label != nullptr && !label->text().isEmpty())
            parts << label->text();
    return parts.join(QChar(u'\n'));
}

// As Qt's own status bar paints, with the message cut to its room.
void TStatusBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    for (const QWidget* widget : Beside()) {
        const QRect frame = widget->geometry().adjusted(-2, -1, 2, 1);
        if (widget->isHidden() || !event->rect().intersects(frame))
            continue;
        QStyleOption item;
        item.rect = frame;
        item.palette = palette();
        item.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &item, &painter, widget);
    }
    if (!currentMessage().isEmpty()) {
        painter.setPen(palette().windowText().color());
        painter.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                         ShownMessage());
    }
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    GiveWay();
}

bool TStatusBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString text = ToolTipText();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, this);
        return true;
    }
    // The base class updates its layout first. GiveWay may cause another layout request by showing
    // or hiding, but this settles, because the next pass finds nothing left to change.
    const bool handled = QStatusBar::event(event);
    // A widget beside the message changed its width (the checksum's text).
    if (event->type() == QEvent::LayoutRequest && !currentMessage().isEmpty())
        GiveWay();
    return handled;
}
