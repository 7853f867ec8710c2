#include "FormLayout.h"

#include "LeftColumn.h"
#include "ui_Unitmain.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>

namespace {

// The specified places at the form's specified width.
constexpr int FormWidth = 800;
constexpr int BoxWidth = 791;
constexpr int EditWidth = 728;
constexpr int ButtonLeft = 736;
// A dump line with its characters beside it.
constexpr int MemoCharacters = 42;

} // namespace

TFormLayout::TFormLayout(Ui::FormMain& ui, QWidget& form)
    : QObject(&form), Ui(ui), Form(form), Column(new TLeftColumn(ui, form)) {
    Form.installEventFilter(this);
}

void TFormLayout::AddBesideMemo(QWidget& panel) {
    BesideMemo = &panel;
    Ui.FormLayout->addWidget(&panel, 1, 3);
    LeaveMemoItsRoom();
}

bool TFormLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Form && event->type() == QEvent::Resize) {
        StretchTopRow();
        LeaveMemoItsRoom();
    }
    return QObject::eventFilter(watched, event);
}

void TFormLayout::StretchTopRow() {
    const int grown = Form.width() - FormWidth;
    QRect box = Ui.GroupBoxX19->geometry();
    box.setWidth(BoxWidth + grown);
    Ui.GroupBoxX19->setGeometry(box);
    QRect edit = Ui.EditX19->geometry();
    edit.setWidth(EditWidth + grown);
    Ui.EditX19->setGeometry(edit);
    Ui.ButtonX19->move(ButtonLeft + grown, Ui.ButtonX19->y());
}

// The memo's room is what the form leaves beside the left column; the panel's width is bounded, never its
// smallest, so that the form's smallest size stays the memo's.
void TFormLayout::LeaveMemoItsRoom() {
    if (BesideMemo == nullptr)
        return;
    const QPlainTextEdit& memo = *Ui.Memo;
    const int wanted = QFontMetrics(memo.font()).horizontalAdvance(QString(MemoCharacters, QChar(u'0'))) +
                       2 * memo.frameWidth() + memo.verticalScrollBar()->sizeHint().width();
    const int column =
        Ui.Panel1->width() + (Column->ScrollBar().isVisible() ? Column->ScrollBar().width() : 0);
    BesideMemo->setMaximumWidth(
        std::max(BesideMemo->minimumSizeHint().width(), Form.width() - column - wanted));
}
