#pragma once
// A table loaded from the store: rows keyed by their key columns, in key order.

#include "DataKey.h"
#include "DataRow.h"

#include <map>
#include <memory>
#include <string>

class DataReader;

class DataTable {
public:
    DataTable(DataReader* reader, const std::string& name) : m_reader(reader), m_name(name) {}
    virtual ~DataTable() = default;

    /** Takes the row; a row whose key is present already is released instead. */
    void addRow(const DataKey& key, DataRow* row);
    /** Drops the row from memory only. */
    void removeRow(const DataKey& key);
    /** Writes every changed row back, one load-update-save cycle per row. */
    void flashData();
    int getRowCount() const { return static_cast<int>(m_rows.size()); }
    /** The row at a position in key order, or none past the end. */
    DataRow* getRow(int position) const;
    DataRow* getRow(const DataKey& key) const;
    const DataKey* getKey(int position) const;
    const std::string& getName() const { return m_name; }

private:
    DataReader* m_reader;
    std::string m_name;
    std::map<DataKey, std::unique_ptr<DataRow>> m_rows;
};
