#pragma once
// Base of the conditions of getCondition. Driven like a command (setKey, prepare, replacePara,
// run); its whole result is the answer that setRet writes: one record named after the
// condition. Registered with QLBRIDGE_REGISTER_CONDITION.

#include <cstdint>
#include <string>

class Log;
class StructMiddle;

class ConditionInterface {
public:
    explicit ConditionInterface(std::string name);
    ConditionInterface(std::string name, std::string key);
    virtual ~ConditionInterface();
    ConditionInterface(const ConditionInterface&) = delete;
    ConditionInterface& operator=(const ConditionInterface&) = delete;

    virtual void prepare(unsigned char adapter) = 0;
    virtual void replacePara(const StructMiddle& request) = 0;
    virtual void run() = 0;
    /** Replaces `answer` with the condition's XML answer. */
    virtual void setRet(std::string& answer) = 0;

    const std::string& getName() const { return m_name; }
    const std::string& getKey() const { return m_key; }
    void setKey(const std::string& text);

protected:
    std::string m_name;
    std::string m_key;
    uint8_t m_status = 0;
    uint16_t m_keyValue = 0;
    uint8_t m_adapter = 0;
    Log& m_log;
};
