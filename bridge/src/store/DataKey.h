#pragma once
// The key of a row: its key columns' names and values, ordered as text.

#include "DataMap.h"

#include <set>

class DataKey : public DataMap {
public:
    void setValue(const std::string& name, const std::string& value) override;
    const std::set<std::string>& getItemNameList() const { return m_names; }
    std::map<std::string, std::string> getKeyContainer() const { return m_values; }

private:
    std::set<std::string> m_names;
};

/** Pairs compared in name order: a differing name decides by the names, else the values
 *  decide; all compared pairs equal: the key with fewer pairs is the lesser. */
bool operator<(const DataKey& a, const DataKey& b);
