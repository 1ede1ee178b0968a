/*
 * Shows the chosen option as a caption and builds the list of options afresh at each opening. A
 * click goes to Open, which builds a canvas holding a blocker, a panel and a button for each
 * option. A tap on the blocker only closes the list, while a tap on an option closes it and hands
 * its index to SetValue. `list_` alone tells whether the list is open.
 */
#include "engine/ui/dropdown.h"

#include "engine/drawing/camera.h"
#include "engine/ui/ui.h"

namespace scrapline {
namespace {

constexpr int kListSortingOrder = 9000;
constexpr Vec2 kBeyondAnyScreen{8000, 8000};

}  // namespace

void Dropdown::SetValue(int index) {
  // Indices without an option become kNoOption before the comparison, so with three options
  // SetValue(7) after SetValue(-1) emits nothing.
  if (!HasOption(index)) index = kNoOption;
  const bool changed = std::exchange(value_, index) != index;
  // Runs even when the index stays the same, so setting it again picks up edited option text.
  ShowCaption();
  if (changed) onValueChanged.Emit(value_);
}

void Dropdown::Open() {
  if (!IsOpen()) list_ = GameObject::Build("DropdownList", &Object(), [this](GameObject& list) { BuildList(list); });
}

void Dropdown::Close() {
  if (const Handle<GameObject> list = std::exchange(list_, nullptr)) list->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) Open();
  Button::OnPointerClick(event);
}

void Dropdown::Awake() {
  Button::Awake();
  ShowCaption();
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  Close();
}

void Dropdown::ShowCaption() {
  if (captionText) captionText->SetText(HasOption(value_) ? options[static_cast<std::size_t>(value_)] : "");
}

void Dropdown::BuildList(GameObject& list) {
  RectTransform::Of(list).Place(Placement::Fill());
  list.AddComponent<Canvas>().OverrideSorting(SortingLayer::UI, kListSortingOrder);
  // Keeps a layout group on the dropdown from counting the list among its members.
  list.AddComponent<LayoutElement>().ignoreLayout = true;
  AddRect(list, "Blocker", Placement::Sized(kBeyondAnyScreen))
      .AddComponent<PointerRelay>()
      .onClick.Connect(this, [this] { Close(); });

  // Five options of 88 with a padding of 12 need 464.
  const float height = listLook.optionHeight * static_cast<float>(options.size()) + 2 * listLook.padding;
  const float roomBelow = Transform().LocalRect().min.y - Transform().WorldToLocal(Camera::MainView().min).y;
  // The negative gap of a whole height puts the panel just outside the dropdown's edge.
  const Placement place =
      height <= roomBelow ? Placement::AlongBottom(height, -height) : Placement::AlongTop(height, -height);
  GameObject& panel = AddImage(list, "Panel", place, listLook.panel).Object();
  panel.AddComponent<PointerRelay>();  // keeps a tap on the rim from pressing the dropdown
  for (int index = 0; HasOption(index); ++index) AddOption(panel, index);
}

void Dropdown::AddOption(GameObject& panel, int index) {
  const float gap = listLook.padding + listLook.optionHeight * static_cast<float>(index);
  const Placement place = Placement::AlongTop(listLook.optionHeight, gap, listLook.padding);
  const SpriteRef mark = index == value_ ? listLook.chosenMark : nullptr;
  GameObject& option = AddImage(panel, "option" + std::to_string(index), place, mark).Object();
  const std::string& caption = options[static_cast<std::size_t>(index)];

  auto& button = option.AddComponent<Button>();
  button.targetGraphic = AddText(option, "Caption", Placement::Fill(), caption, listLook.text);
  button.onClick.Connect(this, [this, index] {
    // With the list closed first, IsOpen is already false when the handlers of `onValueChanged`
    // run.
    Close();
    SetValue(index);
  });
}

}  // namespace scrapline
