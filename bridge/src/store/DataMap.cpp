/*
 * Looks columns up without adding an entry for an absent one.
 */
#include "DataMap.h"

std::string DataMap::getValueByName(const std::string& name) const
{
    const auto it = m_values.find(name);
    return it == m_values.end() ? std::string() : it->second;
}
