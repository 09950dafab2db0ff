/*
 * Collects a log line in a temporary stream and passes it to a sink when that stream is destroyed,
 * normally at the end of the logging statement. Each level has a narrow and a wide sink, and all
 * of them discard the text, so the level makes no difference to the result.
 */
#include "devices/core/Logging.h"

#include <utility>

namespace Kelvor {
namespace Logging {

namespace {

// Sinks per level and width. They discard the text on purpose (see the header).
LogStream::Sink logTrace()
{
    return [](const LogStream::Text&) {};
}
LogStream::Sink logDebug()
{
    return [](const LogStream::Text&) {};
}
LogStream::Sink logInfo()
{
    return [](const LogStream::Text&) {};
}
LogStream::Sink logWarn()
{
    return [](const LogStream::Text&) {};
}
LogStream::Sink logError()
{
    return [](const LogStream::Text&) {};
}
WLogStream::Sink wLogTrace()
{
    return [](const WLogStream::Text&) {};
}
WLogStream::Sink wLogDebug()
{
    return [](const WLogStream::Text&) {};
}
WLogStream::Sink wLogInfo()
{
    return [](const WLogStream::Text&) {};
}
WLogStream::Sink wLogWarn()
{
    return [](const WLogStream::Text&) {};
}
WLogStream::Sink wLogError()
{
    return [](const WLogStream::Text&) {};
}

} // namespace

template <class Char> BasicLogStream<Char>::BasicLogStream(Sink sink) : m_sink(std::move(sink)) {}

// Moves the collected text and the sink together, so the line is delivered by the new stream.
template <class Char>
BasicLogStream<Char>::BasicLogStream(BasicLogStream&& other)
    : std::basic_ostringstream<Char>(std::move(other)), m_sink(std::move(other.m_sink))
{
    // A moved-from std::function has an unspecified state; clearing it keeps the old stream from
    // delivering too.
    other.m_sink = nullptr;
}

template <class Char> BasicLogStream<Char>::~BasicLogStream()
{
    // No sink means that the stream was moved from.
    if (!m_sink)
        return;
    // Destructors are noexcept by default, so an exception leaving this one would end the program.
    try {
        // A stream in a good state with nothing written delivers nothing; otherwise its text, once.
        const Text text = this->str();
        // A failed stream is still delivered even when its text is empty.
        if (this->good() && text.empty())
            return;
        m_sink(text);
    } catch (...) {
        // A log line must never take the caller down.
    }
}

// The member definitions live in this source file, so other sources can link only against these
// two instantiations.
template class BasicLogStream<char>;
template class BasicLogStream<wchar_t>;

// Both arguments are dropped, so calling this or destroy is not a condition for logging.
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
