#pragma once

// Which sanitizer a build runs under: g++ says so with a macro of its own, clang only through __has_feature.

#if defined(__SANITIZE_ADDRESS__)
#define VIDOVARO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VIDOVARO_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define VIDOVARO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VIDOVARO_THREAD_SANITIZER 1
#endif
#endif
