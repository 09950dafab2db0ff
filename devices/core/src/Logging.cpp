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

} // namespace

template <class Char> BasicLogStream<Char>::BasicLogStream(Sink sink) : m_sink(std::move(sink))
{
    // Made only for a sink: a string stream's set-up costs more than most lines that nobody keeps.
    if (m_sink)
        m_stream.emplace();
}

template <class Char>
BasicLogStream<Char>::BasicLogStream(BasicLogStream&& other)
    : m_sink(std::move(other.m_sink)), m_stream(std::move(other.m_stream))
{
    other.m_sink = nullptr;
    other.m_stream.reset();
}

template <class Char> BasicLogStream<Char>::~BasicLogStream()
{
    if (!m_sink || !m_stream)
        return;
    try {
        // A stream in a good state with nothing written delivers nothing; otherwise its text, once.
        const Text text = m_stream->str();
        if (m_stream->good() && text.empty())
            return;
        m_sink(text);
    } catch (...) {
        // A log line must never take the caller down.
    }
}

template <class Char> typename BasicLogStream<Char>::Text BasicLogStream<Char>::str() const
{
    return m_stream ? m_stream->str() : Text();
}

template class BasicLogStream<char>;
template class BasicLogStream<wchar_t>;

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
