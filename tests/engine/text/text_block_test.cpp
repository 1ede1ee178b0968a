/*
 * Lays out texts in boxes and checks where lines break, how far the text shrinks, and which
 * vertices and texture its mesh holds. Lines turns a block's pens back into readable text and
 * InkOf reduces a mesh to one rectangle, so that expectations need few exact font metrics. For the
 * same reason box widths are mostly taken from the preferred size of another text.
 */
#include "engine/text/text_block.h"

#include <gmock/gmock.h>

#include "base/random.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"
#include "support/log_capture.h"

namespace scrapline {
namespace {

using testing::ElementsAre;

TextBlock Block(std::string_view text, const TextStyle& style = {}, Vec2 box = {}) {
  TextBlock block;
  block.SetStyle(style);
  block.SetText(text);
  block.SetBox(Rect::Around({}, box));
  return block;
}

// The text with a bar where a new line begins.
std::string Lines(const TextBlock& block) {
  // The size of 1 does not matter, as just the characters are used. They are matched to pens by
  // index, so a space or newline at a break stays before the bar.
  const auto characters = ParseRichText(block.Text(), 1);
  const std::vector<Vec2>& pens = block.Layout().pens;
  std::string lines;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i > 0 && pens[i].y != pens[i - 1].y) lines += '|';
    lines += ToUtf8({characters[i]});
  }
  return lines;
}

Rect InkOf(const Mesh& mesh) {
  // Starts from the first vertex, not from zero, which may lie outside the ink. An empty mesh
  // throws here.
  Rect ink{mesh.vertices.at(0).position, mesh.vertices.at(0).position};
  for (const Vertex& vertex : mesh.vertices) {
    ink = {{std::min(ink.min.x, vertex.position.x), std::min(ink.min.y, vertex.position.y)},
           {std::max(ink.max.x, vertex.position.x), std::max(ink.max.y, vertex.position.y)}};
  }
  return ink;
}

TEST(TextBlockTest, EachLanguageBreaksWhereItsReadersExpect) {
  struct Case {
    const char* text;
    const char* asWideAs;
    const char* lines;
  };
  // The box is exactly as wide as the second text. Korean breaks at its space although more
  // syllables would fit, and a minus stays with its number. A word without a break inside is cut
  // where it must be. In Chinese and Japanese 。 and 」 may not begin a line nor 「 end one: 關卡完成
  // fits, yet 成 moves down with the 。 after it.
  for (const Case& c :
       {Case{"one two three", "one two", "one two |three"}, Case{"a\n\nb", "one", "a\n|\n|b"},
        Case{"level-up -15", "level-u", "level-|up -15"}, Case{"mmmmm", "mm", "mm|mm|m"},
        Case{"공격력 증가합니다", "공격력 증가합", "공격력 |증가합니다"},
        Case{"關卡完成。獲得", "關卡完成", "關卡完|成。獲得"}, Case{"その「プレス」", "その「", "その|「プレ|ス」"}}) {
    EXPECT_EQ(Lines(Block(c.text, {}, {Block(c.asWideAs).PreferredSize().x, 0})), c.lines);
  }
}

TEST(TextBlockTest, TidyLinesLeaveNoStubAndKeepPhrasesWhole) {
  const auto tidy = [](const char* text, const char* asWideAs) {
    return Lines(Block(text, {.tidyLines = true}, {Block(asWideAs).PreferredSize().x, 0}));
  };
  // Filling lines greedily would give three words and then one; tidy lines give two and two. In
  // the same way the last case splits eight characters 4 and 4, though five fit.
  EXPECT_EQ(tidy("one one one one", "one one one"), "one one |one one");
  EXPECT_EQ(tidy("進行状況をクラウドに保存しました。", "進行状況をクラウドに保存しまし"),
            "進行状況をクラウドに|保存しました。");
  EXPECT_EQ(tidy("輸送帶的速度 +5%", "輸送帶的速度"), "輸送帶的速度 |+5%");
  EXPECT_EQ(tidy("ターボスライサー", "ターボスラ"), "ターボス|ライサー");
}

