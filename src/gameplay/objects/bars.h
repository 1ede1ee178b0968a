#pragma once

#include "gameplay/objects/destructible_object.h"

namespace scrapline {

// Treasure: it weighs nothing on the belt, and follows each chunk of experience with more.
class Bar : public DestructibleObject {
 public:
  void InitObject(const DestObjData& data) override;
  void DropExp(Vec2 hitPoint) override { PayOut(hitPoint); }

 protected:
  explicit Bar(int extraChunks) : extraChunks_(extraChunks) {}

 private:
  // Goes on after the bar has died.
  Task<> PayOut(Vec2 hitPoint);

  int extraChunks_;
};

// Falls in a gold rain.
class GoldBar : public Bar {
 public:
  GoldBar() : Bar(6) {}
};

// What the claw hand leaves in place of an object.
class SilverBar : public Bar {
 public:
  SilverBar() : Bar(3) {}
};

}  // namespace scrapline
