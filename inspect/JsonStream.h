#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON document as it goes, laid out as the library's dump with an indent of two
// writes a whole tree: each value through the library, objects and arrays opened and closed
// here, so that no document is ever held whole. DEL and the C1 controls are written as \u
// escapes, as every other control character is.
//
//   TJsonStream json([&](std::string_view piece) { out += piece; });
//   json.BeginObject();
//   json.Member("file", path);
//   json.BeginArray("sections");
//   json.Element({{"name", "Header"}, {"line", 1}});
//   json.End();      // the array
//   json.End();      // the object: the document is whole, with a final line feed
class TJsonStream {
public:
    using TJson = nlohmann::ordered_json;
    using TSink = std::function<void(std::string_view piece)>;

    explicit TJsonStream(TSink sink);

    void BeginObject(std::string_view key = {});
    void BeginArray(std::string_view key = {});
    void Member(std::string_view key, const TJson& value);
    void Element(const TJson& value);
    void End();

    // The text with DEL and the C1 controls (U+0080 to U+009F) written as \u escapes: the
    // library writes them raw, and a terminal that shows the document would obey some of them.
    static std::string EscapeControls(const std::string& json);

private:
    struct TLevel {
        bool Array;
        bool Any; // an item was written
    };

    void StartItem(std::string_view key);
    void Write(const TJson& value);

    TSink Sink;
    std::vector<TLevel> Levels;
};
