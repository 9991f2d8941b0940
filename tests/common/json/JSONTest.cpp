/*
 * Checks JSON in both directions: parsing and typed reads first, then the text that
 * createJsonString() writes. Reads are lenient, falling back to the caller's default, so many
 * cases pin which texts convert and which don't. The number cases matter most, as int, 64-bit and
 * Decimal reads follow different rules. LogCapture shows which failures are reported.
 */
#include "common/json/JSON.h"
#include "common/LogCapture.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace brackwell {
namespace {

using namespace testing;

template <class T>
auto read(const std::string& valueText, T defaultValue) {
    // Puts the text in as a raw JSON value, so a JSON string needs its own quotes; the type of the
    // default picks the conversion under test.
    return JSON(R"({"v":)" + valueText + "}").getValue("v", defaultValue);
}

TEST(JSONReading, AcceptsOnlyOneWellFormedObject) {
    LogCapture log;
    // Refused are roots that aren't objects, a repeated key, a missing brace and anything after
    // the object. The last text has an explicit length, so that the x behind the null character
    // belongs to it.
    const std::string texts[] = {"[1]", "5", R"({"a":1,"a":2})", R"({"a":1)", "{} {}", std::string("{}\0x", 4)};
    for (const std::string& text : texts) {
        EXPECT_FALSE(JSON(text).isValid()) << text;
        EXPECT_THAT(log.take(), ElementsAre("Invalid JSON: " + text));
    }
    EXPECT_FALSE(JSON("  ").isValid());
    EXPECT_THAT(log.take(), ElementsAre(AllOf(StartsWith("Null or empty JSON sent. Stack: "), Not(HasSubstr("\n")))));

    // The false turns reporting off. An invalid document then reads like an empty one.
    const JSON quiet("nonsense", false);
    EXPECT_EQ(quiet.getValue("a.b", 3), 3);
    EXPECT_THAT(quiet.getKeyList(), IsEmpty());
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_TRUE(JSON(" {\"a\":{\"a\":1}}\n").isValid());
}

TEST(JSONReading, DeepNestingIsInvalidInsteadOfOverflowingTheStack) {
    const auto nested = [](int depth) { return R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; };
    // A parser that recursed once per bracket without a limit would run out of stack here.
    EXPECT_FALSE(JSON(nested(1'000'000), false).isValid());
    // The object around the arrays is a level too, so this document is exactly MAX_DEPTH deep and
    // still has to pass.
    EXPECT_EQ(JSON(nested(JSON::MAX_DEPTH - 1)).ToString(), nested(JSON::MAX_DEPTH - 1));
}

TEST(JSONReading, WalksPathsAndSharesViews) {
    JSON document(R"({"a":{"b":{"c":"7"}},"n":null})");
    EXPECT_EQ(document.getValue("a.b.c", 0), 7);
    EXPECT_EQ(document.getValue("a.x.c", -1), -1);
    // A path that goes on past a text leads nowhere and gives the default.
    EXPECT_EQ(document.getValue("a.b.c.d", -1), -1);
    EXPECT_TRUE(document.hasKey("a.b"));
    // A key holding null counts as absent here, yet getKeyList() lists it.
    EXPECT_FALSE(document.hasKey("n"));
    EXPECT_FALSE(document.getJSON("a.b.c"));
    EXPECT_THAT(document.getJSON("").getKeyList(), ElementsAre("a", "n"));

    // The view shares the parsed tree: it sees the 8 set through the document and keeps the tree
    // alive once the document is replaced.
    const JSON view = document.getJSON("a.b");
    document.getDict("a.b")->set("d", 8);
    document = JSON();
    EXPECT_EQ(view.getValue("d", 0), 8);
}

TEST(JSONReading, ConvertsNumbersFromTheirLiteralText) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Numbers out of range are held
    // at the nearest end, even from text, while separators, doubled signs and flags give the
    // default.
    const std::pair<const char*, int> ints[] = {
        {"123456789", 123456789}, {"2.5", 2},    {"3.5", 4},        {"1e3", 1000},      {R"(" +12 ")", 12},
        {"1e30", INT_MAX},        {"true", -1},  {R"("nan")", -1},  {R"("1,000")", -1}, {R"("-1e999")", INT_MIN},
        {R"("+-1")", -1},         {R"("")", -1}, {R"("1e-999")", 0}};
    for (const auto& [text, expected] : ints) {
        EXPECT_EQ(read(text, -1), expected) << text;
    }
    // Unlike the int read, this one takes halves upwards, 2.5 to 3 and -2.5 to -2, and accepts
    // thousands separators. The last value is 2^53 - 1: adding a half to it as a double would
    // round up to the next whole number.
    const std::pair<const char*, std::int64_t> longs[] = {{"-3", -3},          {"2.5", 3},
                                                          {"-2.5", -2},        {R"("1,000")", 1000},
                                                          {"1e30", INT64_MAX}, {"9007199254740991", 9007199254740991}};
    for (const auto& [text, expected] : longs) {
        EXPECT_EQ(read(text, std::int64_t{-1}), expected) << text;
    }
    // A Decimal takes leading zeros, separators and a trailing minus, and keeps its two decimals,
    // but it refuses an exponent and gives the default.
    EXPECT_EQ(read(R"("01,200.50-")", Decimal()).ToString(), "-1200.50");
    EXPECT_EQ(read("1e3", Decimal()).ToString(), "0");
    // Counted in ticks of 100 nanoseconds, 864000000000 makes 86,400 seconds, one day.
    EXPECT_EQ(read("864000000000", DateTime::maxValue()), DateTime().addDays(1));
}

