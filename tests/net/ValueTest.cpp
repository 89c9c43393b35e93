/*
 * Pins down how message values convert, compare, copy and move, how field lookups treat absent or
 * mismatched entries, and which values JSON text turns into. Conversion depends on the stored
 * kind: a 64-bit integer wraps when narrowed to int, while an oversized float saturates.
 * Unreadable JSON gives a map with status 999, so these tests look for that map and not for an
 * exception.
 */
#include <gmock/gmock.h>

#include <limits>

#include "net/Fields.h"
#include "net/GMJsonUtils.h"
#include "net/Numbers.h"

namespace vedo::test {
namespace {

using testing::ElementsAre;
using Type = GMMsgPackValue::Type;

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// Gives a literal the 64-bit kind; a plain int makes a value of another kind, and the two compare
// unequal.
GMMsgPackValue whole(std::int64_t number) {
    return number;
}

TEST(Value, EveryKindConvertsWithoutFailing) {
    // 4294967301 is 2^32 + 5, so asInt keeps the low 32 bits and gives 5. Text is read by its
    // leading number for asInt and asDouble, so " 12abc" gives 12, yet asInt64 gives 0 for all the
    // texts here. Among the texts, "0" and "false" alone are false; "" and "00" are true.
    const struct {
        GMMsgPackValue value;
        bool flag;
        int integer;
        std::int64_t wide;
        double number;
        std::string text;
    } cases[] = {
        {{}, false, 0, 0, 0, ""},
        {true, true, 1, 1, 1, "true"},
        {-1.5F, true, -1, -1, -1.5, "-1.5000000"},
        {0.1, true, 0, 0, 0.1, "0.1000000000000000"},
        {-5, true, -5, -5, -5, "-5"},
        {whole(4294967301), true, 5, 4294967301, 4294967301.0, "4294967301"},
        {whole(2147483648), true, kMinInt, 2147483648, 2147483648.0, "2147483648"},
        {" 12abc", true, 12, 0, 12, " 12abc"},
        {"3.14159265", true, 3, 0, 3.1415926, "3.14159265"},
        {"-99999999999", true, kMinInt, 0, -99999999999.0, "-99999999999"},
        {"inf", true, 0, 0, 0, "inf"},
        {"", true, 0, 0, 0, ""},
        {"00", true, 0, 0, 0, "00"},
        {"0", false, 0, 0, 0, "0"},
        {"false", false, 0, 0, 0, "false"},
        {GMValueMap{{"a", 1}}, false, 0, 0, 0, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(expected.value.asBool(), expected.flag);
        EXPECT_EQ(expected.value.asInt(), expected.integer);
        EXPECT_EQ(expected.value.asInt64(), expected.wide);
        EXPECT_EQ(expected.value.asDouble(), expected.number);
        EXPECT_EQ(expected.value.asString(), expected.text);
        // Asking for a list where none is held gives an empty one.
        EXPECT_TRUE(expected.value.asValueVectorInt().empty());
    }
}

TEST(Value, NumbersOutOfRangeSaturate) {
    const GMMsgPackValue nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(nan.asInt(), 0);
    EXPECT_EQ(nan.asInt64(), 0);
    EXPECT_EQ(GMMsgPackValue(3e9F).asInt(), kMaxInt);
    // 2^63 is one more than the largest 64-bit integer, and a bare cast of it would be undefined
    // behaviour.
    EXPECT_EQ(GMMsgPackValue(0x1p63).asInt64(), kMax64);
    EXPECT_EQ(GMMsgPackValue(-1e300).asInt64(), kMin64);
    EXPECT_EQ(saturatingAdd(kMin64, -1), kMin64);
    EXPECT_EQ(saturatingMultiply(-kMax64, -2), kMax64);
}

TEST(Value, CopiesAreDeepAndOnlyAssignmentMoves) {
    GMMsgPackValue source = GMValueVector{"a", 2};
    // Despite std::move this copies: the source keeps both elements, even after the copy loses
    // one.
    GMMsgPackValue constructed(std::move(source));
    constructed.asValueVector().pop_back();
    EXPECT_THAT(source.asValueVectorString(), ElementsAre("a", "2"));

    constructed = std::move(source);
    EXPECT_EQ(source.getType(), Type::NONE);

    // The right side is an element of the very list that the assignment replaces, so it has to be
    // taken out before that list is destroyed.
    constructed = std::move(constructed.asValueVector().front());
    // Resetting to the kind already held keeps the content.
    constructed.reset(Type::STRING);
    EXPECT_EQ(constructed.asString(), "a");

    // The value is a string here, so the map returned is not part of it and the write is lost.
    constructed.asValueMap()["lost"] = 1;
    EXPECT_TRUE(constructed.asValueMap().empty());
    constructed.reset(Type::MAP);
    EXPECT_EQ(constructed, GMValueMap());
}

TEST(Value, EqualityNeedsTheSameKindAndSize) {
    const GMMsgPackValue small = GMValueMap{{"a", 1}};
    const GMMsgPackValue large = GMValueMap{{"a", 1}, {"b", 2}};
    EXPECT_NE(small, large);
    // Both directions are tested because a comparison that walked the left map's keys alone would
    // find all of small inside large.
    EXPECT_NE(large, small);
    EXPECT_NE(GMMsgPackValue(1), whole(1));
    // A gap of 1e-7 counts as equal and one of 1e-6 does not.
    EXPECT_EQ(GMMsgPackValue(1.0), GMMsgPackValue(1.0000001));
    EXPECT_NE(GMMsgPackValue(1.0), GMMsgPackValue(1.000001));
}

TEST(Fields, NeverInsertAndKeepAnAdoptedMapAlive) {
    const GMValueMap answer{{"data", "a text"}};
    // "data" holds text, not a map, so the lookups below it go through empty fields and end in 0.
    EXPECT_EQ(Fields(answer).map("data").map("deeper").integer("x"), 0);
    EXPECT_FALSE(Fields(answer).succeeded());
    EXPECT_EQ(answer.size(), 1U);

    // The temporary map is gone after this statement, but the results are still read below. The 7
    // is not a map and is left out, so one entry remains.
    const auto players = Fields(GMValueMap{{"ps", GMValueVector{7, GMValueMap{{"uid", "u1"}}}}}).maps("ps");
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0].text("uid"), "u1");
}

TEST(Json, BecomesValuesOfTheWireKinds) {
    // The first of two equal keys wins, so status is 1. 18446744073709551615 is 2^64 - 1 and
    // becomes -1 in a signed 64-bit integer, while one more than that becomes a float. 1e39 is
    // beyond the range of a float and stays a double. Keys and texts end at an embedded NUL.
    const GMValueMap expected{
        {"status", whole(1)},
        {"big", whole(-1)},
        {"tiny", 0.0F},
        {"prices", GMValueVector{1.5F, 2.0F, 1e39, 0x1p64F}},
        {"items", GMValueVector{whole(-5000000000), "Chắn", {}, true, GMValueMap{{"cut", "a"}}}},
    };
    EXPECT_EQ(GMJsonUtils::parseValueMap(R"({"status": 1, "status": 2, "big": 18446744073709551615,
        "tiny": 0.00000000000000000001e-2147483639, "prices": [1.5, 2.0, 1e39, 18446744073709551616],
        "items": [-5000000000, "Ch\u1eafn", null, true, {"cut\u0000off": "a\u0000b"}]} )"),
              expected);
}

TEST(Json, AnythingButOneShallowObjectIsUnreadable) {
    const auto nested = [](std::size_t depth) {
        // The object is itself one level, so a depth of 64 means 63 arrays inside it.
        return R"({"a":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(GMJsonUtils::parseValueMap(nested(64)).contains("a"));

    // 9e308 is beyond the largest double. The explicit length 4 keeps the NUL and the x behind the
    // object. A million levels would exhaust the stack of a parser that recursed without a limit.
    const std::string unreadable[] = {"",
                                      "<html>",
                                      "[1]",
                                      "7",
                                      "{} {}",
                                      R"({"a":1,})",
                                      R"({"a":9e308})",
                                      std::string("{}\0x", 4),
                                      nested(65),
                                      nested(1'000'000)};
    for (const auto& text : unreadable) {
        EXPECT_EQ(GMJsonUtils::parseValueMap(text), (GMValueMap{{"status", 999}})) << text.substr(0, 20);
    }
}

}  // namespace
}  // namespace vedo::test
