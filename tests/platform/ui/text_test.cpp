/*
 * Checks the way from marked-up text to placed glyphs: ParseRichText turns a string into
 * characters with a style for each, LayoutText breaks them into lines inside a box, and Text adds
 * its own colour and size. The parser tests need no font, while the layout tests stop in SetUp
 * when there is none. Expected widths are first measured with the same font, so no glyph sizes are
 * fixed here.
 */
#include <gtest/gtest.h>

#include "harness/test_world.h"
#include "platform/ui/font.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"

namespace by {
namespace {

TEST(RichTextTest, ColourTagsNestAndUnknownOrBrokenTagsStayAsText) {
  const Vec4 red(1, 0, 0, 1), green(0, 1, 0, 1);
  // Closing the inner tag must bring red back for d instead of dropping the colour altogether.
  StyledText t = ParseRichText("a<color=#ff0000>b<color=#0f0>c</color>d</color>e");
  EXPECT_EQ(t.chars, U"abcde");
  EXPECT_FALSE(t.styles[0].color);
  EXPECT_EQ(t.styles[1].color, red);
  EXPECT_EQ(t.styles[2].color, green);
  EXPECT_EQ(t.styles[3].color, red);
  EXPECT_FALSE(t.styles[4].color);

  struct Case { const char* in; const char32_t* shown; };
  const Case literal[] = {
      {"<i>x</i>", U"<i>x</i>"},             // not a tag of ours
      {"<color=#12>x</color>", U"<color=#12>x"},  // bad colour: the tag shows, the stray close is dropped
      {"1 < 2 > 0", U"1 < 2 > 0"},
      {"a <color=red", U"a <color=red"},      // never closed
      {"x</color>y", U"xy"},
  };
  for (const Case& c : literal) EXPECT_EQ(ParseRichText(c.in).chars, c.shown) << c.in;
  EXPECT_EQ(ParseRichText("<color=red>x</color>", false).chars, U"<color=red>x</color>");
}

TEST(RichTextTest, ColourFormsAndOtherTags) {
  EXPECT_EQ(ParseColor("#ff000080"), Vec4(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(ParseColor("#fff"), Vec4(1));
  EXPECT_EQ(ParseColor("white"), Vec4(1));
  EXPECT_FALSE(ParseColor("#ggg"));
  EXPECT_FALSE(ParseColor("#12345"));
  StyledText t = ParseRichText("<b>B</b><size=20>s</size><color=\"#00f\">q</color>");
  EXPECT_EQ(t.chars, U"Bsq");
  EXPECT_TRUE(t.styles[0].bold);
  EXPECT_EQ(t.styles[1].size, 20.0f);
  EXPECT_EQ(t.styles[2].color, Vec4(0, 0, 1, 1));
}

TEST(RichTextTest, Utf8DecodingReplacesBadBytes) {
  EXPECT_EQ(DecodeUtf8("\xe5\x8a\xa0\xe8\xbd\xbd\xe4\xb8\xad"), U"加载中");
  // The literal is split because a hex escape takes in every hex digit after it, b included.
  EXPECT_EQ(DecodeUtf8("a\xff" "b"), U"a\uFFFDb");
  EXPECT_EQ(DecodeUtf8("\xe5\x8a"), U"\uFFFD\uFFFD");  // cut short
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FontLibrary::Get().available()) << "a font file is needed"; }
  test::TestWorld w;
};

TEST_F(TextLayoutTest, EveryShownScriptHasGlyphsIncludingTheLoadingText) {
  for (char32_t c : U"Level 12 +150 x3 Уровень 加载中") {
    // The range also visits the literal's closing zero, which must be skipped.
    if (c == 0 || c == U' ') continue;
    EXPECT_GE(FontLibrary::Get().GlyphFor(c).face, 0) << static_cast<uint32_t>(c);
  }
}

TEST_F(TextLayoutTest, WordsWrapAtSpacesAndLinesAlign) {
  TextSettings s;
  s.fontSize = 30;
  StyledText one = ParseRichText("wood");
  float word = LayoutText(one, s, Rect{0, 0, -1, 0}).width;
  StyledText text = ParseRichText("wood wood wood");
  // Room for two words and the space between them, provided the space is under 0.2 of a word, but
  // not for a third.
  Rect box{0, 0, word * 2.2f, 200};
  TextLayout l = LayoutText(text, s, box);
  ASSERT_EQ(l.lineWidths.size(), 2u);
  EXPECT_GT(l.lineWidths[0], word * 1.9f);
  EXPECT_NEAR(l.lineWidths[1], word, 1e-3f);
  EXPECT_NEAR(l.height, 2 * 30 * FontLibrary::Get().lineHeight() / FontLibrary::kBaseSize, 1e-3f);

  s.alignment = TextAnchor::LowerRight;
  TextLayout right = LayoutText(one, s, box);
  float maxX = 0, minY = 1e9f;
  for (auto& g : right.glyphs) maxX = std::max(maxX, g.hi.x), minY = std::min(minY, g.lo.y);
  EXPECT_NEAR(maxX, box.width, 3);  // the last glyph's picture ends near the right edge
  // Heights count up from the box's bottom, so lower-aligned text starts near 0, not near 200.
  EXPECT_LT(minY, 10);
}

TEST_F(TextLayoutTest, CjkBreaksBetweenCharactersAndNewlinesBreak) {
  TextSettings s;
  s.fontSize = 40;
  float one = LayoutText(ParseRichText("加"), s, Rect{0, 0, -1, 0}).width;
  // At 1.5 characters wide only one fits on a line, so three characters without spaces take three
  // lines.
  EXPECT_EQ(LayoutText(ParseRichText("加载中"), s, Rect{0, 0, one * 1.5f, 100}).lineWidths.size(), 3u);
  // The closing newline opens a third, empty line.
  EXPECT_EQ(LayoutText(ParseRichText("a\nb\n"), s, Rect{0, 0, 500, 100}).lineWidths.size(), 3u);
}

TEST_F(TextLayoutTest, MarkupColoursTheGlyphsAndBestFitShrinks) {
  Text t;
  t.text = "a<color=#00ff00>b</color>";
  t.color = Vec4(1, 1, 1, 0.5f);
  TextLayout l = t.Layout(Rect{0, 0, 400, 100});
  ASSERT_EQ(l.glyphs.size(), 2u);
  EXPECT_EQ(l.glyphs[0].color, Vec4(1, 1, 1, 0.5f));
  // The tag replaces the colour but the Text's alpha still counts: 1 x 0.5 = 0.5.
  EXPECT_EQ(l.glyphs[1].color, Vec4(0, 1, 0, 0.5f));

  t.text = "a long line of text";
  t.fontSize = 80;
  t.wrap = false;
  float wide = t.PreferredWidth();
  t.bestFit = true;
  TextLayout fit = t.Layout(Rect{0, 0, wide / 2, 200});
  EXPECT_LE(fit.width, wide / 2);
  // The lower bound catches a fit that shrinks further than it needs to.
  EXPECT_GT(fit.width, wide / 2 * 0.9f);
}

}  // namespace
}  // namespace by