TEST(JSONReading, ReadsTextsFlagsAndVectors) {
    // The text is the literal as written; going through a number would lose the final zero.
    EXPECT_EQ(read("12.50", "-"), "12.50");
    EXPECT_EQ(read("false", "-"), "False");
    EXPECT_EQ(read(R"("\u00e9\n")", "-"), "é\n");
    EXPECT_EQ(read(R"("")", "-"), "-");
    EXPECT_EQ(read("[1]", "-"), "-");

    EXPECT_TRUE(read(R"("True")", false));
    EXPECT_FALSE(read("0", true));
    // Read with both defaults to show that "yes" is not understood, rather than taken for true.
    EXPECT_TRUE(read(R"("yes")", true));
    EXPECT_FALSE(read(R"("yes")", false));

    EXPECT_EQ(read("[0,0.5,1,0.25]", Color()), (Color{0, 0.5, 1, 0.25}));
    // Alpha is read from arrays of exactly four; with five elements the colour is still read, but
    // alpha becomes 1.
    EXPECT_EQ(read("[0,0.5,1,0.25,0]", Color()), (Color{0, 0.5, 1, 1}));
    EXPECT_EQ(read("[1,2]", Vec3(9)), Vec3(9));
}

TEST(JSONReading, ArraysAndMapsKeepTheirOrderAndTolerateStrayElements) {
    const JSON document(R"({"list":["1",true,"x",null,2.7,{"k":1}],"rows":[[1,2],[]],"bad":[[1,null]],
                            "map":{"z":"1","2":"5","a.b":3,"+2":"6"}})");
    // Elements that don't convert become zero or empty instead of being dropped, so the indices
    // still match the document. Here 2.7 gives 0, whereas a single int read would round it.
    EXPECT_THAT(document.getIntArray("list"), ElementsAre(1, 1, 0, 0, 0, 0));
    EXPECT_THAT(document.getFloatArray("list"), ElementsAre(1, 1, 0, 0, 2.7F, 0));
    EXPECT_THAT(document.getStringArray("list"), ElementsAre("1", "True", "x", "", "2.7", ""));
    EXPECT_FALSE(document.getJsonArray("list").front());
    EXPECT_EQ(document.getJsonArray("list").back().getValue("k", 0), 1);
    EXPECT_THAT(document.getIntArray("map"), IsEmpty());

    EXPECT_THAT(document.getIntListList("rows"), ElementsAre(ElementsAre(1, 2), IsEmpty()));
    // A null within nested lists can't be an int and throws; the text version has std::nullopt for
    // it.
    EXPECT_THROW(document.getIntListList("bad"), std::invalid_argument);
    EXPECT_THAT(document.getStringListList("bad"), ElementsAre(ElementsAre("1", std::nullopt)));

    EXPECT_EQ(JSON::createJsonString(document.getStringIntDict("map")), R"({"z":1,"2":5,"a.b":3,"+2":6})");
    // Keys that aren't whole numbers are left out. "2" and "+2" are the same key, and the later
    // value, 6, wins.
    EXPECT_THAT(document.getIntIntDict("map"), ElementsAre(Pair(2, 6)));
}

TEST(JSONWriting, WritesEachKindCompactly) {
    // Floats are cut to seven significant digits before getting three decimals, so 123456.789 is
    // written as 123456.800, and -0.0001 loses its minus sign with its digits. Large doubles get
    // no exponent. Numbers inside a parsed JSON come out as texts, so its 5 is written "5".
    const std::pair<Value, const char*> cases[] = {
        {Dictionary{{"b", 1}, {"a", 2.5}, {"", true}, {"e", nullptr}, {"f", ValueList{std::int64_t{-1}, "z"}}},
         R"({"b":1,"a":2.500,"":true,"e":null,"f":[-1,"z"]})"},
        {std::vector{0.1F, -0.25F, 123456.789F, 7.0F, -0.0001F}, "[0.100,-0.250,123456.800,7.000,0.000]"},
        {std::vector{2.0005, 999.9995, 0.0005, 1e20}, "[2.001,1000.000,0.001,100000000000000000000.000]"},
        {NAN, "null"},
        {"\"\\\n\t\x1f é", R"("\"\\\n\t\u001f é")"},
        {std::map<int, std::vector<std::string>>{{3, {"x"}}}, R"({"3":["x"]})"},
        {ValueList{JSON(R"({"a":5})"), JSON()}, R"([{"a":"5"},null])"},
        {ValueList{Vec2(1, 2), DateTime(5), Decimal::parse("1.50")}, "[[1.000,2.000],5,1.50]"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(JSON::createJsonString(value), expected);
    }
    // With a name the result is a member for use inside an object, not a document by itself.
    EXPECT_EQ(JSON::createJsonString(Dictionary(), "unreported_results"), R"("unreported_results":{})");
}

TEST(JSONWriting, ReportsAnUnknownKindAndKeepsTheTextValid) {
    LogCapture log;
    // Rect has no written form; null takes its place so that the commas and the index of the 1
    // stay right.
    EXPECT_EQ(JSON::createJsonString(ValueList{Rect(), 1}), "[null,1]");
    EXPECT_THAT(log.take(), ElementsAre("JSON.buildJsonString() Error with value type: brackwell::Rect"));
}

} // namespace
} // namespace brackwell
