#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

class TLoadHistory;

// The status bar's texts of what changed since the last load: the short note beside the checksum, the
// tooltip that says it in words, and the name of a load.
class TChangesNote {
    Q_DECLARE_TR_FUNCTIONS(TFormMain)

public:
    // What changed in the marked area and in the whole image, and the area that F6 lists next.
    static QString Short(const TLoadHistory& history);
    static QString Detail(const TLoadHistory& history);
    // The file's name with the time of its load: "geraet.x19 (geladen 10:15:02)".
    static QString LoadName(const TLoadHistory& history, const std::string& time);
    static QString NothingChanged(const TLoadHistory& history);

private:
    static QString Counted(const TLoadHistory& history, const QString& text);
};
