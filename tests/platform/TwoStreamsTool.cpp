// A tool that writes its arguments to its standard output, a line to its error output, and fails:
// for the tests of what a caller keeps of a tool's streams.
#include <cstdio>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", argv[i]);
    std::fputs("warning: on the side\n", stderr);
    return 3;
}
