#include <gtest/gtest.h>

#include <string>

#include "platform/log/Printable.h"

namespace {

TEST(PrintableTest, KeepsTextAndEscapesEveryOtherByte) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain words, 1.5 # ~", "plain words, 1.5 # ~"},
        {"tab\there\nnew\r", "tab\\x09here\\x0anew\\x0d"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\x1b[31mred\x7f", "\\x1b[31mred\\x7f"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x88", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x88"},  // é, €, a balloon
        {"\xff\xfe", "\\xff\\xfe"},
        {"cut \xC3", "cut \\xc3"},                 // a sequence broken off at the end
        {"\xC3(", "\\xc3("},                       // a lead byte without its continuation
        {"\xC0\xAF", "\\xc0\\xaf"},                // an overlong '/'
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},       // a surrogate
        {"\xC2\x85", "\\xc2\\x85"},                // a C1 control
        {"\xEF\xBB\xBFgo", "\\xef\\xbb\\xbfgo"},   // an invisible byte order mark
        {"a\xE2\x80\xAE" "b", "a\\xe2\\x80\\xaeb"},  // a right-to-left override
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Printable(c.text), c.shown) << c.shown;
}

}  // namespace
