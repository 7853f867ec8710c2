#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The listing's line list: one entry per TAusgabe::Zeile call, in call order.
// Lines are Windows-1252 bytes; a control character inside a line stays in it.
//
// Kept mode (default): lines are stored; the window shows them in one batch.
// Streaming mode: with a line handler set, each line goes to the handler as it
// is made and nothing is stored (x19list writes it straight out).
class TMemo {
public:
    using TLineHandler = std::function<void(std::string_view line)>;

    void SetLineHandler(TLineHandler handler);
    void Clear();
    void Add(std::string line);
    // Same as Add, for a line held in a buffer that the caller reuses.
    void Append(std::string_view line);

    const std::vector<std::string>& Lines() const { return Items; }
    std::size_t Count() const { return Items.size(); }

private:
    std::vector<std::string> Items;
    TLineHandler Handler;
};
