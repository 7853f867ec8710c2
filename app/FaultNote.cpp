/*
 * Puts an error report into one German phrase: Text chooses the wording by the kind of fault, and
 * Record supplies the offending record where the wording quotes it.
 */
#include "FaultNote.h"

#include "CodePage.h"
#include "MemoryWindow.h"
#include "MessageBox.h"

QString TFaultNote::Text(const TErrorReport::TShown& report, std::size_t line) {
    using TFault = TErrorReport::TFault;
    const QString at = QString::number(line);
    switch (report.Fault) {
    case TFault::NoSection:
        return tr("der Abschnitt <%1> fehlt").arg(QLatin1String(MemoryWindow::SectionName));
    case TFault::Short:
        // Both values go into one arg() call, which replaces them in a single pass; chained calls
        // would also replace a "%1" that happened to stand in the record.
        return tr("Zeile %1 ist unvollständig: %2").arg(at, Record(report));
    case TFault::Long:
        return tr("Zeile %1 ist länger, als ihre Byteanzahl sagt: %2").arg(at, Record(report));
    case TFault::NotHex:
        return tr("Zeile %1 enthält ein Zeichen, das keine Hex-Ziffer ist").arg(at);
    case TFault::Checksum:
        return tr("Zeile %1 hat eine falsche Prüfsumme: %2").arg(at, Record(report));
    case TFault::UnknownType:
        return tr("Zeile %1 hat einen unbekannten Satztyp: %2").arg(at, Record(report));
    case TFault::OutsideImage:
        // The bounds are padded to five hex digits, so 0x400 would read 00400.
        return tr("Zeile %1 liegt außerhalb des Speichers %2–%3: %4")
            .arg(at, QStringLiteral("%1").arg(MemoryWindow::First, 5, 16, QChar(u'0')).toUpper(),
                 QStringLiteral("%1").arg(MemoryWindow::Last, 5, 16, QChar(u'0')).toUpper(), Record(report));
    case TFault::Other:
        break;
    }
    return line > 0 ? tr("Zeile %1 ist fehlerhaft").arg(at) : tr("das Abbild ließ sich nicht aufbauen");
}

QString TFaultNote::Record(const TErrorReport::TShown& report) {
    const QString record = TCodePage::ToUnicode(report.Record);
    // A length other than 0 is appended as a note after the record text.
    return report.RecordLength == 0 ? record : record + TMessageBox::LengthNote(report.RecordLength);
}
