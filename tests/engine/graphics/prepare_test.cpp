#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "engine/graphics/image.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

/// Counts uploads, and keeps which textures were drawn from.
struct UploadCounter : platform::NullRenderer {
    platform::TextureId CreateTexture(const platform::Bitmap& pixels) override {
        ++uploads;
        return NullRenderer::CreateTexture(pixels);
    }
    void UpdateTexture(platform::TextureId, int, int, const platform::Bitmap&) override { ++uploads; }
    void DrawTriangles(platform::TextureId texture, platform::Blend, platform::Sampling,
                       std::span<const platform::Vertex>) override {
        drawn.insert(texture);
    }

    int uploads = 0;
    std::set<platform::TextureId> drawn;
};

class Preparing : public test::EngineTest {
protected:
    Preparing() { m_painter.emplace(m_renderer); }

    /// A hidden page with an outlined text that shows a number, a picture and a texture.
    static Node& HiddenPage(std::string_view text, std::string_view picture) {
        Node& page = NewNode("Page");
        Node& label = page.AddChild("Label").SetSize({600, 120});
        Text& shown = label.Add<Text>(text);
        shown.fontSize = 70;
        shown.outlineWidth = 6;
        page.AddChild("Coin").SetSize({160, 160}).SetY(-300).Add<Image>(Sprite::Load(picture));
        page.AddChild("Cover").SetSize({64, 64}).SetY(300).Add<Image>(
            Sprite::FromTexture(std::make_shared<Texture>(64, 64, Color32{200, 10, 10, 255})));
        page.SetActive(false);
        return page;
    }

    /// Prepares the page, and paints until everything it asked for is uploaded.
    void PrepareFully(Node& page) {
        m_painter->Prepare(page);
        while (m_painter->IsPreparing()) {
            std::this_thread::yield();
            m_painter->Paint(Scenes::Root());
        }
    }

    /// The uploads that the first frame of showing the page took, and the textures it drew from.
    std::pair<int, std::size_t> FirstFrame(Node& page) {
        page.SetActive(true);
        m_renderer.uploads = 0;
        m_renderer.drawn.clear();
        m_painter->Paint(Scenes::Root());
        return {m_renderer.uploads, m_renderer.drawn.size()};
    }

    UploadCounter m_renderer;
    std::optional<ScenePainter> m_painter;
};

TEST_F(Preparing, APagesGlyphsPicturesAndTexturesAreReadyBeforeItsFirstFrame) {
    // The first paint waits for every sprite; those after it do not.
    m_painter->Paint(Scenes::Root());
    Node& prepared = HiddenPage("Pearls 17", "icons/coin");
    Node& unprepared = HiddenPage("Amber 5", "icons/chip");

    m_painter->Prepare(prepared);
    EXPECT_TRUE(m_painter->IsPreparing());
    while (m_painter->IsPreparing()) {
        std::this_thread::yield();
        m_painter->Paint(Scenes::Root());
    }
    // The number changes before the page shows.
    prepared.FindChild("Label")->Get<Text>()->SetText("Pearls 86");
    const auto [uploads, textures] = FirstFrame(prepared);
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(textures, 3) << "the glyphs, the picture and the texture";

    prepared.SetActive(false);
    const auto [unpreparedUploads, unpreparedTextures] = FirstFrame(unprepared);
    EXPECT_GT(unpreparedUploads, 0);
    EXPECT_EQ(unpreparedTextures, 2) << "a picture shows from the frame after its copy is ready";
}

TEST_F(Preparing, ANumberBringsAlongEveryDigitAndTheMarksOfALongerNumber) {
    struct Case {
        std::string_view prepared;
        std::string_view shown;
    };
    constexpr Case kCases[] = {
        {"Pearls 17", "Pearls 1,086.50"},
        {"0.00 ct", "12,345.67 ct"},
        {"x5", "x10,000"},
    };
    m_painter->Paint(Scenes::Root());
    for (int size = 40; const auto& [prepared, shown] : kCases) {
        Node& page = HiddenPage(prepared, "icons/coin");
        // Sizes of their own, so that no case finds the glyphs of another.
        page.FindChild("Label")->Get<Text>()->fontSize = static_cast<float>(size += 7);
        PrepareFully(page);
        page.FindChild("Label")->Get<Text>()->SetText(shown);
        const int before = m_painter->GlyphsMadeOnTheSpot();
        page.SetActive(true);
        m_painter->Paint(Scenes::Root());
        EXPECT_EQ(m_painter->GlyphsMadeOnTheSpot(), before) << prepared << " shown as " << shown;
        page.SetActive(false);
    }
}

TEST_F(Preparing, AnAnimatedTextKeepsTheGlyphsOfItsSizeAtRestAndTwiceThatWhenEnlargedFar) {
    m_painter->Paint(Scenes::Root());
    Node& page = HiddenPage("Pearls 17", "icons/coin");
    page.FindChild("Label")->SetScale(0.75f);
    PrepareFully(page);

    // The page pops in.
    page.SetActive(true);
    const int prepared = m_painter->GlyphsMadeOnTheSpot();
    for (const float scale : {0.2f, 0.6f, 1.05f, 1.12f, 0.97f, 1.0f}) {
        page.SetScale(scale);
        m_painter->Paint(Scenes::Root());
        EXPECT_EQ(m_painter->GlyphsMadeOnTheSpot(), prepared) << "at " << scale;
    }

    // Far larger than at rest, it is made once more, for as long as it stays so large.
    page.SetScale(1.6f);
    m_painter->Paint(Scenes::Root());
    const int enlarged = m_painter->GlyphsMadeOnTheSpot();
    EXPECT_GT(enlarged, prepared);
    for (const float scale : {1.8f, 1.5f, 1.7f}) {
        page.SetScale(scale);
        m_painter->Paint(Scenes::Root());
        EXPECT_EQ(m_painter->GlyphsMadeOnTheSpot(), enlarged) << "at " << scale;
    }
}

TEST_F(Preparing, APageThatIsGoneBeforeItsTurnIsPassedOver) {
    m_painter->Paint(Scenes::Root());
    Node& gone = HiddenPage("Gone", "icons/coin");
    m_painter->Prepare(gone);
    gone.Destroy();
    RunFrames(1);
    m_renderer.uploads = 0;
    m_painter->Paint(Scenes::Root());
    EXPECT_FALSE(m_painter->IsPreparing());
    EXPECT_EQ(m_renderer.uploads, 0);
}

}  // namespace
}  // namespace vidovaro
