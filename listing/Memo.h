#pragma once

#include "LineInfo.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The listing's line list: one entry per TAusgabe::Zeile call, in call order, each with
// what the listing knows of it (LineInfo.h). Lines are Windows-1252 bytes; a control character
// inside a line stays in it.
//
// Kept mode (default): lines and their records are stored; the window shows them in one batch.
// Streaming mode: with a line handler set, each line goes to the handler as it is made and
// nothing is stored (x19list writes it straight out).
class TMemo {
public:
    using TLineHandler = std::function<void(std::string_view line, const TLineInfo& info)>;

    void SetLineHandler(TLineHandler handler);
    void Clear();
    void Append(std::string_view line, const TLineInfo& info);

    const std::vector<std::string>& Lines() const { return Items; }
    // Infos()[i] is the record of Lines()[i].
    const std::vector<TLineInfo>& Infos() const { return Records; }
    std::size_t Count() const { return Items.size(); }

private:
    std::vector<std::string> Items;
    std::vector<TLineInfo> Records;
    TLineHandler Handler;
};
