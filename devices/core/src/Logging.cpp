#include "devices/core/Logging.h"

#include <utility>

namespace Kelvor {
namespace Logging {

namespace {

// Sinks per level and width. They discard the text on purpose (see the header).
LogStream::Sink logTrace()
{
    return [](const std::string&) {};
}
LogStream::Sink logDebug()
{
    return [](const std::string&) {};
}
LogStream::Sink logInfo()
{
    return [](const std::string&) {};
}
LogStream::Sink logWarn()
{
    return [](const std::string&) {};
}
LogStream::Sink logError()
{
    return [](const std::string&) {};
}
WLogStream::Sink wLogTrace()
{
    return [](const std::wstring&) {};
}
WLogStream::Sink wLogDebug()
{
    return [](const std::wstring&) {};
}
WLogStream::Sink wLogInfo()
{
    return [](const std::wstring&) {};
}
WLogStream::Sink wLogWarn()
{
    return [](const std::wstring&) {};
}
WLogStream::Sink wLogError()
{
    return [](const std::wstring&) {};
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

LogStream::LogStream(Sink sink) : m_sink(std::move(sink)) {}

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

WLogStream::WLogStream(Sink sink) : m_sink(std::move(sink)) {}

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
