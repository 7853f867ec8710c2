#include "InputProblem.h"

QString TInputProblem::Text(TInputCheck::TProblem problem, const QString& path) {
    switch (problem) {
    case TInputCheck::None:
        break;
    case TInputCheck::Missing:
        return tr("Die Datei \"%1\" gibt es nicht.").arg(path);
    case TInputCheck::Folder:
        return tr("\"%1\" ist ein Ordner, keine Datei.").arg(path);
    case TInputCheck::NotRegular:
        return tr("\"%1\" ist keine gewöhnliche Datei.").arg(path);
    case TInputCheck::Unreadable:
        return tr("Die Datei \"%1\" darf nicht gelesen werden.").arg(path);
    }
    return {};
}
