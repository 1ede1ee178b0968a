/*
 * Describes the running game as JSON, for conditions to test and for printing as one line. A table
 * pairs each member's name with a function that works out its value when asked; Section runs one
 * of them, ToLine runs them all. Most values are read from the game on the spot. Events leave
 * nothing to read later, so a handler connected in the constructor gathers them as they are
 * raised, and errors come from the ErrorLog.
 */
#include "playtest/game_state.h"

#include <fmt/core.h>

#include "app/application.h"
#include "app/command_line.h"
#include "core/game_root.h"
#include "core/player/user_data_json.h"
#include "core/rules/balancing.h"
#include "core/time_system.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/player.h"
#include "playtest/error_log.h"
#include "shell/popups/popup_manager.h"
#include "shell/sound/sound_manager.h"

namespace scrapline {
namespace {

using nlohmann::json;

// 1.35, rather than 1.350000023841858.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

json Popups() {
  json names = json::array();
  // Without a popup manager the list is empty rather than null, so its length can still be
  // compared.
  if (const auto popups = PopupManager::GetInstance()) {
    for (const PopupInfo& popup : popups->Popups()) names.push_back(popup.GetPopupName());
  }
  return names;
}

// A tap finds a button by its name or its tag, so both are listed.
std::vector<std::string> NamesOf(const Button& button) {
  const GameObject& object = button.Object();
  if (object.Tag().empty() || object.Tag() == object.Name()) return {object.Name()};
  return {object.Name(), object.Tag()};
}

json Buttons() {
  json names = json::array();
  for (const Button* button : ReachableButtons()) {
    for (const std::string& name : NamesOf(*button)) names.push_back(name);
  }
  return names;
}

// In world units, as `drag` takes them.
json ButtonPlaces() {
  json places = json::object();
  for (const Button* button : ReachableButtons()) {
    const Vec2 middle = MiddleOf(button->Object());
    // Buttons that share a name or tag share one entry, and the last of them sets it.
    for (const std::string& name : NamesOf(*button)) places[name] = {Rounded(middle.x), Rounded(middle.y)};
  }
  return places;
}

json RunSummary() {
  // Null without a run, and a path below it such as "run.wave" then gives null as well.
  if (!GameManager::Instance()) return nullptr;
  GameManager& run = Run();
  // "won" stays null until the run has ended, so "run.won = false" means a lost run and not one
  // still being played.
  return {{"state", EnumName(run.GetGameState())},
          {"wave", run.GetWave()},
          {"maxWave", Balancing::GetMaxWave()},
          {"level", run.GetMyLevel()},
          {"hp", Rounded(run.GetPlayer().GetLeftHp().ToDouble())},
          {"weight", Rounded(run.GetWeight())},
          {"conveyorY", Rounded(run.GetConveyorY())},
          {"objects", run.GetDestructibleObjectList().size()},
          {"spawning", run.IsSpawning()},
          {"choosing", run.GetUI().IsOpenDoor()},
          {"won", run.GetGameState() == E_GameState::End ? json(run.IsWon()) : json()}};
}

// Null until the game root is initialised, as the player's data is not asked for before that.
json Record() { return GameRoot::Instance()->IsInit() ? UserDataToJson(GameRoot::UDS().GetUD()) : json(); }

json Music() {
  const auto sound = SoundManager::GetInstance();
  return sound ? sound->GetCurrentBgm() : "";
}

json ScheduledNotifications() {
  json list = json::array();
  for (const LocalNotification& notification : Device::Current().GetNotifications().Scheduled()) {
    // Keeps the part of the picture's path after the last slash: "a/b.png" gives "b.png". Without
    // a slash, rfind returns npos, adding 1 wraps to 0, and the whole name stays.
    list.push_back({{"title", notification.title},
                    {"delay", Rounded(notification.delay.count())},
                    {"picture", notification.picture.substr(notification.picture.rfind('/') + 1)}});
  }
  return list;
}

}  // namespace

// The reader is a plain function pointer, so the lambdas in the table capture nothing and get the
// state as an argument.
struct GameState::Member {
  std::string_view name;
  json (*read)(const GameState&);
};

const std::vector<GameState::Member>& GameState::Members() {
  using State = const GameState&;
  // The order here is the order in the printed line. "buttons" is empty while the game is paused,
  // in keeping with Driver::Tap, which refuses to tap then.
  static const std::vector<Member> members{
      {"time", [](State) -> json { return Rounded(Device::Current().GetClock().SinceStart().count()); }},
      {"scene", [](State) -> json { return Scene::Current().Name(); }},
      {"timeScale", [](State) -> json { return Rounded(Time::Scale()); }},
      {"popups", [](State) { return Popups(); }},
      {"buttons", [](State state) { return state.application_.IsPaused() ? json::array() : Buttons(); }},
      {"texts", [](State) -> json { return VisibleTexts(); }},
      {"overflowingTexts", [](State) -> json { return OverflowingTexts(); }},
      {"run", [](State) { return RunSummary(); }},
      {"record", [](State) { return Record(); }},
      {"events", [](State state) -> json { return state.events_; }},
      {"errors", [](State state) -> json { return state.errors_.Lines(); }},
      {"eventParameters", [](State state) { return state.eventParameters_; }},
      {"buttonPlaces", [](State) { return ButtonPlaces(); }},
      {"date", [](State) -> json { return TimeSystem::GetCurTime().ToIso(); }},
      {"gameTime", [](State) -> json { return Rounded(Time::Now()); }},
      {"paused", [](State state) -> json { return state.application_.IsPaused(); }},
      {"language", [](State) -> json { return Localisation::Get().Language(); }},
      {"music", [](State) { return Music(); }},
      {"notifications", [](State) { return ScheduledNotifications(); }},
      {"links", [](State) -> json { return Device::Current().GetLinks().Opened(); }},
  };
  return members;
}

GameState::GameState(Application& application, const ErrorLog& errors) : application_(application), errors_(errors) {
  GameRoot::VAP().eventRaised.Connect(this, [this](const std::string& name, const VhParameters& parameters) {
    // Each event is listed, repeats included, in the order raised.
    events_.push_back(name);
    // A fresh object for each event: only the latest parameters of a name are kept, and none
    // linger from an earlier one that had more.
    json& latest = eventParameters_[name] = json::object();
    for (const VhParameter& parameter : parameters) {
      const auto [key, value] = parameter.ConvertToFirebaseParameter();
      // The value is a variant, and the visit stores it under its own type, so a number stays a
      // number in the JSON.
      latest[key] = std::visit([](const auto& typed) { return json(typed); }, value);
    }
  });
}

json GameState::Section(std::string_view name) const {
  // Only the section asked for is worked out. An unknown name here is a usage error, whereas an
  // unknown step further down a path gives null.
  for (const Member& member : Members()) {
    if (member.name == name) return member.read(*this);
  }
  throw UsageError(fmt::format("the state has no member '{}'", name));
}

std::string GameState::ToLine() const {
  // ordered_json keeps the table's order, where plain json would sort the members by name.
  nlohmann::ordered_json state;
  for (const Member& member : Members()) state[member.name] = member.read(*this);
  // An indent of -1 puts everything on one line, and other scripts are written unescaped. The
  // replace handler puts a substitute character for invalid UTF-8, on which dump would otherwise
  // throw.
  return state.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace scrapline
