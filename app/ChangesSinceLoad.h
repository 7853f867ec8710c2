#pragma once

#include "LoadHistory.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QStatusBar;
class TCompareWindow;
class TCoreJob;
class TListingNavigator;

// What changed since the last load of the file, in the main window: each load noted, the two latest
// compared off the window's thread, the listed area's changed lines marked, the status bar's note of the
// changes, F6 / Shift+F6 from change to change and on into the next area, and the compare window on the
// two loads, which follows each new load.
class TChangesSinceLoad : public QObject {
    Q_OBJECT

public:
    // What the window does for it.
    struct THooks {
        // Runs the function once the memo holds the whole listing.
        std::function<void(const std::function<void()>&)> WhenListed;
        // The find bar finds its matches in the listing anew.
        std::function<void()> Refresh;
        // Picks the area of the row and lists it, as Start does.
        std::function<void(int row)> ListRow;
        // The compare window; made when asked, else null until it was made.
        std::function<TCompareWindow*(bool make)> CompareWindow;
        // The form's "Dump anzeigen", for the compare window on the two loads.
        std::function<bool()> Dump;
    };

    TChangesSinceLoad(QStatusBar& status, TListingNavigator& navigator, THooks hooks, QObject* parent);
    ~TChangesSinceLoad() override;

    static QColor Background() { return {214, 232, 255}; }
    void SetNoteTime(int milliseconds) { NoteTime = milliseconds; }

    TLoadHistory& History() { return Loads; }
    const TLoadHistory& History() const { return Loads; }
    // A load of the file with the text it built from; the comparison, when one is wanted, starts once the
    // listing is shown.
    void Loaded(const std::string& path, std::string text, bool whole, const TCompareOptions& options);
    // The listing is shown: its changes are marked once known, and said.
    void Listed();
    void Mark();
    // "Neu geladen: ..." of a reload, before its changes when they are known or still being found.
    void Reloaded(const QString& note);
    // From the line of the text cursor.
    void Step(int direction);
    void ShowComparison();
    // The memo's lines (0-based) that show the changed-line background.
    std::vector<int> MarkedLines() const;
    // The note of the changes the status bar shows; its tooltip goes with it.
    const QString& Message() const { return ChangesMessage; }
    // No comparison runs any more; its result is dropped.
    void Stop();

private:
    void CompareAside();
    void Show();
    void ShowNote(const QString& before);
    void GoToLine(std::size_t line);
    QString LoadName(const std::string& time) const;
    void FollowCompareWindow();

    QStatusBar& Status;
    TListingNavigator& Navigator;
    THooks Hooks;
    int NoteTime = 10000;
    TLoadHistory Loads;
    std::unique_ptr<TCoreJob> Job;
    // "Neu geladen: ..." of a reload whose changes are still being compared.
    QString ReloadedNote;
    QString ChangesMessage;
};
