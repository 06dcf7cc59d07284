#pragma once

// A worker hands its results (the caller's buffers and flags) to the GUI thread by emitting
// finished(), which Qt delivers through its event queue under a mutex. Qt 5 builds its mutexes
// on futexes that ThreadSanitizer cannot see, so in a ThreadSanitizer build the hand-over is
// declared here: the worker releases before it emits finished(), the dialog acquires when that
// signal arrives. Outside ThreadSanitizer builds both are nothing.

#if defined(__SANITIZE_THREAD__)
#define BHA_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define BHA_THREAD_SANITIZER 1
#endif
#endif

#ifdef BHA_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
inline void handOverRelease(void *token) { __tsan_release(token); }
inline void handOverAcquire(void *token) { __tsan_acquire(token); }
#else
inline void handOverRelease(void *) {}
inline void handOverAcquire(void *) {}
#endif
