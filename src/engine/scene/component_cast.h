// The cast that every look-up of a component makes, remembered. Whether a component is a T, and where its T is,
// depends on its concrete class alone, so each concrete class asks dynamic_cast once for each T; a failing
// dynamic_cast compares type names, and the walks of each frame make thousands of them.
//
// Only for components that are whole: attached to an object, neither being made nor being destroyed, since a
// component's concrete class is another one inside its own constructor and destructor. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/scene/component.h"

namespace scrapline {
namespace detail {

// What a cast to one class gives, by the number of the concrete class: how far the result lies from the component,
// or that there is none. It starts empty, with nothing to set up, so that it works from the first call on.
struct CastMemo {
  static constexpr std::ptrdiff_t kNotAsked = std::numeric_limits<std::ptrdiff_t>::min();
  static constexpr std::ptrdiff_t kNoMatch = std::numeric_limits<std::ptrdiff_t>::max();

  // Makes room for that number; the new places are kNotAsked. The array lives as long as the process.
  void Reach(std::uint32_t number);

  std::ptrdiff_t* offsets = nullptr;
  std::uint32_t size = 0;
};

template <class T>
inline CastMemo castMemo;

// A number for each concrete class of component, from 1 up; the same class always has the same number.
std::uint32_t ConcreteClassNumber(const Component& component);

template <class T>
T* Offset(Component& component, std::ptrdiff_t offset) {
  return offset == CastMemo::kNoMatch ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

template <class T>
[[gnu::noinline]] T* CastAndRemember(Component& component) {
  if (component.concreteClass_ == 0) component.concreteClass_ = ConcreteClassNumber(component);
  CastMemo& memo = castMemo<T>;
  memo.Reach(component.concreteClass_);
  std::ptrdiff_t& offset = memo.offsets[component.concreteClass_];
  if (offset == CastMemo::kNotAsked) {
    auto* const match = const_cast<std::remove_const_t<T>*>(dynamic_cast<T*>(&component));
    offset = match ? reinterpret_cast<char*>(match) - reinterpret_cast<char*>(&component) : CastMemo::kNoMatch;
  }
  return Offset<T>(component, offset);
}

}  // namespace detail

// Exactly what dynamic_cast<T*> gives.
template <class T>
T* CastComponent(Component& component) {
  const detail::CastMemo& memo = detail::castMemo<T>;
  // Number 0, a component not yet asked about, is never remembered, and takes the long way.
  if (const std::uint32_t number = component.concreteClass_; number < memo.size) {
    if (const std::ptrdiff_t offset = memo.offsets[number]; offset != detail::CastMemo::kNotAsked) {
      return detail::Offset<T>(component, offset);
    }
  }
  return detail::CastAndRemember<T>(component);
}

}  // namespace scrapline
