#pragma once
// Functions an audio callback calls, and everything they call in turn, carry
// this mark: the compiler then refuses a call from them into code that may
// block, and the realtime sanitizer (`make test-realtime`) reports any lock,
// allocation or blocking call made beneath them while they run.
#if defined(__clang__) && __has_cpp_attribute(clang::nonblocking)
#define CLINOVA_NONBLOCKING [[clang::nonblocking]]
#else
#define CLINOVA_NONBLOCKING
#endif

namespace platform {

namespace detail {
template <class F> struct NonblockingPointer { using type = F; };
#if defined(__clang__) && __has_cpp_attribute(clang::nonblocking)
template <class R, class... A> struct NonblockingPointer<R (*)(A...)> {
  using type = R (*)(A...) [[clang::nonblocking]];
};
template <class R, class... A> struct NonblockingPointer<R (*)(A...) noexcept> {
  using type = R (*)(A...) noexcept [[clang::nonblocking]];
};
#endif
} // namespace detail

// A library function the audio thread calls: the compiler cannot see into a
// library, so the call is vouched for here and checked at run time by the
// realtime sanitizer instead (its suppressions name what a library does
// inside that we cannot avoid).
template <class F> auto fromAudioThread(F function) {
  return reinterpret_cast<typename detail::NonblockingPointer<F>::type>(function);
}

} // namespace platform
