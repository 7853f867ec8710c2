#include "RecordReport.h"

#include "MemoryWindow.h"

#include <algorithm>
#include <string>
#include <string_view>

void TRecordReport::Write(TOutputBuffer& err, const TErrorReport::TShown& shown) {
    err.AppendLine(shown.Caption);
    err.AppendText(Text(shown));
}

void TRecordReport::WriteLine(TOutputBuffer& err, const std::string& file, std::size_t line,
                              const TErrorReport::TShown& shown) {
    WriteFileLine(err, file + ":" + std::to_string(line), shown);
}

void TRecordReport::WriteFileLine(TOutputBuffer& err, const std::string& file,
                                  const TErrorReport::TShown& shown) {
    err.AppendBytes("x19list: ");
    err.AppendArgument(file);
    err.AppendBytes(": ");
    WriteFirstLine(err, shown);
    err.AppendBytes("\n");
}

void TRecordReport::WriteNoSectionLine(TOutputBuffer& err, const std::string& file) {
    err.AppendBytes("x19list: ");
    err.AppendArgument(file);
    err.AppendBytes(std::string(": no section <") + MemoryWindow::SectionName + ">\n");
}

void TRecordReport::WriteFirstLine(TOutputBuffer& err, const TErrorReport::TShown& shown) {
    const std::string text = Text(shown);
    err.AppendText(std::string_view(text).substr(0, text.find('\n')));
}

std::string TRecordReport::Text(const TErrorReport::TShown& shown) {
    std::string out;
    const std::string_view text = shown.Text;
    if (shown.Quote.empty()) {
        AppendLines(out, text);
        return out;
    }
    // The quoted line is the end of the text before the quote, the quote and the start of the rest.
    const std::string_view before = text.substr(0, shown.QuoteAt);
    const std::string_view after = text.substr(shown.QuoteAt);
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 without a line feed
    const std::size_t lineEnd = std::min(after.find('\n'), after.size());
    AppendLines(out, before.substr(0, lineStart));
    AppendLine(out, before.substr(lineStart), shown.Quote, after.substr(0, lineEnd));
    AppendLines(out, after.substr(lineEnd));
    return out;
}

void TRecordReport::AppendLines(std::string& out, std::string_view text) {
    for (std::size_t lf; (lf = text.find('\n')) != std::string_view::npos; text.remove_prefix(lf + 1)) {
        AppendLine(out, text.substr(0, lf), {}, {});
        out += '\n';
    }
    AppendLine(out, text, {}, {});
}

// The line head + body + tail; over LongLine characters, the start of what it quotes (or of
// the line), "…" and the length, as the window shortens it.
void TRecordReport::AppendLine(std::string& out, std::string_view head, std::string_view body,
                               std::string_view tail) {
    const std::size_t size = head.size() + body.size() + tail.size();
    constexpr std::size_t Keep = 2 * ShortenedTo + 1; // room for a quote opened within ShortenedTo
    std::string start;
    for (const std::string_view part : {head, body, tail})
        start.append(part.substr(0, Keep - start.size()));
    std::string end; // the last two characters
    for (std::string_view part : {tail, body, head})
        for (; end.size() < 2 && !part.empty(); part.remove_suffix(1))
            end.insert(end.begin(), part.back());
    const std::size_t open = start.find('\'');
    const bool quoted = open < ShortenedTo && end == "'!";
    const std::size_t from = quoted ? open + 1 : 0;
    const std::size_t length = quoted ? size - from - 2 : size;
    if (size <= LongLine || length <= LongLine) {
        out.append(head).append(body).append(tail);
        return;
    }
    out.append(start, 0, from + ShortenedTo);
    out += "\x85"; // "…" in Windows-1252
    if (quoted)
        out += "'!";
    out += " (" + std::to_string(length) + " characters)";
}
