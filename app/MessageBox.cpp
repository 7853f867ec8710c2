#include "MessageBox.h"

#include <QMessageBox>
#include <QTimer>

TMessageBox::TRecorder& TMessageBox::Recorder() {
    static TRecorder recorder;
    return recorder;
}

TMessageBox::TRecorder TMessageBox::SetRecorder(TRecorder recorder) {
    TRecorder previous = std::move(Recorder());
    Recorder() = std::move(recorder);
    return previous;
}

void TMessageBox::ShowError(QWidget* parent, const TMessage& message) {
    if (Recorder()) {
        Recorder()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, message.Caption, message.Text, QMessageBox::Ok, parent);
    box.setObjectName("ErrorBox");
    if (message.Foreground)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    box.exec();
}
