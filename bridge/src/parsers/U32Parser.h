#pragma once
// 32-bit numbers of records and bridge XML: atoi rules, the value kept modulo 2^32.

#include "parsers/SingleTypeParser.h"

#include <cstdint>

class U32Parser : public SingleTypeParser<uint32_t> {
public:
    U32Parser() = default;
    explicit U32Parser(uint32_t value) : SingleTypeParser<uint32_t>(value) {}

    void parse(const std::string& text) override;
    void parse(const uint32_t& value) override;
};
