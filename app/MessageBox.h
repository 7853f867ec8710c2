#pragma once

#include <QString>

#include <functional>

class QWidget;

// The window's modal error box: critical icon, one OK button, brought to the
// front. Tests install a recorder that takes the box's place.
class TMessageBox {
  public:
    struct TMessage {
        QString Caption;
        QString Text;
        bool Foreground = true;
    };
    using TRecorder = std::function<void(const TMessage&)>;

    // Gives the recorder that was installed before.
    static TRecorder SetRecorder(TRecorder recorder);
    static void ShowError(QWidget* parent, const TMessage& message);

  private:
    static TRecorder& Recorder();
};
