/*
 * Names a short-lived thread through platform::nameThisThread, reads the name back from the system
 * on that same thread, and checks that a longer name keeps its first fifteen characters.
 */
#include "platform/ThreadName.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <string>
#include <thread>

namespace {

std::string nameGiven(const std::string& name)
{
    std::string seen;
    std::thread([&] {
        platform::nameThisThread(name);
        char buffer[64] = {};
        pthread_getname_np(pthread_self(), buffer, sizeof buffer);
        seen = buffer;
    }).join();
    return seen;
}

TEST(ThreadName, ANameTooLongForTheSystemIsCutRatherThanLost)
{
    EXPECT_EQ(nameGiven("sleep-check"), "sleep-check");
    EXPECT_EQ(nameGiven("a-name-longer-than-fifteen"), "a-name-longer-t");
}

} // namespace
