#pragma once
// Base of the commands of sendCommand. One long-lived object per request element name; the
// dispatcher drives it per request: setKey (when the request carries the key field), then
// prepare, replacePara and run, and returns getRet unchanged. Registered with
// QLBRIDGE_REGISTER_COMMAND.

#include <cstdint>
#include <string>

class Log;
class StructMiddle;

class CommandInterface {
public:
    explicit CommandInterface(std::string name);
    CommandInterface(std::string name, std::string key);
    virtual ~CommandInterface();
    CommandInterface(const CommandInterface&) = delete;
    CommandInterface& operator=(const CommandInterface&) = delete;

    /** Keeps the adapter and resets or loads what the command needs before the fields. */
    virtual void prepare(unsigned char adapter) = 0;
    /** Applies the request's fields. */
    virtual void replacePara(const StructMiddle& request) = 0;
    /** Performs the controller calls and sets the result. */
    virtual void run() = 0;

    const std::string& getName() const { return m_name; }
    /** The request field carrying the object id; empty when the command has none. */
    const std::string& getKey() const { return m_key; }
    uint16_t getKeyValue() const { return m_keyValue; }
    /** The command's status code (0 = success). */
    uint8_t getRet() const { return m_ret; }
    /** Stores the key text as an unsigned 16-bit number (atoi rules, low 16 bits). */
    void setKey(const std::string& text);

protected:
    std::string m_name;
    std::string m_key;
    uint16_t m_keyValue = 0;
    uint8_t m_ret = 0;
    uint8_t m_adapter = 0;
    Log& m_log;
};
