/*
 * Checks text in two stages: breaking a string into lines, and the Text component that measures,
 * draws and reports on it. The line breaking runs without an engine, on an invented font whose
 * widths can be worked out by hand. The component tests use the real font, so they derive box
 * sizes from measured widths or compare pictures and positions instead of fixed glyph sizes. They
 * also follow the life of the texture a Text draws into, from its first frame to the moment it
 * shows nothing.
 */
#include "platform/ui/Text.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/log/Log.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/TextLayout.h"

using platform::DrawItem;
using platform::GameObject;
using platform::Text;
using platform::TextLayout;
using ::testing::ElementsAreArray;

namespace {

// A monospaced font: 10 pixels a character, lines 12 pixels apart, glyphs 10 pixels high.
TextLayout::Metrics Mono() {
    // Widths count characters, not bytes, and n lines need 12 * (n - 1) + 10 pixels, since the
    // last line needs only the height of its glyphs.
    TextLayout::Metrics m;
    m.width = [](std::string_view s) { return 10 * TextLayout::CountCharacters(s); };
    m.lineHeight = 12;
    m.glyphHeight = 10;
    return m;
}

TEST(TextLayoutBreaking, LinesFollowBreaksWrapAndTheBoxHeight) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        float height;
        bool wrap;
        std::vector<std::string> lines;
    };
    // Fits are inclusive: "one two" is 7 characters or 70 pixels and stays whole in a box of 70,
    // and two lines need 12 + 10 = 22 and fit in 22. At height 35 three lines need 34 and a fourth
    // would need 46. When adding accented text, keep in mind that a hex escape swallows any hex
    // digits after it; here the letters that follow are l and r, which end it.
    const std::vector<Case> cases = {
        {"fits on one line", "Hello", 100, 100, true, {"Hello"}},
        {"empty", "", 100, 100, true, {}},
        {"wraps before the word that would pass the edge", "one two three", 70, 100, true, {"one two", "three"}},
        {"the space at a wrap is dropped, also when doubled", "ab  cd ", 20, 100, true, {"ab", "cd"}},
        {"spaces inside a line stay", "a  b", 100, 100, true, {"a  b"}},
        {"explicit breaks and a blank line", "ab\n\ncd", 100, 100, true, {"ab", "", "cd"}},
        {"Windows line ends", "ab\r\ncd", 100, 100, true, {"ab", "cd"}},
        {"a word wider than the box splits between characters", "ab abcdefghij", 40, 100, true, {"ab", "abcd", "efgh", "ij"}},
        {"lines past the height are cut", "a\nb\nc\nd", 100, 35, true, {"a", "b", "c"}},
        {"wrapped lines are cut too", "aa bb cc", 20, 22, true, {"aa", "bb"}},
        {"a box lower than one line shows nothing", "a", 100, 9, true, {}},
        {"without wrap a long line stays whole", "one two three", 20, 100, false, {"one two three"}},
        {"characters, not bytes", "h\xC3\xA9llo w\xC3\xB6rld", 50, 100, true, {"h\xC3\xA9llo", "w\xC3\xB6rld"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TextLayout::Line> lines = TextLayout::Lay(c.text, c.width, c.height, c.wrap, Mono());
        std::vector<std::string> texts;
        int characters = 0;
        for (const TextLayout::Line& line : lines) {
            texts.push_back(line.text);
            characters += line.characters;
            // The width has to describe the line as kept, so a space dropped at a wrap must be
            // missing from both width and character count.
            EXPECT_EQ(line.width, 10 * line.characters);
        }
        EXPECT_THAT(texts, ElementsAreArray(c.lines));
        int expected = 0;
        for (const std::string& s : c.lines) expected += TextLayout::CountCharacters(s);
        EXPECT_EQ(characters, expected);
    }
}

class TextComponent : public uitest::UiTest {
protected:
    Text& MakeText(const std::string& s, glm::vec2 size) {
        // Uses the scene's first root object as the canvas if there is one, so a test that needs
        // another root must call this first.
        GameObject& canvas = engine.GetScene().RootCount() > 0 ? engine.GetScene().Root(0) : MakeCanvas("canvas");
        label = &Place("label", canvas, {100, 200}, size);
        Text& t = label->AddComponent<Text>();
        t.text = s;
        return t;
    }
    platform::TextureCache& Textures() { return engine.GetRenderer().Textures(); }
    GameObject* label = nullptr;
};

TEST_F(TextComponent, CharacterCountIsWhatTheRectShowsReadableWithoutDrawing) {
    // Starts before the text is made so that a complaint about loading the font is caught too.
    platform::LogCapture log;
    // Real font metrics, measured first so the cases can be built around them.
    Text& probe = MakeText("one two", {1000, 1000});
    const float twoWords = probe.PreferredWidth();
    const float lineHeight = static_cast<float>(probe.LineHeight());
    ASSERT_GT(twoWords, 0.0f);
    ASSERT_GT(lineHeight, 0.0f);
    probe.text = "one two three";
    // Makes sure that the wrapping case below really has to wrap: its box is one pixel wider than
    // "one two", and the full string must not fit in it.
    ASSERT_GT(probe.PreferredWidth(), twoWords + 1.0f);

    struct Case {
        const char* name;
        std::string text;
        glm::vec2 size;
        int characters;
        int lines;
    };
    // Only characters that are shown count: line breaks don't, nor does the space lost at a wrap,
    // so "one two" and "three" give 7 + 5 = 12. A height of 2.5 lines holds two lines, which
    // leaves 4 of the 6 letters.
    const std::vector<Case> cases = {
        {"short", "Hello", {1000, 200}, 5, 1},
        {"empty", "", {1000, 200}, 0, 0},
        {"explicit break", "ab\ncd", {1000, 200}, 4, 2},
        {"wrapped at the width", "one two three", {twoWords + 1.0f, 1000}, 12, 2},
        {"cut by the height", "ab\ncd\nef", {1000, 2.5f * lineHeight}, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe.text = c.text;
        probe.Rect()->SetSizeDelta(c.size);
        EXPECT_EQ(probe.CharacterCount(), c.characters);
        EXPECT_EQ(probe.LineCount(), c.lines);
    }
    // No frame has run, so the counts came from the layout alone.
    EXPECT_EQ(engine.GetTime().FrameCount(), 0u);
    // The message is evaluated only when the check fails, so the first entry is not read from an
    // empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].text;  // the game's own font was found
}

TEST_F(TextComponent, PictureIsMadeAgainOnlyWhenWhatItShowsChanges) {
    Text& text = MakeText("Score 10", {600, 200});
    // Runs a frame and gives the texture of its first draw item, or 0 when nothing was drawn.
    auto drawnTexture = [this] {
        const std::vector<DrawItem> items = Frame();
        return items.empty() ? 0u : items[0].texture;
    };
    const platform::TextureId first = drawnTexture();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(text.Texture(), first);
    EXPECT_EQ(drawnTexture(), first);

    // Colour is a tint at draw; scale only changes how big the picture is shown.
    text.color = {1.0f, 0.0f, 0.0f, 0.5f};
    label->SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_EQ(drawnTexture(), first);
    label->SetLocalScale({1.0f, 1.0f, 1.0f});

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up: none is undone, so each picture is compared with the one just before it
    // and not with the first.
    const std::vector<Change> changes = {
        {"text", [&] { text.text = "Score 11"; }},
        {"font size", [&] { text.fontSize = 30; }},
        {"bold", [&] { text.bold = true; }},
        {"alignment", [&] { text.alignment = Text::Alignment::MiddleCenter; }},
        {"rect size", [&] { text.Rect()->SetSizeDelta({500, 200}); }},
    };
    platform::TextureId previous = first;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Counted before the change, since the same count afterwards means that one picture came
        // and one went, with no texture left behind.
        const size_t held = Textures().Count();
        change.apply();
        const platform::TextureId now = drawnTexture();
        EXPECT_NE(now, 0u);
        EXPECT_NE(now, previous);
        EXPECT_EQ(Textures().Surface(previous), nullptr);  // the old picture was let go
        EXPECT_EQ(Textures().Count(), held);
        EXPECT_EQ(drawnTexture(), now);
        previous = now;
    }

    text.text = "";
    EXPECT_TRUE(Frame().empty());
    // Empty text makes no new picture, but it must still let go of the old one.
    EXPECT_EQ(Textures().Surface(previous), nullptr);
}

TEST_F(TextComponent, PictureHoldsWhiteGlyphsTintedByTheDrawColour) {
    Text& text = MakeText("Wy", {600, 200});
    text.color = {0.1f, 0.2f, 0.3f, 0.4f};
    const std::vector<DrawItem> items = Frame();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].color, text.color);
    const glm::ivec2 size = Textures().Size(items[0].texture);
    int opaque = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const glm::u8vec4 p = Textures().PixelAt(items[0].texture, {x, y});
            // The colour of a fully transparent pixel can't be seen, so only pixels with some
            // coverage have to be white.
            if (p.w == 0) continue;  // r, g, b, a
            ASSERT_EQ(glm::ivec3(p.x, p.y, p.z), glm::ivec3(255, 255, 255)) << x << "," << y;
            opaque += p.w == 255 ? 1 : 0;
        }
    // Without a fully opaque pixel the colour check above could pass on a blank picture.
    EXPECT_GT(opaque, 0);
}

