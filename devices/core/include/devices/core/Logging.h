#pragma once
// The program's log. A caller writes one message into a short-lived stream; when the stream ends
// its text goes to the sink of its level. Every sink discards the text: device requests and
// answers pass through here and may carry secrets, so nothing is kept or written anywhere. A
// stream without a sink is failed from the start, so what is written into it is never formatted
// (device bytes go in as HexBytes, which are turned into text only for a stream that keeps it).

#include <functional>
#include <sstream>
#include <string>

namespace Kelvor {
namespace Logging {

enum class LogLevel { trace = 0, debug = 1, info = 2, warning = 3, error = 4 };

/** A narrow message stream that hands its text to its sink once, when it ends. */
class LogStream : public std::ostringstream {
public:
    using Sink = std::function<void(const std::string&)>;

    /** Without a sink the stream is failed from the start and formats nothing. */
    explicit LogStream(Sink sink = Sink());
    LogStream(LogStream&& other);
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;
    LogStream& operator=(LogStream&&) = delete;
    ~LogStream() override;

private:
    Sink m_sink;
};

/** The same with wide characters; narrow texts and numbers are widened on insertion. */
class WLogStream : public std::wostringstream {
public:
    using Sink = std::function<void(const std::wstring&)>;

    explicit WLogStream(Sink sink = Sink());
    WLogStream(WLogStream&& other);
    WLogStream(const WLogStream&) = delete;
    WLogStream& operator=(const WLogStream&) = delete;
    WLogStream& operator=(WLogStream&&) = delete;
    ~WLogStream() override;

private:
    Sink m_sink;
};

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
