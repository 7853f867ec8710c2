#include "MemoryMapBand.h"

#include "MemoryMapAccessible.h"
#include "MemoryMapView.h"

#include <QWidget>

bool TMemoryMapBand::isValid() const {
    return Band < Map.childCount();
}

QWindow* TMemoryMapBand::window() const {
    return Map.window();
}

QAccessibleInterface* TMemoryMapBand::parent() const {
    return const_cast<TMemoryMapAccessible*>(&Map);
}

bool TMemoryMapBand::HoldsArea() const {
    return isValid() && Map.View().Bands()[std::size_t(Band)].Row > 0;
}

QString TMemoryMapBand::text(QAccessible::Text kind) const {
    if (!isValid())
        return {};
    switch (kind) {
    case QAccessible::Name:
        return Map.View().BandName(Band);
    case QAccessible::Description:
        return Map.View().ToolTip(Band);
    default:
        return {};
    }
}

QRect TMemoryMapBand::rect() const {
    if (!isValid())
        return {};
    const TMemoryMapView& view = Map.View();
    const QRect bar = view.BarRect(Band);
    const QRect row(QPoint(0, bar.top()), QPoint(bar.right(), bar.bottom()));
    return {view.mapToGlobal(row.topLeft()), row.size()};
}

QAccessible::State TMemoryMapBand::state() const {
    QAccessible::State state;
    const TMemoryMapView& view = Map.View();
    state.focusable = true;
    state.selectable = true;
    state.selected = view.CurrentBand() == Band;
    state.focused = state.selected && view.hasFocus();
    state.disabled = !HoldsArea();
    return state;
}

void* TMemoryMapBand::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList TMemoryMapBand::actionNames() const {
    return HoldsArea() ? QStringList{pressAction()} : QStringList();
}

void TMemoryMapBand::doAction(const QString& actionName) {
    if (actionName == pressAction() && HoldsArea())
        Map.View().ChooseBand(Band);
}

QStringList TMemoryMapBand::keyBindingsForAction(const QString& actionName) const {
    return actionName == pressAction() && HoldsArea() ? QStringList{QStringLiteral("Return")} : QStringList();
}
