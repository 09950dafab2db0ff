// A second process for the inter-process tests (tests never fork a process that started the
// library).
//   ql_ipc_helper hold-adalock    takes "adalock" and ends without giving it back
//   ql_ipc_helper init-finalize   starts and stops the library; exit 0 when shared page 0 still
//                                 exists afterwards, 1 when it is gone
//   ql_ipc_helper exit-running    starts the library and ends main while the sleep-check thread
//                                 runs; exit 0 (ThreadSanitizer makes it 66 on a race at exit)
//   ql_ipc_helper start-count     starts and stops the library over the process's machine; exit
//                                 status the adapter count it found
//   ql_ipc_helper node-areas      sets up the shared memory (the first time in this process) and
//                                 asks for one area twice; exit 0 when both share one area of
//                                 shared page 0
#include "QlLock.h"
#include "ShareMemory.h"
#include "platform/Paths.h"
#include "ql_api/QlApi.h"
#include "sim/World.h"

#include <cstring>
#include <string>
#include <thread>
#include <sys/ipc.h>
#include <sys/shm.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    if (std::strcmp(argv[1], "hold-adalock") == 0) {
        QlLock* lock = QL_LOCK_Class();
        lock->initLock(lock, "adalock");
        if (lock->semId == -1)
            return 2;
        lock->lock(lock);
        lock->destructor(&lock); // frees the object; the semaphore stays taken
        return 0;
    }
    if (std::strcmp(argv[1], "init-finalize") == 0) {
        QL_API_Initialize();
        QL_API_Finalize();
        const std::string path = platform::Paths::ipcKeyDir() + "QlShareMemory0";
        const key_t key = ftok(path.c_str(), 1);
        return (key != -1 && shmget(key, 0, 0) != -1) ? 0 : 1;
    }
    if (std::strcmp(argv[1], "start-count") == 0) {
        QL_API_Initialize();
        const int count = QL_Adapter_GetCount();
        QL_API_Finalize();
        return count;
    }
    if (std::strcmp(argv[1], "node-areas") == 0) {
        ShareMemoryManagement_init();
        MemoryFunction* first = MemoryFunctionClass("worker", 64);
        MemoryFunction* second = MemoryFunctionClass("worker", 64);
        const bool shared =
            first->token.page == 0 && second->firstUser == 0 && first->getMemory(first) == second->getMemory(second);
        first->destructor(&first);
        second->destructor(&second);
        ShareMemoryManagement_finally();
        return shared ? 0 : 1;
    }
    if (std::strcmp(argv[1], "exit-running") == 0) {
        QL_API_Initialize();
        while (platform::sim::World::instance().power().registrations() == 0)
            std::this_thread::yield();
        return 0; // the library stops its thread at exit
    }
    return 2;
}
