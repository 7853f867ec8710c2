#include "InputEdit.h"

#include "Dateiname.h"
#include "InputPath.h"
#include "NameIconProvider.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include <utility>

TInputEdit::TInputEdit(QLineEdit& edit, QWidget& window, std::function<int(QDialog&)> runDialog)
    : Edit(edit), Window(window), RunDialog(std::move(runDialog)) {
    TakesPastedQuotesOff(Edit);
}

void TInputEdit::TakesPastedQuotesOff(QLineEdit& edit) {
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit](const QString& text) {
        if (text.size() > 2 && text.front() == u'"' && text.back() == u'"' && text.count(u'"') == 2)
            edit.setText(text.mid(1, text.size() - 2));
    });
}

TInputEdit::~TInputEdit() = default;

void TInputEdit::SetBytes(const std::string& bytes) {
    PathBytes = bytes;
    Shown = TInputPath::Shown(bytes);
    Edit.setText(Shown);
}

std::string TInputEdit::Bytes() const {
    const QString text = Edit.text();
    return text == Shown ? PathBytes : TInputPath::Bytes(text);
}

QFileDialog& TInputEdit::Dialog() {
    if (!FileDialog) {
        FileDialog = std::make_unique<QFileDialog>(&Window, QString::fromUtf8("Compiler Output auswählen"));
        FileDialog->setObjectName(QStringLiteral("OpenDialogX19"));
        TNameIconProvider::Use(*FileDialog);
        FileDialog->setAcceptMode(QFileDialog::AcceptOpen);
        FileDialog->setFileMode(QFileDialog::AnyFile);
        FileDialog->setNameFilters({QStringLiteral("X19-Datei (*.x19)"), QStringLiteral("alle Dateien (*)")});
        FileDialog->setDefaultSuffix(QStringLiteral("x19"));
    }
    return *FileDialog;
}

void TInputEdit::Choose() {
    QFileDialog& dialog = Dialog();
    const TDateiName name(TInputPath::Bytes(Edit.text()));
    dialog.setDirectory(TInputPath::Shown(name.GetDir()));
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    dialog.selectFile(TInputPath::Shown(name.GetFileName()));
    if (RunDialog(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        Edit.setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}
