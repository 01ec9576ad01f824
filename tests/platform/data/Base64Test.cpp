/*
 * Checks Base64 encoding and decoding in the standard alphabet with padding: known pairs, a round
 * trip over all byte values, and malformed text that must be refused.
 */
#include "platform/data/Base64.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // RFC 4648's own examples: every padding case, the empty string included.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(platform::Base64Encode(Bytes(plain)), encoded) << plain;
        // The leftover byte shows that decoding replaces the content of the output and does not
        // append to it.
        std::vector<uint8_t> back{0xAA};
        ASSERT_TRUE(platform::Base64Decode(encoded, back)) << encoded;
        EXPECT_EQ(back, Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, UsesPlusAndSlashAndRoundTripsEveryByte) {
    // The bits regroup into the sixes 62, 63, 62, 63, the two values written as "+" and "/".
    EXPECT_EQ(platform::Base64Encode({0xFB, 0xFF, 0xBF}), "+/+/");
    std::vector<uint8_t> all;
    // 256 bytes are 85 groups of three and one byte over, so the text also ends in padding.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(255 - i));
    const std::string text = platform::Base64Encode(all);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
    std::vector<uint8_t> back;
    ASSERT_TRUE(platform::Base64Decode(text, back));
    EXPECT_EQ(back, all);
}

TEST(Base64Test, RefusesWhatIsNotStandardBase64AndKeepsTheOutput) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", "Zm-_", "Zg=a", "====", "Zm 9"}) {
        // Known content makes a partial write visible when decoding fails midway, as in "Zg=a".
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_FALSE(platform::Base64Decode(bad, out)) << bad;
        EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3})) << bad;
    }
}

}  // namespace
