/*
 * Checks the options popup through the lobby, and the level cheats through the cheat popup. Tests
 * set a starting state first, press the real buttons or run a cheat, then read back sound,
 * haptics, preferences, visible texts or progress.
 */
#include <gmock/gmock.h>

#include "engine/localisation/localisation.h"
#include "screens/popups/cheat_popup.h"
#include "shell/sound/sound_manager.h"
#include "support/lobby_test.h"

namespace scrapline {
namespace {

class SettingsTest : public LobbySceneTest {
 protected:
  // The cheat popup stops time while it is open, and picking an entry restarts it at once. The
  // enum value doubles as the button index, and the frames afterwards let the cheat take effect.
  static void RunCheat(Cheat cheat) {
    const auto panel = Finish(Popups().Add<XXX_ChatPopup>("XXX_PopupCheat", E_PopupType::Default));
    StepFrames();
    EXPECT_EQ(Time::Scale(), 0);
    panel->OnClick(static_cast<int>(cheat));
    EXPECT_EQ(Time::Scale(), 1);
    StepFrames(10);
  }

  Localisation localisation;
};

TEST_F(SettingsTest, EachSwitchStartsFromItsSettingAndChangesOnlyThat) {
  // Starts from off, so a switch that ignored the setting and began as on would turn the music off
  // instead of on.
  SoundManager::Instance()->SetIsBgmOn(false);
  OpenLobby();
  Press("OnClickOption");
  Press("bgmToggle");
  Press("vibeToggle");
  EXPECT_TRUE(SoundManager::Instance()->IsBgmOn());
  EXPECT_TRUE(SoundManager::Instance()->IsSfxOn());
  EXPECT_FALSE(device->GetHaptics().IsEnabled());
  // The fallback of 1 makes the check fail if the value was never stored.
  EXPECT_EQ(device->GetPreferences().GetInt("vibe_on", 1), 0);

  Press("sfxToggle");
  EXPECT_FALSE(SoundManager::Instance()->IsSfxOn());
}

TEST_F(SettingsTest, ChoosingALanguageLeavesNoTextOfAnyTabBehind) {
  SetProgress(0, 2, 0);
  for (const char* tab : {"tabStage", "tabUpgrade", "tabAbilityCard"}) {
    // Opens the lobby in one language, switches to option4 on the given tab and collects the
    // texts. Whatever the starting language, the result must match; a text that was not refreshed
    // would differ.
    const auto textsOf = [tab](std::string_view firstLanguage, std::string_view option) {
      Localisation::Get().SetLanguage(firstLanguage);
      OpenLobby();
      for (const std::string_view button : {std::string_view(tab), {"OnClickOption"}, {"lngDropdown"}, option}) {
        Press(button);
      }
      const std::vector<std::string> texts = VisibleTexts();
      Press("P_CloseBtn");
      return texts;
    };
    textsOf("ru", "option4");  // the first visit hands out gifts
    EXPECT_EQ(textsOf("en", "option4"), textsOf("ru", "option4")) << tab;
  }
}

TEST_F(SettingsTest, LevelCheatsStayAmongTheLevelsThatExist) {
  using Level = std::array<int, 3>;
  // A step changes the last number and carries: back from {1, 0, 0} gives {0, 4, 3}. The final
  // level {2, 4, 3} and the nonexistent {0, 9, 1} stay put.
  const struct {
    Level from;
    Cheat cheat;
    Level to;
  } cases[]{
      {{0, 0, 0}, Cheat::LevelBack, {0, 0, 0}}, {{0, 1, 1}, Cheat::LevelBack, {0, 1, 0}},
      {{0, 1, 0}, Cheat::LevelBack, {0, 0, 2}}, {{1, 0, 0}, Cheat::LevelBack, {0, 4, 3}},
      {{0, 0, 1}, Cheat::LevelOn, {0, 0, 2}},   {{0, 0, 2}, Cheat::LevelOn, {0, 1, 0}},
      {{0, 4, 3}, Cheat::LevelOn, {1, 0, 0}},   {{2, 4, 3}, Cheat::LevelOn, {2, 4, 3}},
      {{0, 9, 1}, Cheat::LevelOn, {0, 9, 1}},   {{0, 1, 1}, Cheat::Win, {0, 1, 1}},
  };
  for (const auto& each : cases) {
    SetProgress(each.from[0], each.from[1], each.from[2]);
    RunCheat(each.cheat);
    EXPECT_EQ(Progress(), each.to) << "from " << testing::PrintToString(each.from);
  }
}

}  // namespace
}  // namespace scrapline
