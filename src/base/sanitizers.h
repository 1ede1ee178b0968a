// Whether this build runs under AddressSanitizer or ThreadSanitizer, whose heaps are their own: code that keeps memory
// for itself steps aside there, so that a use after free is still found.
#pragma once

namespace scrapline {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kIsSanitised = true;
#elif defined(__has_feature)
inline constexpr bool kIsSanitised = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
inline constexpr bool kIsSanitised = false;
#endif

}  // namespace scrapline
