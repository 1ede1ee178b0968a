#pragma once

#include <optional>

#include "platform/services/event.h"

namespace scrapline {

// The store's own prompt for a rating. Whether it then really appears is the store's choice.
class StoreReview {
 public:
  struct Flow {
    int ticket = 0;
  };

  virtual ~StoreReview() = default;

  // Answers nothing on an error.
  virtual void RequestFlow(Reply<std::optional<Flow>> reply) = 0;
  virtual void Launch(Flow flow) = 0;
};

}  // namespace scrapline
