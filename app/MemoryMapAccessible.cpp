#include "MemoryMapAccessible.h"

#include "MemoryMapBand.h"
#include "MemoryMapView.h"

#include <QWidget>

TMemoryMapAccessible::TMemoryMapAccessible(TMemoryMapView& view)
    : QAccessibleWidget(&view, QAccessible::List) {}

TMemoryMapAccessible::~TMemoryMapAccessible() {
    for (const QAccessible::Id id : Bands)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TMemoryMapAccessible::Factory(const QString& className, QObject* object) {
    auto* view = qobject_cast<TMemoryMapView*>(object);
    if (view != nullptr && className == QLatin1String(TMemoryMapView::staticMetaObject.className()))
        return new TMemoryMapAccessible(*view);
    return nullptr;
}

TMemoryMapView& TMemoryMapAccessible::View() const {
    return *static_cast<TMemoryMapView*>(widget());
}

int TMemoryMapAccessible::childCount() const {
    return int(View().Bands().size());
}

QAccessibleInterface* TMemoryMapAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (Bands.size() <= std::size_t(index))
        Bands.resize(std::size_t(index) + 1, 0);
    QAccessible::Id& id = Bands[std::size_t(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new TMemoryMapBand(*this, index));
    return QAccessible::accessibleInterface(id);
}

int TMemoryMapAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < int(Bands.size()); ++index)
        if (Bands[std::size_t(index)] != 0 &&
            QAccessible::accessibleInterface(Bands[std::size_t(index)]) == child)
            return index;
    return -1;
}

QAccessibleInterface* TMemoryMapAccessible::childAt(int x, int y) const {
    return child(View().BandAt(View().mapFromGlobal(QPoint(x, y))));
}

QAccessibleInterface* TMemoryMapAccessible::focusChild() const {
    return View().hasFocus() ? child(View().CurrentBand()) : nullptr;
}
