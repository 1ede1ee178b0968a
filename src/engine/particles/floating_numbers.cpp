#include "engine/particles/floating_numbers.h"

#include <utility>

#include "base/random.h"
#include "engine/drawing/camera.h"
#include "engine/particles/ramp.h"
#include "engine/tasks/time.h"

namespace scrapline {
namespace {

const Ramp<float> kScaleOverLife{{0, 0.6F}, {0.1F, 1.25F}, {0.25F, 1}, {0.75F, 1}, {1, 0.7F}};
const Ramp<float> kAlphaOverLife{{0.7F, 1}, {1, 0}};

}  // namespace

void FloatingNumbers::Prewarm() {
  const auto room = static_cast<std::size_t>(capacity);
  showing_.reserve(room);
  spare_.resize(room - std::min(room, showing_.size()));
}

void FloatingNumbers::Show(Vec2 position, std::string_view text) {
  if (!showing_.empty() && Count() >= capacity) RetireOldest();
  if (spare_.empty()) spare_.emplace_back();
  Number& number = showing_.emplace_back(std::move(spare_.back()));
  spare_.pop_back();
  number.text.SetStyle(style);
  number.text.SetText(text);
  number.start = position + offset;
  number.travel = {Random::Cosmetic().Range(-scatter, scatter), rise};
  number.life = 0;
}

void FloatingNumbers::RetireOldest() {
  spare_.push_back(std::move(showing_.front()));
  showing_.erase(showing_.begin());
}

void FloatingNumbers::OnDisable() { showing_.clear(); }

void FloatingNumbers::Update() {
  for (Number& number : showing_) number.life += Time::Delta() / static_cast<float>(lifetime.count());
  while (!showing_.empty() && showing_.front().life >= 1) RetireOldest();
}

void FloatingNumbers::Draw(DrawList& list) {
  const Rect view = Camera::MainView();
  for (Number& number : showing_) {
    const float left = 1 - number.life;
    Vec2 position = number.start + number.travel * (1 - left * left);
    const float halfWidth = number.text.Layout().size.x * kWorldUnitsPerSize / 2;
    position.x = std::max(view.min.x + halfWidth, std::min(position.x, view.max.x - halfWidth));

    // Rendered once at its resting size; the pop only scales that.
    const Mesh& mesh = number.text.MeshFor(list.PixelsPerUnit() * kWorldUnitsPerSize);
    const float scale = kScaleOverLife.At(number.life) * kWorldUnitsPerSize;
    list.Add(mesh, Affine::Place(list.SnapToPixel(position), 0, {scale, scale}),
             kWhite.WithAlpha(kAlphaOverLife.At(number.life)));
  }
}

}  // namespace scrapline
