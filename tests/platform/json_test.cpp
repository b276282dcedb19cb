/*
 * Parses JSON text and reads values back from it, including numbers and strings that the writer
 * has just produced. Malformed text must be refused, and so must text that is too deep or too
 * long.
 */
#include "platform/json_reader.h"
#include "platform/json_writer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Json, FindsMembersPastNestedValues) {
    auto document = JsonDocument::parse(R"( {"a": [1, {"b": "inner"}, []], "b": "caf\u00e9", "c": true} )");
    ASSERT_TRUE(document);
    const JsonValue root = document->root();

    // The nested "b" comes earlier in the text, but only the root's own members count.
    EXPECT_EQ(root.member("b").string(), "caf\u00e9");
    EXPECT_EQ(root.member("a").children().size(), 3U);
    EXPECT_EQ(root.member("a").children()[1].member("b").string(), "inner");
    EXPECT_TRUE(root.member("c").boolean());
    // A missing member reads as null, and null can itself be asked for members, so lookups can be
    // chained without checks.
    EXPECT_TRUE(root.member("missing").member("b").is(JsonKind::null));
}

TEST(Json, ReadsBackExactlyWhatWasWritten) {
    for (const double value : {0.1, 12.35, 100.0 / 3, -5'000'000'001.0, 9007199254740991.0, 1e300, 5e-324}) {
        EXPECT_EQ(JsonDocument::parse(JsonWriter().number(value).take())->root().number(), value);
    }
    // The zero character is added separately because a plain literal would end there.
    const std::string awkward = std::string("\"\\/\n\t\x1f\u00f1\U0001F93C") + '\0';
    EXPECT_EQ(JsonDocument::parse(JsonWriter().string(awkward).take())->root().string(), awkward);
}

TEST(Json, RefusesBrokenAndHostileText) {
    // This text is well formed, so it is its million and one values that get it refused.
    std::string endless = "[0";
    for (int value = 0; value < 1'000'000; ++value) endless += ",0";

    const std::string texts[] = {
        "",
        R"({"a":1)",
        R"({"a":1} x)",
        "[1,]",
        "[NaN]",
        "[1e999]",
        "\"\xff\"",
        R"("\ud800")",
        std::string(4096, '\0'),
        std::string(500'000, '[') + std::string(500'000, ']'),
        endless + "]",
    };
    for (const std::string& text : texts) EXPECT_FALSE(JsonDocument::parse(text)) << text.substr(0, 20);
}

} // namespace
} // namespace platform
