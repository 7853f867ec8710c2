#pragma once

#include <QString>
#include <QStringList>

// The window's command line: the file that goes into the input field, or an answer to --help,
// --help-all, --version or a wrong call, in German. Linux answers on the terminal (also without a display);
// on Windows, where a program of the graphical subsystem has no console and one started from a
// prompt writes after the prompt has returned, the answer is a message box in German.
class TCommandLine {
public:
    enum class TKind { Window, Help, HelpAll, Version, Wrong };
    struct TAnswer {
        TKind Kind = TKind::Window;
        QStringList Files; // the window's file, if one is given
        QString Text;      // what --help, --version or a wrong call answers
        int Status = 0;    // the exit status of the answer
    };

    static TAnswer Parse(const QStringList& arguments);
    // Whether the arguments ask for help or the version (before a QApplication is made).
    static bool AsksForHelpOrVersion(int argc, char** argv);
    // Gives an answer that is not the window and its exit status: on the terminal; on Windows in a
    // box (which needs the QApplication), or as text where a file or a pipe takes it (a script).
    static int Give(const TAnswer& answer);
    // Whether Give writes the answer rather than showing a box.
    static bool Writes(const TAnswer& answer);
#ifdef _WIN32
    static int ShowInBox(const TAnswer& answer);
#endif

private:
    static QString Description();
    static QString FileDescription();
    static QString WrongCall(const QStringList& unknown, const QString& error);
    static QString GermanHelp();
    static int Write(const TAnswer& answer);
};
