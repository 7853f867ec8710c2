#pragma once

#include "ChecksumSpec.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

// Chooses the checksum that the window shows for a listed area and in the
// memory-map picture: a preset, or CRC parameters typed as x19list takes them.
//
//   TChecksumDialog dialog(current, &window);
//   if (dialog.exec() == QDialog::Accepted)
//       use(dialog.Spec());
class TChecksumDialog : public QDialog {
    Q_OBJECT

public:
    TChecksumDialog(const TChecksumSpec& current, QWidget* parent);

    const TChecksumSpec& Spec() const { return Chosen; }
    // The text a profile keeps for a checksum, and back (the default CRC-32 when it is not usable).
    static std::string ProfileText(const TChecksumSpec& spec);
    static TChecksumSpec FromProfileText(const std::string& text);
    // Why the parameters name no checksum, in German.
    static QString ProblemText(const TChecksumSpec::TProblem& problem);

    void accept() override;

private:
    void ChoiceChanged(int index);

    QComboBox* Choice;
    QLineEdit* Parameters;
    QLabel* Problem;
    TChecksumSpec Chosen;
};
