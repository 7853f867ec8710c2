#include "JsonStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TJson = TJsonStream::TJson;

// Written piece by piece, the document is what the library makes of the whole tree.
TEST(JsonStreamTest, LaysOutAsTheLibraryDumpsTheWholeTree) {
    std::string text;
    TJsonStream json([&text](std::string_view piece) { text += piece; });
    json.BeginObject();
    json.Member("file", "a.x19");
    json.BeginArray("empty");
    json.End();
    json.BeginArray("tables");
    json.Element({{"area", "UserTexte"}, {"entries", TJson::array({{{"address", 1}, {"text", "x"}}})}});
    json.BeginObject();
    json.Member("nested", TJson::array({1, 2}));
    json.BeginArray("inner");
    json.Element(TJson::array());
    json.End();
    json.End();
    json.End();
    json.Member("reports", TJson::array());
    json.End();

    TJson whole;
    whole["file"] = "a.x19";
    whole["empty"] = TJson::array();
    whole["tables"] =
        TJson::array({{{"area", "UserTexte"}, {"entries", TJson::array({{{"address", 1}, {"text", "x"}}})}},
                      {{"nested", TJson::array({1, 2})}, {"inner", TJson::array({TJson::array()})}}});
    whole["reports"] = TJson::array();
    EXPECT_EQ(text, whole.dump(2) + "\n");
}

// DEL and the C1 controls as \u escapes, as the library writes the C0 controls; read back unchanged.
TEST(JsonStreamTest, EscapesEveryControlCharacter) {
    std::string text;
    TJsonStream json([&text](std::string_view piece) { text += piece; });
    const std::string value = "a\x1B\x7F\xC2\x80\xC2\x9F\xC2\xA0\xE2\x82\xAC";
    json.BeginObject();
    json.Member("t\xC2\x9B", value);
    json.End();
    EXPECT_EQ(text, "{\n  \"t\\u009b\": \"a\\u001b\\u007f\\u0080\\u009f\xC2\xA0\xE2\x82\xAC\"\n}\n");
    const TJson back = TJson::parse(text);
    EXPECT_EQ(back["t\xC2\x9B"], value);
}

} // namespace
