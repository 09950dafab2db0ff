/*
 * Owns its rows in a key-ordered map, so the row and key pointers it hands out stay valid only
 * until that row is removed or the table is destroyed.
 */
#include "DataTable.h"

#include "DataReader.h"

void DataTable::addRow(const DataKey& key, DataRow* row)
{
    std::unique_ptr<DataRow> owned(row);
    m_rows.emplace(key, std::move(owned));  // an existing key keeps its row; the new one is freed
}

void DataTable::removeRow(const DataKey& key) { m_rows.erase(key); }

void DataTable::flashData()
{
    for (const auto& [key, row] : m_rows) {
        if (!m_reader)
            break;
        // Rows without changes are passed as well, and a false result does not stop the rows after
        // it.
        m_reader->updateData(this, &key, row.get());
    }
}

DataRow* DataTable::getRow(int position) const
{
    if (position < 0 || position >= getRowCount())
        return nullptr;
    auto it = m_rows.begin();
    // Map iterators move one step at a time, so position 2 walks past the two smallest keys.
    std::advance(it, position);
    return it->second.get();
}

const DataKey* DataTable::getKey(int position) const
{
    if (position < 0 || position >= getRowCount())
        return nullptr;
    auto it = m_rows.begin();
    std::advance(it, position);
    return &it->first;
}

DataRow* DataTable::getRow(const DataKey& key) const
{
    const auto it = m_rows.find(key);
    return it == m_rows.end() ? nullptr : it->second.get();
}
