#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QRadioButton;
class QWidget;

// The area buttons under "Auswahl" by keys, as one stop of the tab chain: Tab into them lands on the
// chosen area (the first or last in the chain while none is chosen), Tab out of them goes on past the
// last, the arrows move between them, and Return starts.
class TAreaKeys : public QObject {
    Q_OBJECT

public:
    TAreaKeys(QList<QRadioButton*> buttons, std::function<void()> start, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* Chosen() const;
    // The first control that takes Tab beyond the buttons, forward or backward.
    QWidget* Beyond(bool forward) const;

    QList<QRadioButton*> Buttons;
    std::function<void()> Start;
};
