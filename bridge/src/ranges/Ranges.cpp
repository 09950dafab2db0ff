/*
 * Builds a name index over the shared table texts, so lookups return pointers into them without
 * copying.
 */
#include "ranges/Ranges.h"

#include "ranges/RangeTables.h"

Ranges::Ranges()
{
    for (const auto& [name, text] : RangeTables::all())
        m_tables.emplace(name, &text);
}

const char* Ranges::getData(const std::string& name) const
{
    const auto found = m_tables.find(name);
    return found == m_tables.end() ? RangeTables::kNotFound : found->second->c_str();
}
