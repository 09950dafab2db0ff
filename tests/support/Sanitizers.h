#pragma once
// Which sanitizer the test program was built with, under gcc (which defines a macro of its own)
// and clang (which answers __has_feature).

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_ADDRESS_SANITIZER 1
#endif
#if __has_feature(thread_sanitizer)
#define TW_THREAD_SANITIZER 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) && !defined(TW_ADDRESS_SANITIZER)
#define TW_ADDRESS_SANITIZER 1
#endif
#if defined(__SANITIZE_THREAD__) && !defined(TW_THREAD_SANITIZER)
#define TW_THREAD_SANITIZER 1
#endif
