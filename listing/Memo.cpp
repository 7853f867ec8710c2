/*
 * Passes each line either to the handler or to the stored list, never to both; setting a handler
 * drops the lines stored so far.
 */
#include "Memo.h"

void TMemo::SetLineHandler(TLineHandler handler) {
    Handler = std::move(handler);
    if (Handler)
        Items.clear();
}

void TMemo::Clear() {
    Items.clear();
}

void TMemo::Add(std::string line) {
    if (Handler)
        Handler(line);
    else
        Items.push_back(std::move(line));
}

void TMemo::Append(std::string_view line) {
    if (Handler)
        Handler(line);
    else
        Items.emplace_back(line);
}
