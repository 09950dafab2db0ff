/*
 * Keeps a key's column names beside its values and orders keys as text.
 */
#include "DataKey.h"

void DataKey::setValue(const std::string& name, const std::string& value)
{
    DataMap::setValue(name, value);
    m_names.insert(name);
}

bool operator<(const DataKey& a, const DataKey& b)
{
    // Text order, not numeric: with one column "index", "10" comes before "9".
    auto left = a.values().begin();
    auto right = b.values().begin();
    for (; left != a.values().end() && right != b.values().end(); ++left, ++right) {
        if (left->first != right->first)
            return left->first < right->first;
        if (left->second != right->second)
            return left->second < right->second;
    }
    return a.values().size() < b.values().size();
}
