#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/temp_folder.h"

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

/// A whole PNG file of that size, every pixel clear.
std::string ClearPng(int width, int height) {
    const TempFolder folder;
    const std::string path = folder / "clear.png";
    if (!SavePng(Bitmap(width, height), path)) return {};
    return ReadFile(path).value_or("");
}

// The decoder would take either file whole; only the size that the header states keeps the larger one out.
// (Sides too large for the decoder itself, up to 2^32 - 1, are left to the table above.)
TEST(DecodableSize, AWholePngOfOneColumnMoreThanTheLimitIsNotDecoded) {
    constexpr int kSide = 4096;
    static_assert(std::int64_t{kSide} * kSide == kMostDecodedPixels);
    const auto atTheLimit = DecodeImage(ClearPng(kSide, kSide));
    ASSERT_TRUE(atTheLimit);
    EXPECT_EQ(atTheLimit->width, kSide);
    EXPECT_EQ(DecodeImage(ClearPng(kSide + 1, kSide)), std::nullopt);
}

}  // namespace
}  // namespace vidovaro::platform
