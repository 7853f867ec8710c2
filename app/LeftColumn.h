#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QScrollBar;
class QWidget;

namespace Ui {
class FormMain;
}

// The form's left column (the printer's and the areas' group boxes and "Ende" over the left panel) where the
// form is lower than specified, on a screen too small for it: the column scrolls by a scroll bar beside it,
// by the wheel and to the control that takes the focus, while the file's row, the memo, the find bar and the
// status bar stay where they are. The controls keep their parent, the form; what lies outside the panel is
// masked. At the specified height and above, the controls have their specified places and no scroll bar
// shows.
class TLeftColumn : public QObject {
    Q_OBJECT

public:
    TLeftColumn(Ui::FormMain& ui, QWidget& form);

    QScrollBar& ScrollBar() const { return *Bar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    void Place();
    void ShowWhole(const QWidget& focused);

    QWidget& Panel;
    QScrollBar* Bar;
    // Each control of the column with its specified place.
    QList<QPair<QWidget*, QRect>> Controls;
};
