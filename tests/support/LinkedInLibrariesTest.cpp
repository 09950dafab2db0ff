// A program that links a library's objects in place of the shared library must not load the
// shared library beside them: the process would then hold two copies of the library's state
// (two dispatchers, two adapter tables), each started at load.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <sstream>
#include <string>

TEST(LinkedInLibraries, SharedLibrariesOfTheLinkedInObjectsAreNotLoaded)
{
    std::istringstream names(TW_LINKED_IN_LIBRARIES);
    for (std::string name; std::getline(names, name, ',');) {
        void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        EXPECT_EQ(handle, nullptr) << name << " is loaded beside the objects linked into this program";
        if (handle)
            dlclose(handle);
    }
}
