#pragma once

#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/button.h"

namespace scrapline {

class Text;

// A button that opens a list of options under it, or over it when there is no room. A tap beside the list closes it.
// The list's buttons are named "option0", "option1" and so on.
class Dropdown : public Button {
 public:
  static constexpr int kNoOption = -1;

  struct ListLook {
    SpriteRef panel;
    SpriteRef chosenMark;  // lies behind the present option
    TextStyle text;
    float optionHeight = 88;
    float padding = 12;
  };

  int Value() const { return value_; }
  // An index that no option has means none, and empties the caption. A change is passed on to `onValueChanged`.
  void SetValue(int index);

  bool IsOpen() const { return static_cast<bool>(list_); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;

  std::vector<std::string> options;
  Handle<Text> captionText;
  ListLook listLook;
  Signal<int> onValueChanged;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool HasOption(int index) const { return index >= 0 && index < static_cast<int>(options.size()); }
  void ShowCaption();
  void BuildList(GameObject& list);
  void AddOption(GameObject& panel, int index);

  int value_ = 0;
  Handle<GameObject> list_;
};

}  // namespace scrapline
