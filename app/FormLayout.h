#pragma once

#include <QObject>

class QWidget;
class TLeftColumn;

namespace Ui {
class FormMain;
}

// The form's controls as the window grows beyond the form's specified size: the file's group box, its
// edit and the "..." button beside it stretch along the top (at the specified size they have their
// specified places); the memo takes the rest, and the values at the cursor take their room from it. Lower
// than specified (on a small screen), the left column scrolls.
class TFormLayout : public QObject {
    Q_OBJECT

public:
    TFormLayout(Ui::FormMain& ui, QWidget& form);

    // Beside the memo, in the memo's row; as wide as it wants where the memo keeps the room for a dump line
    // with its characters, else narrower, down to its smallest width.
    void AddBesideMemo(QWidget& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StretchTopRow();
    void LeaveMemoItsRoom();

    Ui::FormMain& Ui;
    QWidget& Form;
    TLeftColumn* Column;
    QWidget* BesideMemo = nullptr;
};
