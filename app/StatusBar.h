#pragma once

#include <QList>
#include <QPointer>
#include <QStatusBar>

// The main window's status bar. A message gets the room: where it does not fit beside the widgets at the
// bar's right end (the checksum), they give way while it shows and come back when it ends; what still does
// not fit is cut with "…", and the tooltip holds the whole message and what gave way.
class TStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit TStatusBar(QWidget* parent = nullptr);

    // The message as the bar shows it: whole, or its start with "…".
    QString ShownMessage() const;
    // The tooltip: the message where it is cut or something gave way to it, the bar's own tooltip and what
    // gave way; the bar's own tooltip alone otherwise.
    QString ToolTipText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The widgets at the right end, shown or given way; not the size grip.
    QList<QWidget*> Beside() const;
    void GiveWay();
    QRect MessageRect() const;
    bool Cut() const;

    QList<QPointer<QWidget>> GivenWay;
};