// As a floating number shows one text after another.
TEST(TextBlockTest, ALaterTextIsLaidOutAsInANewBlock) {
  const TextStyle style{.tidyLines = true};
  const Vec2 box{Block("one two").PreferredSize().x, 0};
  TextBlock block = Block("one two three\nfour", style, box);
  // Reading the layout here makes the block arrange three lines before its text changes, so that
  // leftovers of them would show in the pens or the size below.
  ASSERT_EQ(block.Layout().lineCount, 3);

  block.SetText("<size=+4>five</size>");
  const TextBlock fresh = Block("<size=+4>five</size>", style, box);
  EXPECT_EQ(block.Layout().lineCount, 1);
  EXPECT_EQ(block.Layout().pens, fresh.Layout().pens);
  EXPECT_EQ(block.Layout().size, fresh.Layout().size);
}

TEST(TextBlockTest, ShrinksOnlyAsFarAsItMustAndRatherThanSplitAWord) {
  const TextStyle style{.size = 40, .minSize = 20};
  const Vec2 full = Block("Электроэнергия", style).PreferredSize();
  EXPECT_EQ(Block("Электроэнергия", style, full).Layout().scale, 1);

  const TextLayout narrow = Block("Электроэнергия", style, {full.x * 0.7F, 500}).Layout();
  EXPECT_EQ(narrow.lineCount, 1);
  EXPECT_NEAR(narrow.scale, 0.7F, 0.01F);
  EXPECT_TRUE(narrow.fits);

  // A scale of 0.3 would mean size 12. Shrinking stops at 20 / 40 = 0.5, where the word is still
  // too wide.
  const TextLayout hopeless = Block("Электроэнергия", style, {full.x * 0.3F, 30}).Layout();
  EXPECT_EQ(hopeless.scale, 0.5F);
  EXPECT_FALSE(hopeless.fits);
}

TEST(TextBlockTest, CapitalsOfBothFontsStandWhereTheyAreAligned) {
  for (const char* text : {"HOH", "國", "한글", "ЭТАП"}) {
    TextBlock block = Block(text, {.size = 40, .outlineWidth = kTextOutlineWidth}, {400, 200});
    EXPECT_LT(InkOf(block.MeshFor(2)).Center().Length(), 3) << text;
    block.SetStyle({.size = 40, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top});
    EXPECT_LT(Distance(InkOf(block.MeshFor(2)).max, {200, 100}), 12) << text;
  }
}

// Typed lines stand where they will; the line being typed keeps the alignment, so nothing jumps when it is whole.
TEST(TextBlockTest, TypingGrowsEachLineFromWhereItsAlignmentHoldsIt) {
  const char* text = "<color=red>one</color> two\nthree fours";
  // Tags do not count, but the space and the newline do: 7 + 1 + 3 = 11. Those two have no quad,
  // which leaves 6 + 3 = 9 in the mesh.
  const int typedToThr = 11;  // "one two\nthr"
  for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    TextBlock block = Block(text, {.align = align}, {600, 200});
    const Mesh whole = block.MeshFor(1);
    block.SetVisibleCharacters(typedToThr);
    const Mesh typed = block.MeshFor(1);
    const std::size_t firstLine = 6U * Mesh::kVerticesPerQuad;
    ASSERT_EQ(typed.vertices.size(), 9U * Mesh::kVerticesPerQuad);
    EXPECT_EQ(typed.vertices[firstLine - 1].position, whole.vertices[firstLine - 1].position);

    Mesh typing;
    typing.vertices.assign(typed.vertices.begin() + firstLine, typed.vertices.end());
    Mesh finished;
    finished.vertices.assign(whole.vertices.begin() + firstLine, whole.vertices.end());
    const Rect ink = InkOf(typing);
    const Rect line = InkOf(finished);
    switch (align) {
      case TextAlign::Left:
        EXPECT_EQ(ink.min.x, line.min.x);
        break;
      case TextAlign::Center:
        EXPECT_NEAR(ink.Center().x, line.Center().x, 3);
        break;
      case TextAlign::Right:
        EXPECT_NEAR(ink.max.x, line.max.x, 3);
        break;
    }
  }
}

