#include "platform/ThreadName.h"

#include <pthread.h>

namespace platform {

void nameThisThread(const std::string& name)
{
    // The system refuses a longer name outright, which would leave the thread unnamed.
    pthread_setname_np(pthread_self(), name.substr(0, kThreadNameLength).c_str());
}

} // namespace platform
