/*
 * Words the result of a load comparison for the status bar. Short and Detail read the same history
 * and differ in length; both fall back to NothingChanged when the comparison found no difference,
 * and both leave the numbers to Counted. They need a finished comparison and a marked row, which
 * TChangesSinceLoad sees to before it asks for them.
 */
#include "ChangesNote.h"

#include "AreaCaptions.h"
#include "InputPath.h"
#include "LoadHistory.h"
#include "NumberText.h"

#include <QFileInfo>

namespace {

QString Time(const std::string& time) {
    return QString::fromLatin1(time.data(), qsizetype(time.size()));
}

} // namespace

QString TChangesNote::NothingChanged(const TLoadHistory& history) {
    return tr("Seit dem Laden um %1 nichts geändert.").arg(Time(history.ReplacedTime()));
}

// Short enough for the status bar beside the checksum; the status bar's tooltip says it in words.
QString TChangesNote::Short(const TLoadHistory& history) {
    const TLoadChanges& changes = history.Changes();
    if (!changes.Any())
        return NothingChanged(history);
    const int row = history.MarkedRow();
    QString note =
        Counted(history,
                tr("Seit %1 geändert: hier %2 Zeilen, %3 Bytes; gesamt %4 Zeilen, %5 Bytes in %6 Bereichen"));
    if (changes.OutsideBytes() > 0)
        note += tr(", %1 Bytes außerhalb").arg(TNumberText::Grouped(changes.OutsideBytes()));
    // Row 0 means no such area. A later changed area takes precedence, and an earlier one is named
    // just when none follows, so the note offers one key at most.
    if (const int next = changes.NextArea(row); next != 0)
        note += tr("; F6: %1").arg(TAreaCaptions::Caption(next));
    else if (const int previous = changes.PreviousArea(row); previous != 0)
        note += tr("; Umschalt+F6: %1").arg(TAreaCaptions::Caption(previous));
    return note;
}

QString TChangesNote::Detail(const TLoadHistory& history) {
    const TLoadChanges& changes = history.Changes();
    if (!changes.Any())
        return NothingChanged(history);
    const int row = history.MarkedRow();
    // Counted fills the six lowest place numbers and leaves %7 alone, wherever it stands in the
    // sentence; the arg after it then puts the area's caption there.
    QString note = Counted(history, tr("Seit dem Laden um %1 geändert: %2 Zeilen, %3 Bytes in %7; im ganzen "
                                       "Abbild %4 Zeilen, %5 Bytes in %6 Bereichen."))
                       .arg(TAreaCaptions::Caption(row));
    if (changes.OutsideBytes() > 0)
        note += tr(" Außerhalb der Bereiche: %1 Bytes.").arg(TNumberText::Grouped(changes.OutsideBytes()));
    if (const int next = changes.NextArea(row); next != 0)
        note += tr(" Auch geändert: %1 (F6).").arg(TAreaCaptions::Caption(next));
    else if (const int previous = changes.PreviousArea(row); previous != 0)
        note += tr(" Auch geändert: %1 (Umschalt+F6).").arg(TAreaCaptions::Caption(previous));
    return note;
}

// %1 the time of the load before, %2 and %3 the marked area's changed lines and bytes, %4 to %6 the whole
// image's lines, bytes and areas.
QString TChangesNote::Counted(const TLoadHistory& history, const QString& text) {
    const TLoadChanges& changes = history.Changes();
    const int row = history.MarkedRow();
    // A single arg call with six values fills the places by number, not by position, so a text may
    // order them freely. It must contain %1 to %6, or Qt warns and values are lost.
    return text.arg(Time(history.ReplacedTime()), TNumberText::Grouped(changes.Lines(row)),
                    TNumberText::Grouped(changes.Bytes(row)), TNumberText::Grouped(changes.ImageLines()),
                    TNumberText::Grouped(changes.ImageBytes()), TNumberText::Grouped(changes.AreasChanged()));
}

// Both loads are of the same path, so the time alone tells their names apart.
QString TChangesNote::LoadName(const TLoadHistory& history, const std::string& time) {
    return tr("%1 (geladen %2)")
        .arg(QFileInfo(TInputPath::Shown(history.LoadedPath())).fileName(), Time(time));
}
