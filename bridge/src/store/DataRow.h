#pragma once
// One row of a table: its values and the columns changed since it was loaded.

#include "DataMap.h"

#include <set>

class DataTable;

class DataRow : public DataMap {
public:
    explicit DataRow(DataTable* table = nullptr) : m_table(table) {}
    ~DataRow() override { m_table = nullptr; }

    /** Stores a value and marks the column changed; the marks are never cleared. */
    void changeValue(const std::string& name, const std::string& value);
    bool isChanged() const { return m_changed; }
    const std::set<std::string>& getUpdateItemNameList() const { return m_changedNames; }
    DataTable* table() const { return m_table; }

private:
    DataTable* m_table;
    bool m_changed = false;
    std::set<std::string> m_changedNames;
};
