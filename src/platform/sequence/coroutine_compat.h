// The coroutine types that sequences are built on, from whichever header the C++ library has: the
// standard <coroutine>, or the older <experimental/coroutine> of C++ libraries that predate it (the
// browser build's), whose types are the same under another namespace. Include this, never either header.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#define SLUGGER_COROUTINE_NAMESPACE std
#else
#include <experimental/coroutine>
#define SLUGGER_COROUTINE_NAMESPACE std::experimental
// The compiler that goes with such a library warns at every coroutine that it will only look in std one
// day; these libraries have nothing there yet.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#endif

namespace slugger::coro {

using SLUGGER_COROUTINE_NAMESPACE::coroutine_handle;
using SLUGGER_COROUTINE_NAMESPACE::suspend_always;

}  // namespace slugger::coro

#undef SLUGGER_COROUTINE_NAMESPACE
