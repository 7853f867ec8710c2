#include "InputProblem.h"

#include <algorithm>
#include <iterator>

namespace {

struct TCause {
    TInputCheck::TProblem Problem;
    const char* Named;   // with the file's name for %1
    const char* Unnamed; // below the file's name
};

constexpr TCause Causes[] = {
    {TInputCheck::Missing, QT_TRANSLATE_NOOP("TFormMain", "Die Datei \"%1\" gibt es nicht."),
     QT_TRANSLATE_NOOP("TFormMain", "Die Datei gibt es nicht.")},
    {TInputCheck::Folder, QT_TRANSLATE_NOOP("TFormMain", "\"%1\" ist ein Ordner, keine Datei."),
     QT_TRANSLATE_NOOP("TFormMain", "Das ist ein Ordner.")},
    {TInputCheck::NotRegular, QT_TRANSLATE_NOOP("TFormMain", "\"%1\" ist keine gewöhnliche Datei."),
     QT_TRANSLATE_NOOP("TFormMain", "Das ist keine gewöhnliche Datei.")},
    {TInputCheck::Unreadable, QT_TRANSLATE_NOOP("TFormMain", "Die Datei \"%1\" darf nicht gelesen werden."),
     QT_TRANSLATE_NOOP("TFormMain", "Die Datei kann nicht gelesen werden.")},
};

const TCause* CauseOf(TInputCheck::TProblem problem) {
    const auto* found = std::find_if(std::begin(Causes), std::end(Causes),
                                     [problem](const TCause& cause) { return cause.Problem == problem; });
    return found == std::end(Causes) ? nullptr : found;
}

} // namespace

QString TInputProblem::Text(TInputCheck::TProblem problem, const QString& path) {
    const TCause* cause = CauseOf(problem);
    return cause == nullptr ? QString() : tr(cause->Named).arg(path);
}

QString TInputProblem::Text(TInputCheck::TProblem problem) {
    const TCause* cause = CauseOf(problem);
    return cause == nullptr ? QString() : tr(cause->Unnamed);
}
