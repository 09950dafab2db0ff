#pragma once
// The program's log. A caller writes one message into a short-lived string stream; when the
// stream ends its text goes to the sink of its level. Every sink discards the text: device
// requests and answers pass through here and may carry secrets, so nothing is kept or written
// anywhere.

#include <functional>
#include <sstream>
#include <string>

namespace Kelvor {
namespace Logging {

enum class LogLevel { trace = 0, debug = 1, info = 2, warning = 3, error = 4 };

/** A string stream that hands its text to its sink once, when it ends. `Char` is char, or
 *  wchar_t for the wide streams, into which narrow texts and numbers are widened on insertion. */
template <class Char> class BasicLogStream : public std::basic_ostringstream<Char> {
public:
    using Text = std::basic_string<Char>;
    using Sink = std::function<void(const Text&)>;

    explicit BasicLogStream(Sink sink = Sink());
    BasicLogStream(BasicLogStream&& other);
    BasicLogStream& operator=(BasicLogStream&&) = delete;
    ~BasicLogStream() override;

private:
    Sink m_sink;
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
