/*
 * Checks text lookup, the choice of country, and the components that put localised texts, colours
 * and sprites on a node. The singleton holds the text table, and components read from it when they
 * are enabled or told to update.
 */
#include "framework/localisation/localizer.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer_image.h"
#include "framework/localisation/localizer_text.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

using Localizer = test::EngineTest;
using CountryCode = theTavrosiLocalizer::CountryCode;

TEST_F(Localizer, LooksTextsUpAndLetsLaterOnesWin) {
    EXPECT_EQ(Localised("MB_OK"), "OK");
    EXPECT_EQ(Localised("NO_SUCH_KEY"), "");
    // The later text replaces the loaded one. Its backslash and n are two characters that become a
    // line break, and {0:n0} groups thousands.
    theTavrosiLocalizer::I().AddText("MB_OK", "{0:n0}\\n{1}");
    EXPECT_EQ(Localised("MB_OK", 1500, "coins"), "1,500\ncoins");
}

TEST_F(Localizer, MatchesCodesInAnyCaseAndKeepsOtherTextsOutOfPaths) {
    theTavrosiLocalizer::SetCountryCode("pt");
    EXPECT_TRUE(theTavrosiLocalizer::IsBR());
    EXPECT_EQ(theTavrosiLocalizer::TryGetCountryCode("E/"), CountryCode::NONE);

    theTavrosiLocalizer::SetCountryCode("../PPText/US");
    EXPECT_TRUE(theTavrosiLocalizer::IsUS());
    // The country reads as US, yet the path inside the code must not lead to a text table, so the
    // key finds nothing.
    EXPECT_EQ(Localised("MB_OK"), "");
}

TEST_F(Localizer, ALabelsOwnTextIsItsKey) {
    Node& node = NewNode();
    const auto& label = node.Add<Text>("MB_OK");
    node.Add<ZupLocalizerText>();
    EXPECT_EQ(label.GetText(), "OK");

    theTavrosiLocalizer::I().AddText("MB_OK", "Fine");
    // Adding a text does not touch labels by itself. The label now reads "OK", so its component
    // must have kept the key to find "Fine".
    theTavrosiLocalizer::I().UpdateAllTexts();
    EXPECT_EQ(label.GetText(), "Fine");
}

TEST_F(Localizer, ImagesFollowThePaymentCountry) {
    static std::string country = "DEFAULT";
    CountryImage::SetCountrySource([] { return country; });
    constexpr auto kUs = static_cast<size_t>(CountryCode::US);
    constexpr Color kRed{1, 0, 0, 1};
    Node& node = Build([&](Node& node) {
        node.Add<Image>();
        auto& colours = node.Add<ZupLocalizerImageColor>().m_cols;
        // Black fills each place before the US one, so red shows that DEFAULT picks exactly the US
        // entry. The sprite list is too short to have one there.
        colours.assign(kUs, kBlack);
        colours.push_back(kRed);
        node.Add<ZupLocalizerImage>().m_sprs = {Sprite::Load("icons/star")};
    });
    const Image& image = *node.Get<Image>();
    EXPECT_EQ(image.color, kRed);
    EXPECT_FALSE(image.overrideSprite);

    country = "DE";
    node.Reactivate();
    EXPECT_EQ(image.color, kRed);
    EXPECT_EQ(image.overrideSprite.Name(), "icons/star");
}

}  // namespace
}  // namespace vidovaro
