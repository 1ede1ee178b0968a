// The shipped data, pictures and texts fit each other. tools/check_content does the same for keys in the code.
#include <gmock/gmock.h>

#include <set>

#include "app/scenes/scenes.h"
#include "base/format.h"
#include "core/const.h"
#include "engine/assets/asset_store.h"
#include "engine/localisation/localisation.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "support/game_test.h"

namespace scrapline {
namespace {

// A missing sprite, term or glyph is a line in the error log, which fails the test.
using ContentTest = GameTest;

// Takes each placeholder from its `{` up to, but without, the `}`: "{0} of {1}" gives "{0" and
// "{1". The multiset ignores order, which a translation may change, but keeps repeats, so a
// placeholder used twice has to be there twice. A brace that is never closed takes the rest of the
// text.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
  std::multiset<std::string> placeholders;
  for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    placeholders.insert(text.substr(open, text.find('}', open) - open));
  }
  return placeholders;
}

TEST_F(ContentTest, EveryLanguageHasEveryTermWithItsPlaceholdersAndGlyphs) {
  const Localisation::Terms& english = Localisation::Get().TermsOf("en");
  for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
    const Localisation::Terms& terms = Localisation::Get().TermsOf(language);
    // Together with the search for each English term below, equal sizes mean that the language has
    // no extra terms either.
    EXPECT_EQ(terms.size(), english.size()) << language;
    for (const auto& [term, original] : english) {
      // Ends the test at once, since `at` below would throw for a missing term.
      ASSERT_TRUE(terms.contains(term)) << language << " lacks " << term;
      EXPECT_EQ(PlaceholdersOf(terms.at(term)), PlaceholdersOf(original)) << language << " " << term;
      // Checks the characters left after parsing, so markup is not looked up as glyphs. A line
      // break needs no glyph.
      for (const StyledCharacter& character : ParseRichText(terms.at(term), 1)) {
        if (character.code != '\n') Fonts::Get().ReportIfMissing(character.code);
      }
    }
  }
}

TEST_F(ContentTest, EveryStageHasItsObjectsRewardsAndRobotPart) {
  for (const StageData& stage : StageData::StageDataList) {
    // The results of these calls are dropped, because the lookup itself is the check.
    FindSprite("Atlas_Lobby", Format("robot_{0}_{1}", stage.chapter, stage.stage));
    Translate(Format("Desc/Stage_{0}_{1}", stage.chapter, stage.stage));
    for (const int reward : stage.reward_list) EXPECT_TRUE(RewardData::RewardDataMap.contains(reward)) << reward;
    EXPECT_EQ(stage.obj_group_list.size(), 3U);
    for (const int group : stage.obj_group_list) {
      // Tallies the group's looks by size: at least eight small ones and exactly one big one are
      // needed. A group without a single look counts 0 for both and fails too.
      std::multiset<bool> areBig;
      for (const DestObjData& look : DestObjData::DestObjDataList) {
        if (look.group == group) areBig.insert(look.is_big);
      }
      EXPECT_TRUE(areBig.count(false) >= 8 && areBig.count(true) == 1) << "group " << group;
    }
  }
  for (const DestObjData& look : DestObjData::DestObjDataList) {
    FindSprite(look.atlas_key, look.sprite_key);
    EXPECT_TRUE(UnitData::UnitDataMap.contains(look.unit_idx)) << look.sprite_key;
    if (!look.debris_key.empty()) FindSprite("Atlas_Object_Common", look.debris_key);
    // Only groups above 0 need dust, six pictures each: group 3 needs Dust_3_1 to Dust_3_6 in the
    // atlas of the look itself.
    for (int dust = 1; dust <= 6 && look.group > 0; ++dust)
      FindSprite(look.atlas_key, Format("Dust_{0}_{1}", look.group, dust));
  }
}

TEST_F(ContentTest, EveryCardAndRewardHasItsPictureAndText) {
  for (const SkillSelectData& card : SkillSelectData::SkillSelectDataList) {
    const SkillData& skill = SkillData::SkillDataMap[card.skill_idx];
    // The picture goes by the name of the skill's type, not by the card, so cards whose skills
    // share a type share picture and description.
    FindSprite("Atlas_Skill", EnumName(skill.skill_type));
    Translate(Format("Desc/D_{0}", skill.skill_type));
  }
  for (const AbilityCardData& card : AbilityCardData::AbilityCardDataList) {
    // An ability card needs the same picture key in both atlases. Its name goes by the skill's
    // index, but its description by the skill's type.
    for (const char* atlas : {"Atlas_Item", "Atlas_Skill"}) FindSprite(atlas, Format("Card_{0}", card.skill_idx));
    Translate(Format("Desc/N_{0}", card.skill_idx));
    Translate(Format("Desc/D_{0}", SkillData::SkillDataMap[card.skill_idx].skill_type));
  }
  for (const RewardData& reward : RewardData::RewardDataList) {
    FindSprite("Atlas_Item", EnumName(reward.type));
    for (const char* term : {"Desc/N_{0}", "Desc/D_{0}", "Name/{0}"}) Translate(Format(term, reward.type));
  }
  for (const auto& choice : Const::FIRST_GAME_SKILL_LIST) {
    for (const int card : choice) EXPECT_EQ(SkillSelectData::SkillSelectDataMap[card].price, 0);
  }
}

TEST_F(ContentTest, EveryTemplateCanBeBuilt) {
  // Has to come first, since the loop below runs over the registered keys.
  RegisterAllTemplates();
  GameObject& asleep = GameObject::Create("asleep");
  // Made inactive before anything is built beneath it, so the templates are only constructed and
  // do not become active in the scene.
  asleep.SetActive(false);
  for (const std::string& key : Templates::Keys()) EXPECT_NO_THROW(Templates::Instantiate(key, &asleep)) << key;
  // The gear table names its templates by key, so a key that no template is registered under shows
  // up here.
  for (const GearData& gear : GearData::GearDataList) EXPECT_TRUE(Templates::Has(gear.addr_key)) << gear.addr_key;
}

}  // namespace
}  // namespace scrapline
