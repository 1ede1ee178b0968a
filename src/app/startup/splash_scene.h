#pragma once

#include "engine/scene/game_object.h"
#include "engine/tasks/task.h"

namespace scrapline {

class Slider;
class Text;

// The first scene's one behaviour. It sets the device up, starts every service in order and then lets the next scene
// in: the first stage for a new player, else the lobby. It runs once in a process. When the game's data cannot be
// loaded, the scene stays and says so.
class SplashScene : public Component {
 public:
  Handle<GameObject> logo;
  Handle<GameObject> defaultCanvas;  // the loading canvas
  Handle<Text> loadingText;
  Handle<Slider> loadingBar;

 private:
  void Awake() override;
  void Start() override { StartUp(); }

  Task<> StartUp();
  Task<> ShowLogo();
  Task<> InitManager();
  Task<> InitData();
  Task<> LoadTables();
  Task<> TellOfTroubledLoad();
  Task<> EnterNextScene();
  void ShowProgress(float share);
  void ShowFailure();

  bool initAds_ = false;  // the ad network is ready, or not worth waiting for
};

}  // namespace scrapline
