#include "models/SimpleRAIDItem.h"

namespace ProxyModels {

SimpleRAIDItem::SimpleRAIDItem(QObject* parent) : QObject(parent) {}

void SimpleRAIDItem::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

void SimpleRAIDItem::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

void SimpleRAIDItem::setType(EnumTypes::RAIDType type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

} // namespace ProxyModels
