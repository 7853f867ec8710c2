#pragma once

#include <QAccessibleWidget>

#include <vector>

class TMemoryMapView;

// The memory-map picture as a screen reader sees it: a list with one item for each band
// (TMemoryMapBand), the current band the focused one.
class TMemoryMapAccessible : public QAccessibleWidget {
public:
    explicit TMemoryMapAccessible(TMemoryMapView& view);
    ~TMemoryMapAccessible() override;
    TMemoryMapAccessible(const TMemoryMapAccessible&) = delete;
    TMemoryMapAccessible& operator=(const TMemoryMapAccessible&) = delete;

    // Qt asks the factory for every object; this one answers for the memory map alone.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    TMemoryMapView& View() const;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    // Made when first asked for, registered with Qt's cache (their ids), removed with the picture.
    mutable std::vector<QAccessible::Id> Bands;
};
