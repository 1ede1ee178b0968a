#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "shell/action.h"

namespace scrapline {

class Animator;

inline constexpr const char* kCloseButtonTag = "P_CloseBtn";
inline constexpr const char* kPositiveButtonTag = "P_PositiveBtn";
inline constexpr const char* kNegativeButtonTag = "P_NegativeBtn";

// The base of every popup, on the root of its template (see kit/popup_frame.h). It plays "Show" when it is made, wires
// its tagged buttons on its first frame, and on a close request plays "Hide", whose end calls HideAnimDone.
// An opener learns the outcome through listeners; each Set...Listener adds one more.
class RootPopup : public Component {
 public:
  // Runs as it starts to close: the popup's result callback.
  void SetOnWillCloseListener(Action action) { onWillCloseAction_.Add(std::move(action)); }
  void SetOnWillDestroyListener(Action action) { onWillDestroyAction_.Add(std::move(action)); }
  void SetOnDestroyListener(Action action) { onDestroyAction_.Add(std::move(action)); }
  void SetOnClickPositiveListener(Action action) { onPositiveAction_.Add(std::move(action)); }
  void SetOnClickNegativeListener(Action action) { onNegativeAction_.Add(std::move(action)); }

  // The close request. Only the first counts, and none while `doNotClose` is set.
  void OnClickClose();
  // Ends the popup at once, without its will-close listeners or its animation.
  void HideAnimDone() { Close(); }
  bool IsClosing() const { return closing_ || destroying_; }

  void PlaySfx(const std::string& sfxName);

  // Sorts it in front of every open popup.
  void ResetOrder();
  void AddOrder(int orderAmount);
  int GetOrder() const { return order_; }

  // Fits its self-sizing parts to their content now, hidden ones included.
  void RefreshUI();

  bool doNotClose = false;

 protected:
  // An override calls this before its own work.
  void Start() override;
  void OnDestroy() override;
  virtual Task<> CheckBeforeDestroy() { return {}; }

  Handle<Animator> GetAnimator() const { return animator_; }

 private:
  class Listeners {
   public:
    void Add(Action action);
    // Stops at the first failure, which it throws.
    void Run() const;

   private:
    std::vector<Action> actions_;
  };

  void Awake() final;
  void Wire(const char* tag, Action action);
  void Answer(Listeners& listeners);
  Task<> Close();

  Listeners onDestroyAction_;
  Listeners onWillDestroyAction_;
  Listeners onPositiveAction_;
  Listeners onNegativeAction_;
  Listeners onWillCloseAction_;
  Handle<Animator> animator_;
  int order_ = -1;
  bool closing_ = false;
  bool destroying_ = false;
};

}  // namespace scrapline
