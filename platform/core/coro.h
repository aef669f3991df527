#pragma once
// g++ 12 ships <coroutine>; Emscripten's clang 14 with libc++ only <experimental/coroutine>.
#if __has_include(<coroutine>) && !defined(__clang__) || (defined(__clang__) && __clang_major__ >= 15)
#include <coroutine>
namespace coro = std;
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
namespace coro = std::experimental;
#else
#include <coroutine>
namespace coro = std;
#endif
