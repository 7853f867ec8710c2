#pragma once

class QCoreApplication;

// Qt's own dialogs (files, printing, message boxes) in German, as the window
// is: Qt's German translations from its installation (Debian's
// qt6-translations-l10n), else from a "translations" folder beside the
// executable, where a Windows build carries them.
class TTranslation {
public:
    // False when no German translation of Qt was found; the dialogs stay English then.
    static bool LoadGerman(QCoreApplication& application);
};
