/*
 * Setters for the sizes and switches that this item adds to SimpleRAIDItem, each passing through
 * store() so that its signal goes out only on a real change.
 */
#include "models/ExtendedRAIDItem.h"

namespace ProxyModels {

namespace {

// The field is written before the signal, so handlers read the new value. T is deduced from both
// field and value, whose types must therefore match exactly.
template <typename T, typename Signal> void store(ExtendedRAIDItem* item, T& field, T value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    emit(item->*changed)();
}

} // namespace

ExtendedRAIDItem::ExtendedRAIDItem(QObject* parent) : SimpleRAIDItem(parent) {}

void ExtendedRAIDItem::setAvailableSize(qulonglong size)
{
    store(this, m_availableSize, size, &ExtendedRAIDItem::availableSizeChanged);
}

void ExtendedRAIDItem::setMirrorSize(qulonglong size)
{
    store(this, m_mirrorSize, size, &ExtendedRAIDItem::mirrorSizeChanged);
}

void ExtendedRAIDItem::setParitySize(qulonglong size)
{
    store(this, m_paritySize, size, &ExtendedRAIDItem::paritySizeChanged);
}

void ExtendedRAIDItem::setSpareEnabled(bool enabled)
{
    store(this, m_spareEnabled, enabled, &ExtendedRAIDItem::spareEnabledChanged);
}

void ExtendedRAIDItem::setInitializationEnabled(bool enabled)
{
    store(this, m_initializationEnabled, enabled, &ExtendedRAIDItem::initializationEnabledChanged);
}

} // namespace ProxyModels
