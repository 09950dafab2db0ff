/*
 * Owns the private object of a condition, forwards XML rendering and answer parsing to it, and
 * reports the outcome as signals.
 */
#include "bridgeclient/conditions/AbstractCondition.h"

#include "bridgeclient/conditions/AbstractConditionPrivate.h"

namespace Conditions {

AbstractCondition::AbstractCondition(std::unique_ptr<AbstractConditionPrivate> d, QObject* parent)
    : QObject(parent), m_private(d.release())
{
    // d must not be null. The back pointer is set here, so the private object cannot use q_ptr in
    // its own constructor.
    m_private->q_ptr = this;
}

AbstractCondition::~AbstractCondition()
{
    delete m_private;
}

bool AbstractCondition::setAnswer(const QString& answer)
{
    if (m_private->parseAnswer(answer)) {
        emit success();
        return true;
    }
    emit error();
    return false;
}

QString AbstractCondition::toXML() const
{
    return m_private->toXML();
}

void AbstractCondition::reportStarted()
{
    emit started();
}

void AbstractCondition::reportFinished()
{
    emit finished();
}

} // namespace Conditions
