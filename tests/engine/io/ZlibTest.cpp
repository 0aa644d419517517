/*
 * Checks that deflate and inflate undo each other, and that inflate gives no value for a stream
 * that is damaged, cut short, empty or longer than the cap once unpacked.
 */
#include "engine/io/Zlib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(ZlibTest, RoundTripsTextLargerThanOneBuffer) {
    std::string text;
    // With i running up to five digits this builds 888,890 bytes of UTF-8.
    for (int i = 0; i < 50000; ++i)
        text += "item#" + std::to_string(i) + "#中文\n";
    const auto packed = bytesOf(deflate(text));
    ASSERT_FALSE(packed.empty());
    EXPECT_EQ(inflate(packed), text);
}

TEST(ZlibTest, EmptyInputGivesEmptyOutput) {
    EXPECT_EQ(inflate(bytesOf(deflate(""))), "");
}

TEST(ZlibTest, CorruptTruncatedOrEmptyStreamsAreNoText) {
    const auto packed = bytesOf(deflate(std::string(10000, 'x') + "tail"));
    auto corrupt = packed;
    corrupt[corrupt.size() / 2] ^= 0xFF;
    corrupt[corrupt.size() - 1] ^= 0xFF; // the checksum
    // A zlib stream ends in a four-byte checksum, so dropping five bytes also costs the compressed
    // data its last byte.
    const std::vector<std::uint8_t> truncated(packed.begin(), packed.end() - 5);
    const std::vector<std::vector<std::uint8_t>> cases = {corrupt, truncated, {}, bytesOf("not zlib at all")};
    for (const auto& c : cases)
        EXPECT_FALSE(inflate(c)) << c.size();
}

TEST(ZlibTest, OutputBeyondTheCapIsRejected) {
    const auto packed = bytesOf(deflate(std::string(200000, '\0')));
    // The cap is inclusive: 200000 bytes fail at 199999 and pass at 200000.
    EXPECT_FALSE(inflate(packed, 199999));
    EXPECT_EQ(inflate(packed, 200000)->size(), 200000u);
}

} // namespace
} // namespace engine
