#pragma once
// The instructions of one measured step under callgrind: the scope zeroes the counts on entry and
// dumps them under its name on exit, and bench/app/measure-instructions adds the dumps up
// by name. Outside callgrind, or without valgrind's header, it does nothing.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TW_BENCH_CALLGRIND 1
#endif

namespace tw::bench {

class InstructionCount {
public:
    explicit InstructionCount(const char* name) : m_name(name)
    {
#ifdef TW_BENCH_CALLGRIND
        CALLGRIND_ZERO_STATS;
#endif
    }
    ~InstructionCount()
    {
#ifdef TW_BENCH_CALLGRIND
        CALLGRIND_DUMP_STATS_AT(m_name);
#else
        (void)m_name;
#endif
    }
    InstructionCount(const InstructionCount&) = delete;
    InstructionCount& operator=(const InstructionCount&) = delete;

private:
    const char* m_name;
};

} // namespace tw::bench
