// A tool that writes a line and then never ends by itself, for the tests of time limits and kills.
// Given an absolute path, it makes that file once its line is out, so a test knows the line is
// there to be read; other arguments are a caller's own and are left alone.
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::puts("started");
    std::fflush(stdout);
    if (argc > 1 && argv[1][0] == '/') {
        const int marker = ::open(argv[1], O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (marker >= 0)
            ::close(marker);
    }
    for (;;)
        pause();
}
