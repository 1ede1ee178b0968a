#pragma once

#include <vector>

namespace scrapline {

// Base of the engine's main-thread services that need no set-up. `T::Get()` is the newest living `T`, or else a
// default one that is made on first use; so a test gets a fresh service by declaring one.
template <class T>
class Current {
 public:
  static T& Get() {
    if (Living().empty()) {
      [[maybe_unused]] static T standing;
    }
    return static_cast<T&>(*Living().back());
  }

  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

 protected:
  Current() { Living().push_back(this); }
  ~Current() { std::erase(Living(), this); }

 private:
  static std::vector<Current*>& Living() {
    static std::vector<Current*> living;
    return living;
  }
};

}  // namespace scrapline
