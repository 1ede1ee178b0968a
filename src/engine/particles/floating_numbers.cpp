/*
 * Shows short texts that rise, drift and fade, reusing their records to save allocations. Show
 * takes a record from spare_ and appends it to showing_, which therefore runs from oldest to
 * newest. Update marks what newer numbers cover, ages them all and retires from the front, and
 * Draw reads the outcome.
 */
#include "engine/particles/floating_numbers.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "engine/drawing/camera.h"
#include "engine/particles/ramp.h"
#include "engine/tasks/time.h"

namespace scrapline {
namespace {

// The pop: at a life of 0.05, halfway between the first two keys, the scale is 0.925.
const Ramp<float> kScaleOverLife{{0, 0.6F}, {0.1F, 1.25F}, {0.25F, 1}, {0.75F, 1}, {1, 0.7F}};
const Ramp<float> kAlphaOverLife{{0.7F, 1}, {1, 0}};

// A line is taller than its digits.
constexpr float kInkHeightShare = 0.7F;

}  // namespace

Rect FloatingNumbers::Number::Area() const {
  const Rect view = Camera::MainView();
  const Vec2 size = text.Layout().size * Vec2{1, kInkHeightShare} * kWorldUnitsPerSize;
  const float left = 1 - life;
  // Fast at first, then slowing: at half its life a number has covered 1 - 0.25 = 0.75 of its way.
  Vec2 middle = start + travel * (1 - left * left);
  // The left side is applied last, so a text wider than the view keeps its beginning visible.
  middle.x = std::max(view.min.x + size.x / 2, std::min(middle.x, view.max.x - size.x / 2));
  return Rect::Around(middle, size);
}

void FloatingNumbers::Prewarm() {
  const auto room = static_cast<std::size_t>(capacity);
  showing_.reserve(room);
  // Shown and spare records together make up the capacity: with 40 allowed and 10 showing, 30 are
  // spare.
  spare_.resize(room - std::min(room, showing_.size()));
}

void FloatingNumbers::Show(Vec2 position, std::string_view text) {
  // The test for empty matters when the capacity is 0: there is then nothing to retire, and the
  // number is shown all the same.
  if (!showing_.empty() && Count() >= capacity) RetireOldest();
  if (spare_.empty()) spare_.emplace_back();
  Number& number = showing_.emplace_back(std::move(spare_.back()));
  spare_.pop_back();
  number.text.SetStyle(style);
  number.text.SetText(text);
  number.start = position + offset;
  number.travel = {Random::Cosmetic().Range(-scatter, scatter), rise};
  number.life = 0;
  number.isCovered = false;
  number.presence = 1;
  // Done here as well as in Update, so that a covered number is not drawn once more beneath the
  // new one.
  if (coveredFade <= 0s) {
    MarkCovered();
    RetireCovered();
  }
}

void FloatingNumbers::RetireOldest() {
  spare_.push_back(std::move(showing_.front()));
  showing_.erase(showing_.begin());
}

void FloatingNumbers::OnDisable() { showing_.clear(); }

void FloatingNumbers::MarkCovered() {
  std::vector<Rect>& taken = takenAreas_;
  taken.clear();
  // From the newest back, so that a number yields only to newer ones. A covered number claims no
  // area and stays covered, even if the two drift apart.
  for (auto number = showing_.rbegin(); number != showing_.rend(); ++number) {
    if (number->isCovered) continue;
    const Rect area = number->Area();
    number->isCovered = std::ranges::any_of(taken, [&area](const Rect& newer) { return newer.Overlaps(area); });
    if (!number->isCovered) taken.push_back(area);
  }
}

void FloatingNumbers::RetireCovered() {
  for (auto number = showing_.begin(); number != showing_.end();) {
    if (number->isCovered) {
      spare_.push_back(std::move(*number));
      number = showing_.erase(number);
    } else {
      ++number;
    }
  }
}

void FloatingNumbers::Update() {
  MarkCovered();
  if (coveredFade <= 0s) RetireCovered();
  for (Number& number : showing_) {
    // All age by the same step, so no number is further along than the one before it, and retiring
    // may stop at the first that still lives.
    number.life += Time::Delta() / static_cast<float>(lifetime.count());
    // With no fade time the covered ones are already gone, so this never divides by zero. One that
    // has faded out keeps its place, and counts towards the capacity, until its life ends.
    if (number.isCovered) number.presence -= Time::Delta() / static_cast<float>(coveredFade.count());
  }
  while (!showing_.empty() && showing_.front().life >= 1) RetireOldest();
}

void FloatingNumbers::Draw(DrawList& list) {
  for (Number& number : showing_) {
    if (number.presence <= 0) continue;
    // Rendered once at its resting size; the pop only scales that.
    const Mesh& mesh = number.text.MeshFor(list.PixelsPerUnit() * kWorldUnitsPerSize);
    const float scale = kScaleOverLife.At(number.life) * kWorldUnitsPerSize;
    list.Add(mesh, Affine::Place(list.SnapToPixel(number.Area().Center()), 0, {scale, scale}),
             kWhite.WithAlpha(kAlphaOverLife.At(number.life) * number.presence));
  }
}

}  // namespace scrapline
