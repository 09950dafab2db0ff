// A tool that writes a line and then never ends by itself, for the tests of time limits.
#include <cstdio>
#include <unistd.h>

int main()
{
    std::puts("started");
    std::fflush(stdout);
    for (;;)
        pause();
}
