#include "LeftColumn.h"

#include "ui_Unitmain.h"

#include <QApplication>
#include <QEvent>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>

namespace {

// The left panel's specified height, which the column's controls fill.
constexpr int SpecifiedHeight = 525;

} // namespace

TLeftColumn::TLeftColumn(Ui::FormMain& ui, QWidget& form)
    : QObject(&form), Panel(*ui.Panel1), Bar(new QScrollBar(Qt::Vertical, &form)) {
    Bar->setObjectName(QStringLiteral("LeftColumnScrollBar"));
    Bar->setAccessibleName(tr("Linke Spalte"));
    Bar->hide();
    ui.FormLayout->addWidget(Bar, 1, 1, 2, 1);
    for (QWidget* control :
         {static_cast<QWidget*>(ui.GroupBoxDrucker), static_cast<QWidget*>(ui.GroupBoxAuswahl),
          static_cast<QWidget*>(ui.ButtonEnde)}) {
        Controls.append({control, control->geometry()});
        control->installEventFilter(this);
    }
    Panel.installEventFilter(this);
    connect(Bar, &QScrollBar::valueChanged, this, &TLeftColumn::Place);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && Bar->isVisible())
            ShowWhole(*now);
    });
}

bool TLeftColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Panel && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        Fit();
    else if (event->type() == QEvent::Wheel && Bar->isVisible()) {
        QCoreApplication::sendEvent(Bar, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// The panel's room against the column's height: the scroll bar's range.
void TLeftColumn::Fit() {
    const int over = std::max(0, SpecifiedHeight - Panel.height());
    Bar->setRange(0, over);
    Bar->setPageStep(std::max(1, Panel.height()));
    Bar->setSingleStep(16);
    Bar->setVisible(over > 0);
    Place();
}

void TLeftColumn::Place() {
    const int shift = Bar->isVisible() ? Bar->value() : 0;
    // The column's controls lie where the panel is, in the form's coordinates.
    const QRect shown(Panel.geometry().left(), Panel.geometry().top(), Panel.width(), Panel.height());
    for (const auto& [control, place] : std::as_const(Controls)) {
        control->move(place.left(), place.top() - shift);
        if (Bar->isVisible())
            control->setMask(QRegion(shown.translated(-control->pos())) & QRegion(control->rect()));
        else
            control->clearMask();
    }
}

// A control of the column that takes the focus scrolls into the panel, whole.
void TLeftColumn::ShowWhole(const QWidget& focused) {
    for (const auto& [control, place] : std::as_const(Controls)) {
        if (&focused != control && !control->isAncestorOf(&focused))
            continue;
        const QRect at(focused.mapTo(Panel.parentWidget(), QPoint(0, 0)), focused.size());
        const QRect shown = Panel.geometry();
        if (at.top() < shown.top())
            Bar->setValue(Bar->value() - (shown.top() - at.top()) - 4);
        else if (at.bottom() > shown.bottom())
            Bar->setValue(Bar->value() + (at.bottom() - shown.bottom()) + 4);
        return;
    }
}
