/*
 * A column counts as changed even when the new value equals the old.
 */
#include "DataRow.h"

void DataRow::changeValue(const std::string& name, const std::string& value)
{
    DataMap::setValue(name, value);
    m_changedNames.insert(name);
    m_changed = true;
}
