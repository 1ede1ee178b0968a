/*
 * Connects the values of UI components to tweens. Plain fields go through TweenField, which reads
 * and writes them in place. A slider's value and a rectangle's size go through the component's own
 * getter and setter instead, and TypeText drives the number of visible characters.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/ui.h"

namespace scrapline {
namespace {

// `field` is part of `owner`.
template <class T>
Tween TweenField(const Owner& owner, T& field, T to, Pace pace) {
  // Both lambdas hold a reference to the field, so the tween must not outlive it. That is why the
  // owner is the component the field lives in.
  return TweenTo(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, to, pace);
}

}  // namespace

Tween Fade(Graphic& graphic, float toAlpha, Pace pace) { return TweenField(graphic, graphic.color.a, toAlpha, pace); }
Tween Fade(CanvasGroup& group, float toAlpha, Pace pace) { return TweenField(group, group.alpha, toAlpha, pace); }
Tween TweenColor(Graphic& graphic, Color to, Pace pace) { return TweenField(graphic, graphic.color, to, pace); }
Tween TweenFill(Image& image, float toAmount, Pace pace) { return TweenField(image, image.fillAmount, toAmount, pace); }

Tween TweenFlexibleSize(LayoutElement& element, Vec2 to, Pace pace) {
  return TweenField(element, element.flexibleSize, to, pace);
}

Tween TweenSlider(Slider& slider, float toValue, Pace pace) {
  return TweenTo(
      slider, [&slider] { return slider.Value(); }, [&slider](float value) { slider.SetValue(value); }, toValue, pace);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, Pace pace) {
  return TweenTo(
      rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 size) { rect.SetSizeDelta(size); }, to, pace);
}

Tween TypeText(Text& text, std::string_view content, Pace pace) {
  text.SetText(content);
  text.SetVisibleCharacters(0);
  // Counts the new text, so SetText has to come first. Of 10 characters, 3.7 typed shows 3.
  const auto count = static_cast<float>(text.CharacterCount());
  const auto show = [&text, count](float typed) {
    text.SetVisibleCharacters(typed >= count ? TextBlock::kAllCharacters : static_cast<int>(typed));
  };
  return TweenValue(text, 0.0F, count, pace, show).SetEase(Ease::Linear);
}

}  // namespace scrapline
