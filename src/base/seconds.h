#pragma once

#include <chrono>

namespace scrapline {

// A length of time. Literals such as 250ms and 1.5s convert to it; a plain number is `Seconds(n)`.
using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

}  // namespace scrapline
