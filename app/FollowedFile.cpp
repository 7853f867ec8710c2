#include "FollowedFile.h"

#include "BuildCheck.h"
#include "CodePage.h"
#include "FileFollower.h"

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
    std::string why;
    const TBuildCheck::TResult result = TBuildCheck::Check(InputFile(), why);
    Follower->Built(result == TBuildCheck::Builds);
    if (result == TBuildCheck::Fails)
        Status.showMessage(
            tr("Datei verfolgen: der neue Stand ist nicht lesbar, das letzte gute Listing bleibt. %1")
                .arg(TCodePage::ToUnicode(why).simplified()));
    if (result == TBuildCheck::Unended) {
        Follower->WaitForEnd();
        Status.showMessage(
            tr("Datei verfolgen: \"%1\" wird noch geschrieben…").arg(QFileInfo(Shown()).fileName()));
    }
    return result;
}
