#pragma once
// 16-bit numbers of records and bridge XML: atoi rules, the value kept modulo 65536.

#include "parsers/SingleTypeParser.h"

#include <cstdint>

class U16Parser : public SingleTypeParser<uint16_t> {
public:
    U16Parser() = default;
    explicit U16Parser(uint16_t value) : SingleTypeParser<uint16_t>(value) {}

    void parse(const std::string& text) override;
    void parse(const uint16_t& value) override;
};
