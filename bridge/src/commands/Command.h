#pragma once
// Commands and conditions with the parameter record of one controller call. The record is
// cleared once, at construction: a field a request leaves out keeps the previous request's value
// unless the command's prepare resets it.

#include "core/CommandInterface.h"
#include "core/ConditionInterface.h"

#include <cstring>
#include <string>
#include <type_traits>

template <typename T>
class Command : public CommandInterface {
    static_assert(std::is_trivially_copyable<T>::value, "the parameter record is a byte record");

public:
    explicit Command(std::string name) : CommandInterface(std::move(name)) { std::memset(&m_record, 0, sizeof(T)); }
    Command(std::string name, std::string key) : CommandInterface(std::move(name), std::move(key))
    {
        std::memset(&m_record, 0, sizeof(T));
    }

protected:
    T m_record;
};

template <typename T>
class Condition : public ConditionInterface {
    static_assert(std::is_trivially_copyable<T>::value, "the parameter record is a byte record");

public:
    explicit Condition(std::string name) : ConditionInterface(std::move(name)) { std::memset(&m_record, 0, sizeof(T)); }
    Condition(std::string name, std::string key) : ConditionInterface(std::move(name), std::move(key))
    {
        std::memset(&m_record, 0, sizeof(T));
    }

protected:
    T m_record;
};
