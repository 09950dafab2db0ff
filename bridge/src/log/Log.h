#pragma once
// The bridge debug log. Off unless "bridge.ini" in the system's shared temporary folder ("/tmp")
// switches on a category ("api_data=1", "interface_log=1", "util=1", "version=1"); then lines go
// to "bridge.log" there and parameter records are dumped to numbered "<n>_bin.bridge" files
// beside it.
//
// The folder is shared with every local user and the process may run as administrator, so the
// switch file counts only when it is a regular file owned by root or by us and writable by no
// one else, and the log and dumps are written only into regular files of our own with one link,
// never through a symbolic link. A line is held by one thread from startLine to endLine and
// written whole, so the caller's thread and the firmware upload thread never mix their lines.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

class Log {
public:
    enum log_type { api_data = 0, interface_log = 1, util = 2, version = 3 };

    /** The shared log, created on first use (reading the switch file); one reference more. */
    static Log& getLog();
    /** One reference less; the last one destroys the shared log. */
    static void clear();

    /** A log over `folder` (ending in "/"): reads folder + "bridge.ini" and, when a category is
     *  on, opens folder + "bridge.log". The shared log uses the system's shared temporary
     *  folder, whatever temporary folder the caller's environment names. */
    explicit Log(const std::string& folder);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /** Starts a line of a switched-on category: prefix, local time, two spaces, tag and ":".
     *  Ends this thread's open line first; waits while another thread holds a line. */
    void startLine(int category, const char* tag);
    void startLine(int category, const std::string& tag) { startLine(category, tag.c_str()); }
    /** Appends "(" + the formatted text + ")" to this thread's open line; the text is cut to
     *  1023 bytes. */
    void writeFormatInfo(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /** Writes this thread's open line with a line feed. */
    void endLine();
    /** Inside an open line: writes the bytes to the next numbered dump file and names it in the
     *  line. The number is used up also when the file is refused. */
    void writeBin(const void* data, size_t length);

    /** The local time now in the asctime form, ending in a line feed. */
    static std::string NowToStr();

    void readConfig(const std::string& path);
    void markType(const std::string& name);

    bool isEnabled() const { return m_enabled; }
    bool isOn(int category) const;

private:
    bool ownsLine() const { return m_lineOwner.load() == std::this_thread::get_id(); }
    void writeOut(const std::string& text);

    bool m_flags[6]{};
    int m_fd = -1;
    int m_dumpCounter = 1;
    bool m_enabled = false;
    std::string m_dumpPrefix;

    std::mutex m_lineMutex;                   // held by the thread whose line is open
    std::atomic<std::thread::id> m_lineOwner; // that thread, or no thread
    std::string m_line;

    static Log* m_this;
    static int m_ref;
};
