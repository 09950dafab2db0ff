/*
 * Holds what conditions share: the name, an optional key that is empty when none is given, and a
 * key number that stays until setKey replaces it.
 */
#include "core/ConditionInterface.h"

#include "log/Log.h"
#include "parsers/U16Parser.h"

ConditionInterface::ConditionInterface(std::string name) : ConditionInterface(std::move(name), std::string()) {}

ConditionInterface::ConditionInterface(std::string name, std::string key)
    : m_name(std::move(name)), m_key(std::move(key)), m_log(Log::getLog())
{
}

ConditionInterface::~ConditionInterface()
{
    Log::clear();
}

void ConditionInterface::setKey(const std::string& text)
{
    U16Parser parser;
    parser.parse(text);
    parser.setValue(m_keyValue);
}
