/*
 * Couples a file follower to the window: the follower's signals are passed on or told in the
 * status bar, and a settled text is tried before it is listed. SetOn makes the follower, Listed
 * gives it the path, and after Settled a call of Check tells both it and the caller how the text
 * fared. Check uses the follower without asking whether there is one, so SetOn(true) must have
 * come first.
 */
#include "FollowedFile.h"

#include "BuildCheck.h"
#include "FaultNote.h"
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
    // Made only once: switching off merely stops it, and after switching on again the next Listed
    // gives it a path.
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
    TBuildCheck::TWhy why;
    TInputCheck::TProblem problem = TInputCheck::Check(path);
    // A problem with the input skips the build check and counts as Unreadable; the reason in why
    // is read only for Fails, where the build was tried.
    const TBuildCheck::TResult result =
        problem == TInputCheck::None ? TBuildCheck::Check(path, why) : TBuildCheck::Unreadable;
    Follower->Built(result == TBuildCheck::Builds);
    if (result == TBuildCheck::Unreadable) {
        // A file that changed between the check and the read is named by its cause now.
        if (problem == TInputCheck::None)
            problem = TInputCheck::Check(path);
        // Where the second check finds nothing either, say because the file can be read again by
        // then, the general sentence is shown.
        const QString cause = problem != TInputCheck::None
                                  ? TInputProblem::Text(problem, Shown())
                                  : tr("Die Datei \"%1\" kann nicht gelesen werden.").arg(Shown());
        Status.showMessage(tr("Datei verfolgen: %1 Das letzte gute Listing bleibt.").arg(cause));
    }
    // The report names the program's own workings; the user is told the file's line and what is wrong there.
    if (result == TBuildCheck::Fails)
        Status.showMessage(tr("Datei verfolgen: der neue Stand ist nicht lesbar, %1; das letzte gute Listing "
                              "bleibt.")
                               .arg(TFaultNote::Text(why.Report, why.Line)));
    if (result == TBuildCheck::Unended) {
        Follower->WaitForEnd();
        Status.showMessage(
            tr("Datei verfolgen: \"%1\" wird noch geschrieben…").arg(QFileInfo(Shown()).fileName()));
    }
    return result;
}
