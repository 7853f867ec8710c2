/*
 * Stores each line and its record in parallel, or with a handler set passes both on and stores
 * nothing.
 */
#include "Memo.h"

void TMemo::SetLineHandler(TLineHandler handler) {
    Handler = std::move(handler);
    if (Handler)
        Clear();
}

void TMemo::Clear() {
    Items.clear();
    Records.clear();
}

void TMemo::Append(std::string_view line, const TLineInfo& info) {
    if (Handler) {
        Handler(line, info);
        return;
    }
    Items.emplace_back(line);
    Records.push_back(info);
}
