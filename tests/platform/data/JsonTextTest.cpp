#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/FieldList.h"
#include "platform/data/JsonText.h"

namespace {

using platform::kMaxJsonDepth;

std::string Repeat(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(JsonTextTest, RefusesNestingPastTheLimitBeforeParsing) {
    struct Case {
        std::string text;
        std::string error;  // "" when it parses
    };
    const std::string tooDeep = ": nested deeper than " + std::to_string(kMaxJsonDepth) + " arrays and objects";
    const Case cases[] = {
        {Repeat("[", kMaxJsonDepth) + Repeat("]", kMaxJsonDepth), ""},
        {Repeat("[", kMaxJsonDepth + 1) + Repeat("]", kMaxJsonDepth + 1), "bad JSON at byte 257" + tooDeep},
        {Repeat("{\"a\":", 100000) + "1" + Repeat("}", 100000), "bad JSON at byte 1281" + tooDeep},
        // Siblings do not add up; only nesting counts.
        {"[" + Repeat("[[]],", 1000) + "[]]", ""},
        // Brackets inside strings, escaped quotes included, are text.
        {"[\"" + Repeat("[", 1000) + "\\\"{\", \"\\\\\"]", ""},
        // Unclosed and broken input is the parser's to report, raw bytes escaped.
        {Repeat("[", 100000), "bad JSON at byte 257" + tooDeep},
        {"[1, \xff]", "bad JSON at byte 5: parse error at line 1, column 5: syntax error while parsing value - "
                     "invalid literal; last read: '1, \\xff'"},
        {"", "bad JSON at byte 1: parse error at line 1, column 1: syntax error while parsing value - "
             "unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        nlohmann::json value;
        std::string error;
        EXPECT_EQ(platform::ParseJsonText(c.text, value, error), c.error.empty()) << c.text.substr(0, 60);
        EXPECT_EQ(error, c.error) << c.text.substr(0, 60);
    }
}

TEST(JsonTextTest, DescribeShowsAShortValueWholeAndCutsALongOneWithoutPrintingIt) {
    // Values built in memory may be nested or long beyond any file.
    // Built in place: copying such a value would itself recurse that deep.
    nlohmann::json deep = nlohmann::json::array();
    nlohmann::json* inner = &deep;
    for (int i = 0; i < 100000; ++i) inner = &inner->emplace_back(nlohmann::json::array());
    nlohmann::json wide = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    struct Case {
        nlohmann::json value;
        std::string shown;
    };
    const Case cases[] = {
        {nlohmann::json::parse(R"({"a":[1,2.5,"x"],"b":null})"), R"({"a":[1,2.5,"x"],"b":null})"},
        {"big", "\"big\""},
        {true, "true"},
        {nlohmann::json::object(), "{}"},
        {std::string(40, 'x'), "\"" + std::string(36, 'x') + "..."},
        {std::string(38, 'x'), "\"" + std::string(38, 'x') + "\""},  // exactly 40 characters
        {wide, "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,1..."},
        {{{std::string(1000, 'k'), 1}}, "{\"" + std::string(35, 'k') + "..."},
        // A cut never splits a character: the 37th byte is the second half of the 18th é.
        {"x" + Repeat("\xC3\xA9", 30), "\"x" + Repeat("\xC3\xA9", 17) + "..."},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::fielddetail::Describe(c.value), c.shown);
    EXPECT_EQ(platform::fielddetail::Describe(deep), std::string(37, '[') + "...");
}

}  // namespace
