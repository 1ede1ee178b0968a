#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace scrapline {

// The audio player has no entry for the clip or id that was asked for.
class GetAudioException : public std::runtime_error {
 public:
  explicit GetAudioException(const std::string& message = {}, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), inner_(std::move(inner)) {}

  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

}  // namespace scrapline
