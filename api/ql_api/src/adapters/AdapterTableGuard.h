#pragma once
// Protects the adapter table against a rescan or finalise on one thread while another thread is
// inside a call. A call holds it shared from the adapter look-up to the end of its last exchange;
// scan, rescan and finalise hold it exclusively. Both holds are re-entrant, so nested QL_ calls
// (and calls made by the scanning thread itself, such as the time synchronisation) work.

class AdapterTableGuard {
public:
    static void lockShared();
    static void unlockShared();
    static void lockExclusive();
    static void unlockExclusive();
    /** Threads waiting for an exclusive hold (for tests of the ordering). */
    static int waitingWriters();
};

class SharedTableHold {
public:
    SharedTableHold() { AdapterTableGuard::lockShared(); }
    ~SharedTableHold() { AdapterTableGuard::unlockShared(); }
    SharedTableHold(const SharedTableHold&) = delete;
    SharedTableHold& operator=(const SharedTableHold&) = delete;
};

class ExclusiveTableHold {
public:
    ExclusiveTableHold() { AdapterTableGuard::lockExclusive(); }
    ~ExclusiveTableHold() { AdapterTableGuard::unlockExclusive(); }
    ExclusiveTableHold(const ExclusiveTableHold&) = delete;
    ExclusiveTableHold& operator=(const ExclusiveTableHold&) = delete;
};
