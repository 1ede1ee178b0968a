// Falling apart where cuts have gone through.
#include "base/log.h"
#include "engine/destructible/destructible_collider.h"
#include "engine/destructible/destructible_mass.h"
#include "engine/destructible/destructible_splitter.h"
#include "gameplay/objects/destructible_object.h"
#include "gameplay/run/game_manager.h"

namespace scrapline {
namespace {

constexpr float kSplitFloor = 0.2F;  // the share of its pixels at which an object splits no more
constexpr Seconds kSplitCheckPeriod = 250ms;

}  // namespace

void DestructibleObject::SetSplittable(bool splittable) {
  if (std::exchange(isSplittable_, splittable) == splittable) return;
  if (splittable) {
    EnableSplitter();
  } else {
    DisableSplitter();
  }
}

void DestructibleObject::EnableSplitter() {
  if (!d2dSplitter_) d2dSplitter_ = Object().GetOrAddComponent<DestructibleSplitter>();
  d2dSplitter_->SetEnabled(true);
  if (d2dSprite_) {
    splitEnd_ = d2dSprite_->splitEnded.Connect(this, [this](const auto& pieces) { OnSplitEndCallback(pieces); });
  }
  splitCheck_ = CheckSplitPeriodically();
}

void DestructibleObject::DisableSplitter() {
  if (d2dSplitter_) d2dSplitter_->SetEnabled(false);
  splitEnd_.Disconnect();
  splitCheck_.Cancel();
  isSplitting_ = false;
}

Task<> DestructibleObject::CheckSplitPeriodically() {
  try {
    while (true) {
      co_await Delay(kSplitCheckPeriod);
      if (Run().IsPlaying()) CheckAndTrySplit();
    }
  } catch (const std::exception& failure) {
    LogError("{} : 주기적 분할 체크 중 오류 발생 - {}", Object().Name(), failure.what());
  }
}

void DestructibleObject::CheckAndTrySplit() {
  if (!isSplittable_ || isSplitting_ || !d2dSplitter_ || d2dSprite_->AlphaRatio() <= kSplitFloor) return;
  TrySplitWithTimeoutAsync();
}

Task<> DestructibleObject::TrySplitWithTimeoutAsync() {
  isSplitting_ = true;
  try {
    d2dSplitter_->TrySplit();
    co_await EndOfFrame();
  } catch (const std::exception& failure) {
    LogError("{} : 분할 중 오류 발생 - {}", Object().Name(), failure.what());
  }
  isSplitting_ = false;
}

void DestructibleObject::OnSplitEndCallback(const std::vector<Handle<DestructibleSprite>>& pieces) {
  try {
    if (pieces.size() >= 2) ShareHealth(pieces);
  } catch (const std::exception& failure) {
    LogError("{} : 분할 콜백 처리 중 오류 발생 - {}", Object().Name(), failure.what());
  }
  isSplitting_ = false;
}

// Every piece, this one too, starts afresh at full health for its share of the pixels.
void DestructibleObject::ShareHealth(const std::vector<Handle<DestructibleSprite>>& pieces) {
  int totalCount = 0;
  for (const auto& sprite : pieces) totalCount += sprite->AlphaCount();
  if (totalCount < 1) return;

  const BigNumber wholeHp = maxHp_;
  for (const auto& sprite : pieces) {
    auto* const piece = sprite->Object().GetComponent<DestructibleObject>();
    if (!piece) continue;
    const float share = static_cast<float>(sprite->AlphaCount()) / static_cast<float>(totalCount);
    piece->leftHp_ = piece->maxHp_ = wholeHp * share;
    sprite->referenceAlphaCount = sprite->AlphaCount();
    if (piece == this) continue;
    try {
      SetupSplitPiece(*piece);
    } catch (const std::exception& failure) {
      LogError("{} : 분할된 조각 설정 중 오류 발생 - {}", Object().Name(), failure.what());
    }
  }
}

void DestructibleObject::SetupSplitPiece(DestructibleObject& piece) const {
  GameObject& object = piece.Object();
  piece.sr_ = object.RequireComponent<SpriteRenderer>();
  piece.d2dSprite_ = object.RequireComponent<DestructibleSprite>();
  piece.d2dCollider_ = object.RequireComponent<DestructibleCollider>();
  piece.d2dMass_ = object.RequireComponent<DestructibleMass>();
  piece.rb_ = object.RequireComponent<RigidBody>();
  piece.ListenForContacts();
  // A piece that comes off what the claw or the UFO holds out of the simulation falls on its own, among the run's
  // objects: the claw's grip, which makes its catch kinematic and a child of the claw, holds only what it caught.
  if (rb_) {
    piece.rb_->material = physicMaterial;
    piece.rb_->type = BodyType::Dynamic;
    piece.rb_->SetSimulated(true);
  }
  if (GameObject& objects = Run().GetObjArea(); object.Parent() != &objects) object.SetParent(&objects);

  piece.objData_ = objData_;
  piece.initialMass_ = initialMass_;
  piece.isHaveMass_ = isHaveMass_;
  piece.isStable_ = isStable_;
  piece.isStableOnce_ = isStableOnce_;
  piece.coinDropThreshold_ = coinDropThreshold_;
  // Its chunks count down from its own full health; this object keeps its mark.
  piece.lastCoinDropHp_ = piece.leftHp_;
  piece.isPiece_ = true;

  // Not the swollen scale of an object that is being pressed.
  object.SetLocalScale(originalScale_);
  piece.InitializeDragAndDrop();
  piece.SetSplittable(isSplittable_);
}

}  // namespace scrapline
