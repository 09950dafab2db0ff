#pragma once
// A pipe that any thread may write a wake-up to and the GUI's event loop watches for reading: all
// a device-layer thread ever tells the GUI is that there is something to pull, and it never calls
// into a Qt object to say so. Wake-ups that come before the GUI takes them count as one.

class WakePipe {
public:
    WakePipe();
    ~WakePipe();
    WakePipe(const WakePipe&) = delete;
    WakePipe& operator=(const WakePipe&) = delete;

    /** The end to watch for reading; -1 when the pipe could not be made. */
    int readDescriptor() const;
    /** From any thread; never blocks. */
    void wake();
    /** Takes the wake-ups waiting; true when there was one. */
    bool take();

private:
    int m_read = -1;
    int m_write = -1;
};
