/*
 * Takes log messages from the user interface as signals and writes them to the program's log,
 * marked with [UI]. Each level has a signal and a slot, joined by a queued connection, so emitting
 * returns at once and the record is written when the event loop of this object's thread gets to
 * it. The destinations come from Records, which the second constructor lets a caller replace.
 */
#include "app/LogUI.h"

#include <string>

namespace {

void writeNarrow(const std::function<Kelvor::Logging::LogStream()>& open, const QString& msg)
{
    // The stream is opened anew for each message and lives only until the function returns.
    auto record = open();
    record << "[UI] " << msg.toUtf8().toStdString();
}

void writeWide(const std::function<Kelvor::Logging::WLogStream()>& open, const QString& msg)
{
    auto record = open();
    // One code point per character, also outside the Basic Multilingual Plane.
    std::wstring text;
    for (uint codePoint : msg.toUcs4())
        text.push_back(static_cast<wchar_t>(codePoint));
    record << L"[UI] " << text;
}

} // namespace

LogUI::Records LogUI::programLog()
{
    namespace L = Kelvor::Logging;
    // Filled by position: the five narrow levels, then the five wide ones, each from trace to
    // error, in step with the fields of Records.
    return Records{&L::trace,  &L::debug,  &L::info,  &L::warn,  &L::error,
                   &L::wTrace, &L::wDebug, &L::wInfo, &L::wWarn, &L::wError};
}

LogUI::LogUI(QObject* parent) : LogUI(programLog(), parent) {}

LogUI::LogUI(Records records, QObject* parent) : QObject(parent), m_records(std::move(records))
{
    connectLevels(true);
}

LogUI::~LogUI()
{
    connectLevels(false);
}

void LogUI::connectLevels(bool connectThem)
{
    using Signal = void (LogUI::*)(QString);
    // One pointer type serves both sides, since signals and slots alike take a QString and return
    // nothing. A new level needs its pair here, or its signal reaches no slot.
    const std::pair<Signal, Signal> pairs[] = {
        {&LogUI::trace, &LogUI::doTrace},   {&LogUI::debug, &LogUI::doDebug}, {&LogUI::info, &LogUI::doInfo},
        {&LogUI::warn, &LogUI::doWarn},     {&LogUI::error, &LogUI::doError}, {&LogUI::wTrace, &LogUI::wDoTrace},
        {&LogUI::wDebug, &LogUI::wDoDebug}, {&LogUI::wInfo, &LogUI::wDoInfo}, {&LogUI::wWarn, &LogUI::wDoWarn},
        {&LogUI::wError, &LogUI::wDoError},
    };
    for (const auto& [signal, slot] : pairs) {
        // The same table serves both directions, so the destructor undoes exactly the connections
        // the constructor made.
        if (connectThem)
            connect(this, signal, this, slot, Qt::QueuedConnection);
        else
            disconnect(this, signal, this, slot);
    }
}

void LogUI::doTrace(QString msg)
{
    writeNarrow(m_records.trace, msg);
}
void LogUI::doDebug(QString msg)
{
    writeNarrow(m_records.debug, msg);
}
void LogUI::doInfo(QString msg)
{
    writeNarrow(m_records.info, msg);
}
void LogUI::doWarn(QString msg)
{
    writeNarrow(m_records.warn, msg);
}
void LogUI::doError(QString msg)
{
    writeNarrow(m_records.error, msg);
}
void LogUI::wDoTrace(QString msg)
{
    writeWide(m_records.wTrace, msg);
}
void LogUI::wDoDebug(QString msg)
{
    writeWide(m_records.wDebug, msg);
}
void LogUI::wDoInfo(QString msg)
{
    writeWide(m_records.wInfo, msg);
}
void LogUI::wDoWarn(QString msg)
{
    writeWide(m_records.wWarn, msg);
}
void LogUI::wDoError(QString msg)
{
    writeWide(m_records.wError, msg);
}
