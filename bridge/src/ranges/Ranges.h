#pragma once
// The enumeration tables by name, for getRange. Exact, case-sensitive names.

#include <map>
#include <string>

class Ranges {
public:
    Ranges();

    /** The table's XML text, or "<NotFound/>"; the text lives as long as the library. */
    const char* getData(const std::string& name) const;

private:
    std::map<std::string, const std::string*> m_tables; // texts owned by RangeTables
};
