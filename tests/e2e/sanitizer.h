#pragma once

// TARVILON_UNDER_ASAN is defined when the tests and the program are built
// with AddressSanitizer, whose shadow memory and quarantine change every
// figure of memory.
#if defined(__SANITIZE_ADDRESS__)
#define TARVILON_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVILON_UNDER_ASAN 1
#endif
#endif
