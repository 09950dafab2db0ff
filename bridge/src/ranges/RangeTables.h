#pragma once
// The enumeration tables that getRange hands out, as ready XML texts: each table's name as
// the root, one "Item" per row with the code in "Enum" and the display text in "String".

#include <string>
#include <utility>
#include <vector>

namespace RangeTables {

/** The answer for a name that is not a table. */
extern const char* const kNotFound;

/** Every table as (name, XML text), in registration order. Built once; lives until exit. */
const std::vector<std::pair<std::string, std::string>>& all();

} // namespace RangeTables
