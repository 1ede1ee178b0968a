#include "engine/text/text_layout.h"

#include <limits>

#include "engine/text/fonts.h"
#include "engine/text/line_breaks.h"

namespace scrapline {
namespace {

// A line's room above and below its baseline, in ems; capitals and digits stand in its middle.
constexpr float kAscent = 0.97F;
constexpr float kDescent = 0.23F;

constexpr int kSearchSteps = 7;
// Lets a text fit a box that was made from its preferred size, in spite of rounding.
constexpr float kSlack = 1.001F;

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  float fontSize = 0;
  float baseline = 0;  // below the top of the text
};

// A text broken into lines, at its full size.
struct Paragraph {
  std::vector<Line> lines;
  Vec2 size;
  bool splitsWord = false;
  int splitPhrases = 0;

  bool FitsIn(Vec2 room) const { return size.x <= room.x && size.y <= room.y; }
};

// Room that is kept from one layout to the next, since a text is laid out whenever it changes.
struct LayoutRoom {
  std::vector<float> starts;
  std::vector<float> ends;
  Paragraph paragraph;
  Paragraph trial;
};

class LineBreaker {
 public:
  LineBreaker(std::span<const StyledCharacter> text, const TextStyle& style, LayoutRoom& room)
      : text_(text), style_(style), starts_(room.starts), ends_(room.ends) {
    Fonts& fonts = Fonts::Get();
    starts_.clear();
    ends_.clear();
    starts_.reserve(text.size());
    ends_.reserve(text.size());
    float pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i > 0) pen += fonts.Kerning(text[i - 1].code, text[i].code) * std::min(text[i - 1].size, text[i].size);
      starts_.push_back(pen);
      if (text[i].code != U'\n') pen += fonts.Advance(text[i].code) * text[i].size;
      ends_.push_back(pen);
    }
  }

  // Into `paragraph`, whose memory it reuses.
  void Break(float maxWidth, Paragraph& paragraph) const {
    paragraph.lines.clear();
    paragraph.size = {};
    paragraph.splitsWord = false;
    paragraph.splitPhrases = 0;
    for (std::size_t begin = 0; begin < text_.size();) {
      Line line = Measure(begin, EndOfLine(begin, maxWidth, paragraph));
      const float gap = paragraph.lines.empty() ? 0 : (style_.lineSpacing - 1) * (kAscent + kDescent) * line.fontSize;
      line.baseline = paragraph.size.y + gap + kAscent * line.fontSize;
      paragraph.size = {std::max(paragraph.size.x, line.width), line.baseline + kDescent * line.fontSize};
      paragraph.lines.push_back(line);
      begin = line.end;
    }
  }

  float OffsetInLine(const Line& line, std::size_t index) const { return starts_[index] - starts_[line.begin]; }

 private:
  std::size_t EndOfLine(std::size_t begin, float maxWidth, Paragraph& paragraph) const {
    std::size_t lastChance = begin;
    std::size_t lastGoodChance = begin;
    for (std::size_t i = begin; i < text_.size(); ++i) {
      const char32_t code = text_[i].code;
      if (code == U'\n') return i + 1;
      if (!style_.wrap || i == begin || IsBlank(code)) continue;
      if (const char32_t before = text_[i - 1].code; MayBreakBetween(before, code)) {
        lastChance = i;
        if (!style_.tidyLines || EndsPhrase(before, code)) lastGoodChance = i;
      }
      if (ends_[i] - starts_[begin] <= maxWidth) continue;
      if (lastGoodChance > begin) return lastGoodChance;
      ++paragraph.splitPhrases;
      if (lastChance > begin) return lastChance;
      paragraph.splitsWord = true;
      return i;
    }
    return text_.size();
  }

  Line Measure(std::size_t begin, std::size_t end) const {
    Line line{begin, end};
    for (std::size_t i = begin; i < end; ++i) {
      if (IsBlank(text_[i].code)) continue;
      line.width = ends_[i] - starts_[begin];
      line.fontSize = std::max(line.fontSize, text_[i].size);
    }
    if (line.fontSize == 0) line.fontSize = text_[begin].size;
    return line;
  }

  std::span<const StyledCharacter> text_;
  const TextStyle& style_;
  // Where each character would start and end if all stood on one line.
  std::vector<float>& starts_;
  std::vector<float>& ends_;
};

// The largest scale, down to `least`, at which the text fits with its words whole. It tries each in `trial`.
float ScaleToFit(const LineBreaker& breaker, Vec2 room, float least, Paragraph& trial) {
  const auto fitsAt = [&](float scale) {
    breaker.Break(room.x / scale, trial);
    return !trial.splitsWord && trial.FitsIn(room / scale);
  };
  if (least >= 1 || fitsAt(1)) return 1;
  float tooLarge = 1;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (least + tooLarge) / 2;
    (fitsAt(middle) ? least : tooLarge) = middle;
  }
  return least;
}

// As narrow as it gets without another line or a worse break, so that no stub is left over for the last line. It tries
// each width in `trial`, which changes places with `paragraph` when it is better.
void EvenOut(const LineBreaker& breaker, Paragraph& paragraph, Paragraph& trial) {
  if (paragraph.lines.size() < 2 || paragraph.splitsWord) return;
  float tooNarrow = paragraph.size.x / 2;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float middle = (tooNarrow + paragraph.size.x) / 2;
    breaker.Break(middle, trial);
    if (trial.lines.size() > paragraph.lines.size() || trial.splitsWord ||
        trial.splitPhrases > paragraph.splitPhrases) {
      tooNarrow = middle;
    } else {
      std::swap(paragraph, trial);
    }
  }
}

// The share of the spare room that lies to the left of the text, or above it.
float ShareBefore(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5F : 1; }
float ShareBefore(TextVerticalAlign align) {
  return align == TextVerticalAlign::Top ? 0 : align == TextVerticalAlign::Middle ? 0.5F : 1;
}

float Limit(float length) { return length > 0 ? length * kSlack : std::numeric_limits<float>::infinity(); }

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, const TextStyle& style, Rect box) {
  TextLayout layout;
  LayOutText(text, style, box, layout);
  return layout;
}

void LayOutText(std::span<const StyledCharacter> text, const TextStyle& style, Rect box, TextLayout& layout) {
  thread_local LayoutRoom kept;
  const LineBreaker breaker(text, style, kept);
  const Vec2 room{Limit(box.Size().x), Limit(box.Size().y)};
  const float scale = style.minSize > 0 ? ScaleToFit(breaker, room, style.minSize / style.size, kept.trial) : 1;
  Paragraph& paragraph = kept.paragraph;
  breaker.Break(room.x / scale, paragraph);
  if (style.tidyLines) EvenOut(breaker, paragraph, kept.trial);

  layout.size = paragraph.size * scale;
  layout.scale = scale;
  layout.lineCount = static_cast<int>(paragraph.lines.size());
  layout.fits = paragraph.FitsIn(room / scale);
  layout.pens.clear();
  layout.pens.reserve(text.size());
  const float top = box.max.y - (box.Size().y - layout.size.y) * ShareBefore(style.verticalAlign);
  for (const Line& line : paragraph.lines) {
    const float left = box.min.x + (box.Size().x - line.width * scale) * ShareBefore(style.align);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.pens.push_back({left + breaker.OffsetInLine(line, i) * scale, top - line.baseline * scale});
    }
  }
}

}  // namespace scrapline
