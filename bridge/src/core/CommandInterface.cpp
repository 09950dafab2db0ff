/*
 * Holds what commands share. A command built without a key gets an empty one, and the number
 * setKey stores stays until the next setKey, across requests.
 */
#include "core/CommandInterface.h"

#include "log/Log.h"
#include "parsers/U16Parser.h"

CommandInterface::CommandInterface(std::string name) : CommandInterface(std::move(name), std::string()) {}

CommandInterface::CommandInterface(std::string name, std::string key)
    : m_name(std::move(name)), m_key(std::move(key)), m_log(Log::getLog())
{
}

CommandInterface::~CommandInterface()
{
    Log::clear();
}

void CommandInterface::setKey(const std::string& text)
{
    U16Parser parser;
    parser.parse(text);
    parser.setValue(m_keyValue);
}
