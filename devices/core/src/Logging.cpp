#include "devices/core/Logging.h"

#include <utility>

namespace Kelvor {
namespace Logging {

namespace {

// Sinks per level and width. They discard the text on purpose (see the header); an empty sink
// says so to its stream, which then formats nothing.
LogStream::Sink logTrace()
{
    return {};
}
LogStream::Sink logDebug()
{
    return {};
}
LogStream::Sink logInfo()
{
    return {};
}
LogStream::Sink logWarn()
{
    return {};
}
LogStream::Sink logError()
{
    return {};
}
WLogStream::Sink wLogTrace()
{
    return {};
}
WLogStream::Sink wLogDebug()
{
    return {};
}
WLogStream::Sink wLogInfo()
{
    return {};
}
WLogStream::Sink wLogWarn()
{
    return {};
}
WLogStream::Sink wLogError()
{
    return {};
}

// A stream in a good state with nothing written delivers nothing; otherwise its text, once.
template <typename Stream, typename Sink> void deliver(Stream& stream, Sink& sink)
{
    if (!sink) {
        return;
    }
    auto text = stream.str();
    if (stream.good() && text.empty()) {
        return;
    }
    sink(text);
}

} // namespace

LogStream::LogStream(Sink sink) : m_sink(std::move(sink))
{
    // Every insertion into a failed stream is skipped: text nobody keeps is never formatted.
    if (!m_sink)
        setstate(std::ios_base::badbit);
}

LogStream::LogStream(LogStream&& other) : std::ostringstream(std::move(other)), m_sink(std::move(other.m_sink))
{
    other.m_sink = nullptr;
}

LogStream::~LogStream()
{
    try {
        deliver(*this, m_sink);
    } catch (...) {
        // A log line must never take the caller down.
    }
}

WLogStream::WLogStream(Sink sink) : m_sink(std::move(sink))
{
    if (!m_sink)
        setstate(std::ios_base::badbit);
}

WLogStream::WLogStream(WLogStream&& other) : std::wostringstream(std::move(other)), m_sink(std::move(other.m_sink))
{
    other.m_sink = nullptr;
}

WLogStream::~WLogStream()
{
    try {
        deliver(*this, m_sink);
    } catch (...) {
    }
}

void init(LogLevel, const std::string&) {}

void destroy() {}

std::string logFilePath()
{
    return std::string();
}

LogStream trace()
{
    return LogStream(logTrace());
}
LogStream debug()
{
    return LogStream(logDebug());
}
LogStream info()
{
    return LogStream(logInfo());
}
LogStream warn()
{
    return LogStream(logWarn());
}
LogStream error()
{
    return LogStream(logError());
}

WLogStream wTrace()
{
    return WLogStream(wLogTrace());
}
WLogStream wDebug()
{
    return WLogStream(wLogDebug());
}
WLogStream wInfo()
{
    return WLogStream(wLogInfo());
}
WLogStream wWarn()
{
    return WLogStream(wLogWarn());
}
WLogStream wError()
{
    return WLogStream(wLogError());
}

} // namespace Logging
} // namespace Kelvor
