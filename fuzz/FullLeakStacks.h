#pragma once
// Qt's libraries are built without frame pointers, so the fast unwinder stops a leak's stack at
// the first Qt frame and no suppression (lsan-suppressions.txt) can name the Qt function that
// lost the memory. The targets whose input reaches Qt's JSON parser include this once: their
// allocations are unwound in full, which costs speed but lets the parser's own leak be told
// from ours.

extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
