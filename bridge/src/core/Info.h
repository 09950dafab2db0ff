#pragma once
// Base of the info providers: answers "one object" and "all objects" of one info class
// ("Adapter", "PD", ...) as bridge XML. Registered with QLBRIDGE_REGISTER_INFO.

#include <string>

class Info {
public:
    explicit Info(std::string name) : m_name(std::move(name)) {}
    virtual ~Info() = default;

    /** The info class name under which the dispatcher finds the provider. */
    const std::string& getName() const { return m_name; }

    /** Writes the XML of one object into `out`; false when it could not be read. */
    virtual bool getSingle(unsigned int adapter, const std::string& id, std::string& out) = 0;
    /** Writes the XML list of every object of the class into `out`. */
    virtual void getArray(unsigned int adapter, std::string& out) = 0;
    /** True when getSingle may run while a firmware upload is in progress. */
    virtual bool noCheck() const;

private:
    std::string m_name;
};
