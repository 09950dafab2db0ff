/*
 * Base of the commands: it emits the signals around a request and leaves the answer and the XML
 * text to a private object that derived classes pass in.
 */
#include "bridgeclient/commands/AbstractCommand.h"

#include "bridgeclient/commands/AbstractCommandPrivate.h"

namespace Commands {

AbstractCommand::AbstractCommand(std::unique_ptr<AbstractCommandPrivate> d, QObject* parent)
    : QObject(parent), m_private(d.release())
{
    // The private part must not be null; from here on this object owns it and deletes it in the
    // destructor.
    m_private->q_ptr = this;
}

AbstractCommand::~AbstractCommand()
{
    delete m_private;
}

void AbstractCommand::setAnswer(EnumTypes::ErrorType answer)
{
    // The outcome first: a handler of success() or error() still reads the previous answer.
    if (answer == EnumTypes::ErrorType::Error_NoError) {
        emit success();
    } else {
        emit error(answer);
    }
    // success() or error() is emitted for each answer, but answerChanged() only when the code
    // differs from the stored one.
    if (static_cast<int>(answer) != m_private->answer) {
        m_private->answer = static_cast<int>(answer);
        emit answerChanged(answer);
    }
}

EnumTypes::ErrorType AbstractCommand::answer() const
{
    return static_cast<EnumTypes::ErrorType>(m_private->answer);
}

QString AbstractCommand::toXML() const
{
    return m_private->toXML();
}

void AbstractCommand::reportStarted()
{
    emit started();
}

void AbstractCommand::reportFinished()
{
    emit finished();
}

} // namespace Commands
