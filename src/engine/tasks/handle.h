// Identity and lifetime. Whatever outlives a call (a member, a capture, a local that crosses a co_await) holds a
// Handle, never a pointer or a reference. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace scrapline {

class DeadHandle : public std::logic_error {
 public:
  DeadHandle() : std::logic_error("used an object that was never set or has been destroyed") {}
};

namespace detail {

// The generation now living in each slot.
inline std::vector<std::uint32_t> generations;

struct Identity {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 is nobody

  bool Alive() const { return generation != 0 && generations[slot] == generation; }
  friend bool operator==(Identity, Identity) = default;
};

[[noreturn]] void ThrowDeadHandle();

}  // namespace detail

// Anything that handles can point at, and that tasks, tweens and subscriptions can belong to. Scene objects and
// components are owners; a plain class with coroutine members derives from this too.
class Owner {
 public:
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

 protected:
  Owner();
  ~Owner();

  // Ends what belongs to this owner ahead of its destructor, so that a task unwinds while the owner is still whole.
  void EndOwnedWork() { ended_ = true; }

 private:
  template <class T>
  friend class Handle;
  friend class Tether;

  detail::Identity identity_;
  bool ended_ = false;
};

// A reference that knows when its target is gone: it then tests false, and using it throws DeadHandle.
// A member may be a handle to a class that is only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), identity_(target ? IdentityOf(*target) : detail::Identity{}) {}
  Handle(T& target) : Handle(&target) {}

  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  explicit operator bool() const { return identity_.Alive(); }

  // Null when the target is gone.
  T* Get() const { return identity_.Alive() ? target_ : nullptr; }

  T& operator*() const {
    if (!identity_.Alive()) detail::ThrowDeadHandle();
    return *target_;
  }
  T* operator->() const { return &**this; }

  // Empty when the target is gone or of another type.
  template <class Other>
  Handle<Other> As() const {
    return dynamic_cast<Other*>(Get());
  }

  // All dead handles are equal to each other and to nullptr.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  static detail::Identity IdentityOf(const Owner& owner) { return owner.identity_; }

  T* target_ = nullptr;
  detail::Identity identity_;
};

// Ties a task, tween or subscription to its owner. A default tether has no owner and never breaks.
class Tether {
 public:
  Tether() = default;
  Tether(const Owner& owner) : owner_(owner), tied_(true) {}
  Tether(const Owner* owner) : owner_(owner), tied_(true) {}
  template <class T>
  Tether(const Handle<T>& owner) : Tether(owner.Get()) {}

  bool Broken() const { return tied_ && (!owner_ || owner_->ended_); }
  bool Tied() const { return tied_; }
  bool TiedTo(const Owner& owner) const { return owner_.Get() == &owner; }
  friend bool operator==(const Tether&, const Tether&) = default;

 private:
  Handle<const Owner> owner_;
  bool tied_ = false;
};

}  // namespace scrapline
