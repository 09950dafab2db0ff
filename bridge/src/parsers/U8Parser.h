#pragma once
// 8-bit numbers of records and bridge XML: atoi rules, the value kept modulo 256.

#include "parsers/SingleTypeParser.h"

#include <cstdint>

class U8Parser : public SingleTypeParser<uint8_t> {
public:
    U8Parser() = default;
    explicit U8Parser(uint8_t value) : SingleTypeParser<uint8_t>(value) {}

    void parse(const std::string& text) override;
    void parse(const uint8_t& value) override;
};
