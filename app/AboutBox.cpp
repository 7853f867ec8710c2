/*
 * Builds the modal "Über" box from the program version and a licence note, which differs by
 * platform. The dialog is handed to the caller's runner instead of calling exec itself, so the
 * caller decides how it is run.
 */
#include "AboutBox.h"

#include <QApplication>
#include <QMessageBox>

QString TAboutBox::PartsByOthers() {
#ifdef _WIN32
    return tr("Enthält Qt %1 (LGPL-3) mit zlib, PCRE2, libpng, FreeType und HarfBuzz, dazu zlib, Boost.CRC, "
              "nlohmann/json, dtl und die Laufzeit von mingw-w64 und GCC, jeden unter seiner Lizenz. Die "
              "Lizenztexte, den Weg zu Qts Quelltext und zum neu Binden nennen LICENSE.txt und der Ordner "
              "„Lizenzen“ neben dem Programm.")
        .arg(QString::fromLatin1(qVersion()));
#else
    return tr("Verwendet Qt %1 (LGPL-3) und zlib; enthält Boost.CRC, nlohmann/json und dtl, jeden "
              "unter seiner Lizenz. Die Lizenztexte nennt /usr/share/doc/disassembler/copyright.")
        .arg(QString::fromLatin1(qVersion()));
#endif
}

void TAboutBox::Show(QWidget& window, const QString& version, const std::function<int(QDialog&)>& run) {
    // The text is shown as rich text, so the version is escaped first. Both values go into one arg
    // call, so a percent sign in either is not taken for a place marker.
    QMessageBox box(QMessageBox::NoIcon, tr("Über Disassembler"),
                    tr("<p><b>KD358vano Disassembler</b></p><p>Version %1</p>"
                       "<p>Listet das User-Software-Speicherabbild des KD358 aus seiner "
                       "Compiler-Ausgabedatei (.x19).</p><p>%2</p>")
                        .arg(version.toHtmlEscaped(), PartsByOthers()),
                    QMessageBox::Ok, &window);
    box.setObjectName(QStringLiteral("AboutBox"));
    if (!QApplication::windowIcon().isNull())
        box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    run(box);
}
