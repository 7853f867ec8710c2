#include "ChangesSinceLoad.h"

#include "AreaCaptions.h"
#include "ChangesNote.h"
#include "CompareWindow.h"
#include "CoreJob.h"
#include "InputPath.h"
#include "ListingNavigator.h"
#include "NumberText.h"
#include "WindowPlacement.h"

#include <QFileInfo>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include <utility>

TChangesSinceLoad::TChangesSinceLoad(QStatusBar& status, TListingNavigator& navigator, THooks hooks,
                                     QObject* parent)
    : QObject(parent), Status(status), Navigator(navigator), Hooks(std::move(hooks)),
      Job(std::make_unique<TCoreJob>()) {}

TChangesSinceLoad::~TChangesSinceLoad() = default;

void TChangesSinceLoad::Stop() {
    Job = std::make_unique<TCoreJob>();
}

// The comparison does not take a core from the listing: it starts once the listing is shown.
void TChangesSinceLoad::Loaded(const std::string& path, std::string text, bool whole,
                               const TCompareOptions& options) {
    const bool changed = Loads.Load(path, std::move(text), whole,
                                    QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString());
    ReloadedNote.clear();
    if (Loads.Want(options))
        QTimer::singleShot(0, this, [this] {
            if (!Loads.Ready())
                CompareAside();
        });
    if (changed)
        FollowCompareWindow();
}

// The comparison runs off the window's thread while the window goes on; a load that came meanwhile is
// compared once it is done.
void TChangesSinceLoad::CompareAside() {
    const TLoadHistory::TPair pair = Loads.Wanted();
    Job->Run(
        [pair, beforeName = LoadName(Loads.ReplacedTime()).toStdString(),
         afterName = LoadName(Loads.LoadedTime()).toStdString()] {
            return TLoadChanges::Compare(*pair.Before, *pair.After, beforeName, afterName, pair.Options);
        },
        [this, pair](TLoadChanges& changes) {
            if (Loads.Take(pair, std::move(changes)))
                Hooks.WhenListed([this] { Show(); });
            else if (!Loads.Ready())
                CompareAside();
        });
}

// The comparison is done: the listing shown gets its marks, the status bar what changed.
void TChangesSinceLoad::Show() {
    if (Loads.MarkedRow() == 0)
        return;
    Mark();
    Hooks.Refresh();
    ShowNote(std::exchange(ReloadedNote, QString()));
}

void TChangesSinceLoad::Listed() {
    Hooks.WhenListed([this] {
        if (Loads.MarkedRow() != 0 && Loads.Ready())
            ShowNote(QString());
    });
}

// The listed area's changed lines get a background of their own.
void TChangesSinceLoad::Mark() {
    if (Loads.MarkedRow() != 0 && Loads.Ready())
        Navigator.MarkLines(Loads.Changes().Marked(Loads.MarkedRow()), Background());
}

void TChangesSinceLoad::Reloaded(const QString& note) {
    if (Loads.MarkedRow() != 0 && Loads.Ready()) {
        ShowNote(note + QStringLiteral(". "));
    } else if (Loads.MarkedRow() != 0) {
        ReloadedNote = note + QStringLiteral(". ");
        Status.showMessage(note);
    } else {
        Status.showMessage(note, NoteTime);
    }
}

void TChangesSinceLoad::ShowNote(const QString& before) {
    ChangesMessage = before + TChangesNote::Short(Loads);
    Status.showMessage(ChangesMessage);
    Status.setToolTip(TChangesNote::Detail(Loads));
}

QString TChangesSinceLoad::LoadName(const std::string& time) const {
    return TChangesNote::LoadName(Loads, time);
}

// Within the listed area's changes first; past its last (or before its first) change, the next (previous)
// area that changed is listed and its first (last) change shown.
void TChangesSinceLoad::Step(int direction) {
    const TLoadHistory::TStep step = Loads.Step(direction, Navigator.CursorLine());
    switch (step.Kind) {
    case TLoadHistory::TStep::Searching:
        Status.showMessage(tr("Die Änderungen seit dem letzten Laden werden noch gesucht …"), NoteTime);
        return;
    case TLoadHistory::TStep::NoEarlierLoad:
        Status.showMessage(tr("Kein früherer Stand dieser Datei: Änderungen zeigen sich, sobald "
                              "sie neu geladen wird."),
                           NoteTime);
        return;
    case TLoadHistory::TStep::NothingChanged:
        Status.showMessage(TChangesNote::NothingChanged(Loads), NoteTime);
        return;
    case TLoadHistory::TStep::ToLine:
        GoToLine(step.Line);
        return;
    case TLoadHistory::TStep::NoFurther:
        Status.showMessage(direction > 0 ? tr("Keine weitere Änderung seit dem letzten Laden.")
                                         : tr("Keine frühere Änderung seit dem letzten Laden."),
                           NoteTime);
        return;
    case TLoadHistory::TStep::ToArea:
        break;
    }
    Loads.MarkNextListing(true);
    Hooks.ListRow(step.Row);
    Loads.MarkNextListing(false); // a file that could not be read was not listed
    if (const std::size_t first = Loads.StepInto(step.Row, direction); first != TLoadChanges::None)
        GoToLine(first);
}

// The line marked as a whole in the middle of the memo, and which change it is in the status bar.
void TChangesSinceLoad::GoToLine(std::size_t line) {
    Navigator.GoToLine(line);
    Status.showMessage(tr("Änderung %1 von %2 in %3 seit dem Laden um %4")
                           .arg(TNumberText::Grouped(Loads.ChangeNumber(line)),
                                TNumberText::Grouped(Loads.Changes().Starts(Loads.MarkedRow()).size()),
                                TAreaCaptions::Caption(Loads.MarkedRow()),
                                QString::fromStdString(Loads.ReplacedTime())));
}

std::vector<int> TChangesSinceLoad::MarkedLines() const {
    return Navigator.LinesMarked(Background());
}

void TChangesSinceLoad::ShowComparison() {
    if (Loads.Replaced() == nullptr || Loads.Loaded() == nullptr) {
        Status.showMessage(tr("Kein früherer Stand dieser Datei: erst nach einem neuen Laden (Start, "
                              "nachdem sie sich geändert hat, oder \"Datei verfolgen\") gibt es zwei."),
                           NoteTime);
        return;
    }
    TCompareWindow& window = *Hooks.CompareWindow(true);
    window.SetDump(Hooks.Dump());
    window.CompareLoads(Loads.Replaced(), Loads.Loaded(), LoadName(Loads.ReplacedTime()),
                        LoadName(Loads.LoadedTime()));
    TWindowPlacement::Bring(window);
}

// An open compare window that shows the file (or its two loads) compares anew after the file was loaded
// again.
void TChangesSinceLoad::FollowCompareWindow() {
    TCompareWindow* window = Hooks.CompareWindow(false);
    if (window == nullptr || window->isHidden())
        return;
    if (window->ComparesLoads()) {
        if (Loads.Replaced() != nullptr)
            window->CompareLoads(Loads.Replaced(), Loads.Loaded(), LoadName(Loads.ReplacedTime()),
                                 LoadName(Loads.LoadedTime()));
        return;
    }
    const QString loaded = QFileInfo(TInputPath::Shown(Loads.LoadedPath())).absoluteFilePath();
    for (const QString& compared : {window->OldFile(), window->NewFile()})
        if (!compared.isEmpty() && QFileInfo(compared).absoluteFilePath() == loaded) {
            window->StartComparison();
            return;
        }
}