TEST_F(TextComponent, AlignmentPlacesTheTextInsideItsRect) {
    Text& text = MakeText("Hi", {600, 300});  // x 100..700, y 200..500
    struct Case {
        Text::Alignment alignment;
        glm::vec2 expectedCorner;  // the picture's corner on the aligned sides
        glm::vec2 cornerOf;        // which corner: 0 left/top, 0.5 centre, 1 right/bottom
    };
    const std::vector<Case> cases = {
        {Text::Alignment::UpperLeft, {100, 200}, {0, 0}},
        {Text::Alignment::MiddleCenter, {400, 350}, {0.5f, 0.5f}},
        {Text::Alignment::LowerRight, {700, 500}, {1, 1}},
        {Text::Alignment::UpperRight, {700, 200}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        text.alignment = c.alignment;
        const std::vector<DrawItem> items = Frame();
        ASSERT_EQ(items.size(), 1u);
        // Walks from the centre by half the picture's size at most: (1, 1) gives +0.5 on both
        // axes, the bottom-right corner, which LowerRight puts at 100 + 600 = 700 and 200 + 300 =
        // 500. This way the check doesn't depend on how large the glyphs are.
        const glm::vec2 corner = items[0].center + (c.cornerOf - 0.5f) * items[0].size;
        // Centring rounds to whole pixels.
        EXPECT_NEAR(corner.x, c.expectedCorner.x, 1.0f);
        EXPECT_NEAR(corner.y, c.expectedCorner.y, 1.0f);
    }
}

TEST_F(TextComponent, UnusableSizeOrAlignmentIsReportedOnce) {
    Text& text = MakeText("Hello", {600, 200});
    platform::LogCapture log;
    text.fontSize = 0;
    // The count and the frame after it both meet the unusable size, yet the log may hold a single
    // line about it.
    EXPECT_EQ(text.CharacterCount(), 0);
    EXPECT_TRUE(Frame().empty());
    // A usable size is needed again, or nothing would be drawn and the fallback to upper left
    // could not be seen.
    text.fontSize = 40;
    text.alignment = static_cast<Text::Alignment>(12);
    EXPECT_EQ(Frame().size(), 1u);
    // A second frame with the same bad value, to show that the report isn't repeated.
    Frame();
    EXPECT_EQ(log.Count("Text \"label\" has fontSize 0; it shows nothing"), 1);
    EXPECT_EQ(log.Count("Text \"label\" has an unknown alignment 12 (0..8); it is aligned upper left"), 1);
}

}  // namespace
