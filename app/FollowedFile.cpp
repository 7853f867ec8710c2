#include "FollowedFile.h"

#include "BuildCheck.h"
#include "FileFollower.h"
#include "InputCheck.h"
#include "InputProblem.h"

#include <QFileInfo>
#include <QStatusBar>

#include <utility>

TFollowedFile::TFollowedFile(QStatusBar& status, std::function<std::string()> inputFile,
                             std::function<QString()> shown, QObject* parent)
    : QObject(parent), Status(status), InputFile(std::move(inputFile)), Shown(std::move(shown)) {}

void TFollowedFile::SetOn(bool on) {
    Follow = on;
    if (!on) {
        if (Follower != nullptr)
            Follower->Stop();
        return;
    }
    if (Follower != nullptr)
        return;
    Follower = new TFileFollower(this);
    connect(Follower, &TFileFollower::Settled, this, &TFollowedFile::Settled);
    connect(Follower, &TFileFollower::StaysUnended, this, &TFollowedFile::StaysUnended);
    connect(Follower, &TFileFollower::Gone, this, [this] {
        Status.showMessage(
            tr("Datei verfolgen: \"%1\" ist nicht mehr da; das letzte Listing bleibt.").arg(Shown()));
    });
}

bool TFollowedFile::Following() const {
    return Follower != nullptr && Follower->Following();
}

void TFollowedFile::Listed(const QString& path) {
    if (Follow && Follower != nullptr)
        Follower->Follow(path);
}

TBuildCheck::TResult TFollowedFile::Check() {
    const std::string path = InputFile();
    if (const TInputCheck::TProblem problem = TInputCheck::Check(path); problem != TInputCheck::None) {
        Follower->Built(false);
        Status.showMessage(tr("Datei verfolgen: %1 Das letzte gute Listing bleibt.")
                               .arg(TInputProblem::Text(problem, Shown())));
        return TBuildCheck::Fails;
    }
    std::string why;
    std::size_t line = 0;
    const TBuildCheck::TResult result = TBuildCheck::Check(path, why, line);
    Follower->Built(result == TBuildCheck::Builds);
    // The report names the program's own workings; the user is told the file's line.
    if (result == TBuildCheck::Fails)
        Status.showMessage(line > 0 ? tr("Datei verfolgen: der neue Stand ist nicht lesbar, Zeile %1 ist "
                                         "fehlerhaft; das letzte gute Listing bleibt.")
                                          .arg(line)
                                    : tr("Datei verfolgen: der neue Stand ist nicht lesbar, der Abschnitt "
                                         "<UserSoftware> fehlt; das letzte gute Listing bleibt."));
    if (result == TBuildCheck::Unended) {
        Follower->WaitForEnd();
        Status.showMessage(
            tr("Datei verfolgen: \"%1\" wird noch geschrieben…").arg(QFileInfo(Shown()).fileName()));
    }
    return result;
}
