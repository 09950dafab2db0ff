/*
 * Base of the records: it owns the private object and forwards decoding and binary streaming to
 * it. Decoding from XML also records the source text and whether it succeeded; the binary calls
 * here do not update those two.
 */
#include "bridgeclient/records/AbstractBridgeData.h"

#include "bridgeclient/records/AbstractBridgeDataPrivate.h"

namespace Models {

AbstractBridgeData::AbstractBridgeData(std::unique_ptr<AbstractBridgeDataPrivate> d) : m_private(d.release())
{
    // The private object needs this back pointer to reach its public owner.
    m_private->q_ptr = this;
}

AbstractBridgeData::~AbstractBridgeData()
{
    delete m_private;
}

bool AbstractBridgeData::parseXMLContent(const QString& xml)
{
    // Stored before decoding, so the text stays readable after a failed parse.
    m_private->xmlContent = xml;
    m_private->decoded = m_private->parseXMLContent(xml);
    return m_private->decoded;
}

QString AbstractBridgeData::xmlContent() const
{
    return m_private->xmlContent;
}

bool AbstractBridgeData::isDecoded() const
{
    return m_private->decoded;
}

bool AbstractBridgeData::serialize(QDataStream& stream) const
{
    return m_private->serialize(stream);
}

bool AbstractBridgeData::deserialize(QDataStream& stream)
{
    return m_private->deserialize(stream);
}

} // namespace Models