TEST(TextBlockTest, IsRenderedAnewOnlyOnceItsScaleHasComeToRest) {
  TextBlock block = Block("H");
  const auto texelsPerUnit = [&](float pixelsPerUnit) {
    const Mesh& mesh = block.MeshFor(pixelsPerUnit);
    const Vertex& low = mesh.vertices[0];
    const Vertex& high = mesh.vertices[2];
    return (high.uv.x - low.uv.x) * mesh.texture->Width() / (high.position.x - low.position.x);
  };
  EXPECT_NEAR(texelsPerUnit(1), 1, 1e-3F);
  EXPECT_NEAR(texelsPerUnit(1.1F), 1, 1e-3F);
  // A new scale is first met with the old glyph, merely stretched. The second call with the same
  // 1.25 finds it at rest and renders anew.
  EXPECT_NEAR(texelsPerUnit(1.25F), 1, 1e-3F);
  EXPECT_NEAR(texelsPerUnit(1.25F), 1.25F, 1e-3F);
}

TEST(TextBlockTest, AFullGlyphPageIsReplacedWithoutLosingLetters) {
  GlyphCache cache(128);
  const TextureRef firstPage = cache.Page();
  for (const char* text : {"abcdef", "GHIJKL", "mnopqr", "STUVWX", "abcdef"}) {
    TextBlock block = Block(text, {.size = 40});
    const Mesh& mesh = block.MeshFor(1);
    ASSERT_EQ(mesh.vertices.size(), 6U * Mesh::kVerticesPerQuad);
    // The page may be replaced between texts, so a mesh is right only if both its coordinates and
    // its texture come from the page now in use.
    EXPECT_EQ(mesh.vertices[0].uv, cache.Find(text[0], 40, 0).uv.min);
    EXPECT_EQ(mesh.texture, cache.Page());
  }
  EXPECT_NE(cache.Page(), firstPage);
}

TEST(TextBlockTest, RussianLowercaseIsUprightAndNotTakenForLatinLetters) {
  Fonts fonts;
  const auto sameInk = [&](char32_t a, char32_t b) {
    const Coverage left = fonts.Render(a, 40, 0);
    const Coverage right = fonts.Render(b, 40, 0);
    return left.width == right.width && left.height == right.height && left.values == right.values;
  };
  // In cursive Cyrillic these letters take shapes close to the Latin ones beside them; equal
  // coverage would mean that such a shape was drawn.
  for (const auto& [russian, latin] : {std::pair{U'т', U'm'}, {U'п', U'n'}, {U'и', U'u'}, {U'д', U'g'}}) {
    EXPECT_FALSE(sameInk(russian, latin)) << static_cast<unsigned>(russian);
  }
}

TEST(TextBlockTest, AMissingGlyphIsReportedOnceWithoutBeingDrawn) {
  LogCapture log;
  Fonts fonts;
  // No layout is asked for, so setting a block up must be enough to look for its glyphs. The emoji
  // occurs three times in two blocks, yet gives one error.
  Block("Ёж 한 あ 關\n😀 😀");
  Block("😀");
  EXPECT_THAT(log.errors, ElementsAre("Missing glyph: U+1F600"));
  EXPECT_THROW(FontFace("No Such Family", "Bold"), std::runtime_error);
}

TEST(TextBlockTest, RandomMarkupInRandomBoxesAlwaysGivesAFiniteMesh) {
  LogCapture log;
  Random random;
  // The last piece needs its length, or the zero byte would end the string at once. The two before
  // it are a lone lead byte and a lone continuation byte.
  const std::vector<std::string> pieces{
      "<", ">", "</", "<size=", "<size=900>", "<size=0.001>", "</size>", "<color=", "#fff", "<b>",
      "%", "-", "9",  " ",      "\n",         "。",           "한",      "\xF0",    "\x80", {"\0", 1}};
  for (int round = 0; round < 500; ++round) {
    std::string text;
    for (int i = random.Int(0, 24); i > 0; --i) text += random.Pick(pieces);
    TextBlock block = Block(text, {.minSize = 10}, {random.Range(-5, 90), random.Range(-5, 90)});
    ASSERT_EQ(static_cast<int>(block.Layout().pens.size()), block.CharacterCount());
    for (const Vertex& vertex : block.MeshFor(1).vertices) ASSERT_TRUE(std::isfinite(vertex.position.Length()));
  }
}

}  // namespace
}  // namespace scrapline
