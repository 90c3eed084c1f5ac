/*
 * Checks how records turn into JSON text and back. Outer gathers the kinds of member under test,
 * among them a nested Inner, vectors, a fixed array and an enum, and SOLITAIRE_JSON_RECORD
 * registers both types for ToJson and FromJson. Reading yields an optional: malformed text or one
 * unsuitable member gives an empty result, while absent members keep the defaults written in the
 * structs.
 */
#include "platform/JsonUtility.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace jsontest {

// The values skip 1, so Dark's number (2) differs from its position (1).
enum class Shade { Light = 0, Dark = 2 };

// The defaults of count and label are not zero or empty, so a member left at its default can be
// told from one that was cleared.
struct Inner {
    int count = 3;
    std::string label = "inner";
    bool on = false;
    bool operator==(const Inner&) const = default;
};
SOLITAIRE_JSON_RECORD(Inner, count, label, on)

// Member order differs from alphabetical order on purpose.
struct Outer {
    std::string zeta = "z";
    int alpha = 1;
    Inner inner;
    std::vector<Inner> list;
    std::vector<int> numbers;
    // std::vector<bool> hands out proxy objects instead of bool references, so it is a case of its
    // own.
    std::vector<bool> flags;
    std::array<std::string, 2> pair{"", ""};
    Shade shade = Shade::Light;
    double ratio = 0.5;
    bool operator==(const Outer&) const = default;
};
SOLITAIRE_JSON_RECORD(Outer, zeta, alpha, inner, list, numbers, flags, pair, shade, ratio)

}  // namespace jsontest

namespace {

using jsontest::Inner;
using jsontest::Outer;
using platform::FromJson;
using platform::ToJson;

TEST(JsonRecords, WriteCompactTextWithMembersInDeclarationOrder) {
    EXPECT_EQ(
        ToJson(Outer{}),
        R"({"zeta":"z","alpha":1,"inner":{"count":3,"label":"inner","on":false},"list":[],"numbers":[],)"
        R"("flags":[],"pair":["",""],"shade":0,"ratio":0.5})");
}

TEST(JsonRecords, NestedRecordsAndArraysSurviveARoundTrip) {
    Outer filled;
    filled.zeta = "quote \" backslash \\ newline \n tab \t \xE2\x99\xA5";
    // Written as a subtraction because 2147483648 does not fit a 32-bit int.
    filled.alpha = -2147483647 - 1;
    filled.inner = {2147483647, "", true};
    filled.list = {{1, "a", true}, {2, "b", false}, {}};
    filled.numbers = {0, -1, 7};
    filled.flags = {true, false};
    filled.pair = {"deal line", "solution line"};
    filled.shade = jsontest::Shade::Dark;
    filled.ratio = 0.125;

    std::string text = ToJson(filled);
    std::optional<Outer> read = FromJson<Outer>(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, filled);
    EXPECT_EQ(ToJson(*read), text);

    std::optional<std::vector<Inner>> list = FromJson<std::vector<Inner>>(ToJson(filled.list));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, filled.list);
}

TEST(JsonRecords, TextsThatDoNotParseGiveNoRecord) {
    // The zero byte is added as a char because a string built from a literal would stop at it. The
    // 20000 brackets are balanced, so they test that very deep nesting also ends in an empty
    // result.
    const std::vector<std::string> broken = {
        "",
        "   ",
        "{",
        "not json",
        R"({"alpha":1,})",
        R"({"alpha":1} trailing)",
        R"({'alpha':1})",
        R"({"alpha":01})",
        "{\"zeta\":\"\xFF\"}",
        std::string(R"({"zeta":"a)") + '\0' + R"("})",
        std::string(20000, '[') + std::string(20000, ']'),
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_FALSE(FromJson<Outer>(text).has_value());
    }
}

TEST(JsonRecords, MembersOfTheWrongTypeOrRangeGiveNoRecord) {
    // One bad member rejects the whole record. Cut to 32 bits, the largest numbers would look
    // valid: 18446744073709551615 would become -1, and 4294967296 would become 0, which is
    // Shade::Light.
    const std::vector<std::string> wrong = {
        "[]",
        "5",
        "null",
        R"("text")",
        R"({"alpha":"1"})",
        R"({"alpha":1.5})",
        R"({"alpha":true})",
        R"({"alpha":null})",
        R"({"alpha":3000000000})",
        R"({"alpha":-3000000000})",
        R"({"alpha":18446744073709551615})",
        R"({"zeta":5})",
        R"({"inner":{"on":1}})",
        R"({"inner":[]})",
        R"({"list":{}})",
        R"({"list":[1]})",
        R"({"list":[{"count":"x"}]})",
        R"({"numbers":["a"]})",
        R"({"numbers":[1,2.5]})",
        R"({"flags":[true,0]})",
        R"({"pair":["only one"]})",
        R"({"pair":["a","b","c"]})",
        R"({"shade":"Dark"})",
        R"({"shade":4294967296})",
        R"({"ratio":"half"})",
    };
    for (const std::string& text : wrong) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(FromJson<Outer>(text).has_value());
    }
}

TEST(JsonRecords, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    struct Case {
        std::string text;
        Outer expected;
    };
    Outer innerCount;
    innerCount.inner.count = 9;
    Outer oneDefaultItem;
    oneDefaultItem.list = {Inner{}};
    Outer wholeRatio;
    wholeRatio.ratio = 2.0;
    const std::vector<Case> cases = {
        {"{}", Outer{}},
        {R"({"extra":[1,2],"alpha":1})", Outer{}},
        {R"({"inner":{"count":9}})", innerCount},
        {R"({"list":[{}]})", oneDefaultItem},
        {R"({"ratio":2})", wholeRatio},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Outer> read = FromJson<Outer>(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.expected);
    }
}

TEST(JsonRecords, InvalidUtf8IsReplacedOnWritingInsteadOfThrowing) {
    // The literal is split after \xFF because a hex escape also takes in the hex digits that
    // follow, and c and d are hex digits.
    Inner bad{1,
              "ab\xFF"
              "cd",
              false};
    std::string text;
    ASSERT_NO_THROW(text = ToJson(bad));
    std::optional<Inner> read = FromJson<Inner>(text);
    ASSERT_TRUE(read.has_value()) << text;
    // The one bad byte becomes one U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(read->label,
              "ab\xEF\xBF\xBD"
              "cd");
}

}  // namespace
