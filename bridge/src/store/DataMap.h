#pragma once
// An ordered map from column name to value; the base of keys and rows of the table store.

#include <map>
#include <string>

class DataMap {
public:
    virtual ~DataMap() = default;
    virtual void setValue(const std::string& name, const std::string& value) { m_values[name] = value; }
    /** The value, or the empty text when the column is absent. */
    std::string getValueByName(const std::string& name) const;
    const std::map<std::string, std::string>& values() const { return m_values; }

protected:
    std::map<std::string, std::string> m_values;
};
