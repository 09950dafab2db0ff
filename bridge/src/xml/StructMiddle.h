#pragma once
// A record of the bridge XML: a name and its fields, printed in byte order of the field names.

#include "xml/FieldMiddle.h"

#include <map>
#include <memory>
#include <string>

class ArrayField;
class SingleField;

class StructMiddle : public Mid2XML {
public:
    using Fields = std::map<std::string, std::unique_ptr<FieldMiddle>>;

    explicit StructMiddle(std::string name) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }
    const Fields& getFields() const { return m_fields; }
    /** Takes the field; when the name is already present the first field stays and this one
     *  is dropped (false). */
    bool addField(const std::string& name, std::unique_ptr<FieldMiddle> field);

    /** The field of that name when it is a single text, else null (absent or a list). */
    const SingleField* findSingle(const std::string& name) const;
    /** The field of that name when it is a list, else null (absent or a single text). */
    const ArrayField* findArray(const std::string& name) const;

    /** Appends the record element with one element per field to `parent`. */
    void addInNode(TiXmlElement* parent) const override;
    /** The record element alone, printed. */
    std::string toString() const;

private:
    std::string m_name;
    Fields m_fields;
};
