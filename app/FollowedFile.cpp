#include "FollowedFile.h"

#include "BuildCheck.h"
#include "CodePage.h"
#include "FileFollower.h"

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

bool TFollowedFile::Builds() {
    std::string why;
    const bool builds = TBuildCheck::Builds(InputFile(), why);
    Follower->Built(builds);
    if (!builds)
        Status.showMessage(
            tr("Datei verfolgen: der neue Stand ist nicht lesbar, das letzte gute Listing bleibt. %1")
                .arg(TCodePage::ToUnicode(why).simplified()));
    return builds;
}
