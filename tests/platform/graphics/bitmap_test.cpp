#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace vidovaro::platform {
namespace {

constexpr std::int64_t kLargestSide = 0xFFFFFFFF;

TEST(DecodableSize, HoldsUpToTheLimitForEverySideAHeaderCanState) {
    struct Case {
        std::int64_t width;
        std::int64_t height;
        bool decodable;
    };
    const Case cases[] = {
        {1, 1, true},
        {4096, 4096, true},
        {1, kMostDecodedPixels, true},
        {4097, 4096, false},
        {1, kMostDecodedPixels + 1, false},
        {0, 10, false},
        {10, 0, false},
        {kLargestSide, 1, false},
        {std::int64_t{1} << 31, std::int64_t{1} << 31, false},
        // Multiplied in 64 signed bits, these come out negative.
        {kLargestSide, kLargestSide, false},
        {kLargestSide, 0x80000001, false},
    };
    for (const auto& [width, height, decodable] : cases)
        EXPECT_EQ(IsDecodableSize(width, height), decodable) << width << " x " << height;
}

/// A PNG signature and header chunk that state a size, and nothing to decode after them.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>(side >> shift & 0xFF));
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

TEST(DecodableSize, APngWhoseHeaderStatesTheLargestSidesIsNotDecoded) {
    EXPECT_FALSE(DecodeImage(PngHeader(0xFFFFFFFF, 0xFFFFFFFF)));
    EXPECT_FALSE(DecodeImage(PngHeader(0x10000, 0x10000)));
}

}  // namespace
}  // namespace vidovaro::platform
