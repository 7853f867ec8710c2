#pragma once

#include "BuildCheck.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QStatusBar;
class TFileFollower;

// "Datei verfolgen": the file the listing was built from, followed as the compiler rewrites it. Once the
// file has settled, a new text that builds is listed again by the window; one that does not leaves the
// last good listing, and a file that is gone too, each said in the status bar. A text whose section has no
// end yet is being written: it is waited for, and listed as it is only when it stands still so for a while.
class TFollowedFile : public QObject {
    Q_OBJECT

public:
    // The input file's bytes and its path as the edit shows it.
    TFollowedFile(QStatusBar& status, std::function<std::string()> inputFile, std::function<QString()> shown,
                  QObject* parent);

    void SetOn(bool on);
    bool On() const { return Follow; }
    bool Following() const;
    // The listing was just built from the file at the path, as it is now.
    void Listed(const QString& path);
    // After Settled: whether the new text builds; why not goes to the status bar.
    TBuildCheck::TResult Check();

signals:
    // The file changed and has stood still for the settle time.
    void Settled();
    // The text whose section had no end has stood still so for a while.
    void StaysUnended();

private:
    QStatusBar& Status;
    std::function<std::string()> InputFile;
    std::function<QString()> Shown;
    TFileFollower* Follower = nullptr; // made when following is first on
    bool Follow = false;
};
