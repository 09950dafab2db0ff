#pragma once
// A small keyed table store in one XML file (libxml2). Every operation is one cycle of load,
// change, save and release, under an advisory lock shared with other processes; a save writes a
// new file beside the old one and renames it over, so no reader ever sees half a file.

#include "DBLock.h"
#include "DataKey.h"
#include "DataRow.h"
#include "DataTable.h"

#include <set>
#include <string>

struct _xmlDoc;

class DataReader {
public:
    enum StorageType { STORAGE_TYPE_XML = 0 };

    DataReader(const std::string& path, int storageType = STORAGE_TYPE_XML);
    ~DataReader();
    DataReader(const DataReader&) = delete;
    DataReader& operator=(const DataReader&) = delete;

    /** Creates the file with the empty schedule table when it does not exist. */
    void initFile();

    /** The table at an absolute element path ("root/BGASchedules"), keyed by the named columns;
     *  always a new table, possibly empty, owned by the caller. */
    DataTable* getTable(const std::string& tablePath, const std::set<std::string>& keyColumns);
    /** Writes the row's changed cells into the file row whose key column matches. */
    bool updateData(DataTable* table, const DataKey* key, DataRow* row);
    /** Appends a row element holding the row's changed columns to the table element directly
     *  under the root; true when the row was appended and saved. */
    bool addNode(const std::string& tableElement, const std::string& rowElement, DataRow* row);
    /** Deletes the first row element whose key column holds the key's value. */
    bool deleteNode(const std::string& rowElement, const std::string& keyColumn, const DataKey& key);
    void recycleTable(DataTable* table) { delete table; }

    const std::string& path() const { return m_path; }

private:
    void openLink();
    void closeLink();
    bool saveLink();

    int m_storageType = STORAGE_TYPE_XML;
    std::string m_path;
    DBLock m_lock;
    _xmlDoc* m_doc = nullptr;
};
