#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

class TMemoryMapAccessible;

// One band of the memory-map picture as a screen reader sees it: named by the form's caption of its
// area and its range, its counts as the description; the band of an area is pressed to list it.
class TMemoryMapBand : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TMemoryMapBand(const TMemoryMapAccessible& map, int band) : Map(map), Band(band) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    bool HoldsArea() const;

    const TMemoryMapAccessible& Map;
    int Band;
};
