#pragma once
// The coroutine support types as std::coroutine_handle, std::suspend_always and the rest, from
// <coroutine>, or from <experimental/coroutine> where the C++ library is older and has only that
// earlier header (the WebAssembly toolchain's libc++).

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
