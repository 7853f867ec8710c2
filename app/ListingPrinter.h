#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QFontMetricsF;
class QPainter;
class QPrinter;

// Prints lines as one job: each behind a twelve-space prefix, in Courier New
// of 13 pixels at 96 dpi, page after page over the printable area. A line
// wider than the page goes on in the next printed line.
class TListingPrinter {
public:
    static constexpr const char* JobTitle = "KD358_Disassembler";
    static constexpr int PrefixLength = 12;

    explicit TListingPrinter(QPrinter& printer);

    static QFont PrintFont();
    // False when no job could be started (no printer, no output file) or its
    // output file could not be written whole; Failure() then says why. A job
    // for a file is written beside it and renamed over it once complete, so a
    // failed job leaves the file as it was.
    bool Print(const QStringList& lines);
    const QString& Failure() const { return FailureText; }
    // A new printer with the settings that the set-up dialog chooses.
    static std::unique_ptr<QPrinter> Renewed(const QPrinter& printer);

private:
    bool Paint(const QStringList& lines);
    bool PrintToFile(const QStringList& lines, const QString& target);
    static bool Complete(const QString& pdf);
    // Lines are laid out character by character, as a fixed-pitch font does;
    // the advance of each character is measured once a job.
    qreal Width(const QFontMetricsF& metrics, const QString& text);
    void PrintLine(QPainter& painter, const QFontMetricsF& metrics, const QString& text);
    void DrawRow(QPainter& painter, const QString& text);
    void WrapRow(QPainter& painter, const QString& text);

    QPrinter& Printer;
    QString FailureText;
    QPrinter* Device; // the printer of the job under way
    qreal PageWidth = 0;
    qreal PageHeight = 0;
    qreal LineSpacing = 0;
    qreal Ascent = 0;
    qreal Y = 0;
    std::vector<qreal> Advances;
};
