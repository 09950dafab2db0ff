#pragma once
// The program's log. A caller writes one message into a short-lived stream; when the stream ends
// its text goes to the sink of its level. Every sink discards the text: device requests and
// answers pass through here and may carry secrets, so nothing is kept or written anywhere. A
// stream without a sink holds no string stream at all, so a log line costs next to nothing and
// what is written into it is never formatted (device bytes go in as HexBytes, which are turned
// into text only for a stream that keeps it).

#include <functional>
#include <optional>
#include <sstream>
#include <string>

namespace Kelvor {
namespace Logging {

enum class LogLevel { trace = 0, debug = 1, info = 2, warning = 3, error = 4 };

/** A message stream that hands its text to its sink once, when it ends. `Char` is char, or
 *  wchar_t for the wide streams, into which narrow texts and numbers are widened on insertion. */
template <class Char> class BasicLogStream {
public:
    using Text = std::basic_string<Char>;
    using Sink = std::function<void(const Text&)>;

    /** Without a sink nothing is formatted: the string stream is made only for a sink. */
    explicit BasicLogStream(Sink sink = Sink());
    BasicLogStream(BasicLogStream&& other);
    BasicLogStream(const BasicLogStream&) = delete;
    BasicLogStream& operator=(const BasicLogStream&) = delete;
    BasicLogStream& operator=(BasicLogStream&&) = delete;
    ~BasicLogStream();

    /** Written as into a string stream; dropped unread without a sink. */
    template <class T> BasicLogStream& operator<<(const T& value)
    {
        if (m_stream)
            *m_stream << value;
        return *this;
    }
    /** What was written so far; empty without a sink. */
    Text str() const;

private:
    Sink m_sink;
    std::optional<std::basic_ostringstream<Char>> m_stream;
};

using LogStream = BasicLogStream<char>;
using WLogStream = BasicLogStream<wchar_t>;

/** Accepts a level and a log path; keeps neither. */
void init(LogLevel level, const std::string& logFilePath);
void destroy();
/** Always empty: no log file is written. */
std::string logFilePath();

LogStream trace();
LogStream debug();
LogStream info();
LogStream warn();
LogStream error();

WLogStream wTrace();
WLogStream wDebug();
WLogStream wInfo();
WLogStream wWarn();
WLogStream wError();

} // namespace Logging
} // namespace Kelvor
