#pragma once
// 64-bit numbers of records and bridge XML: stream extraction, saturating at 2^64 - 1.

#include "parsers/SingleTypeParser.h"

#include <cstdint>

class U64Parser : public SingleTypeParser<uint64_t> {
public:
    U64Parser() = default;
    explicit U64Parser(uint64_t value) : SingleTypeParser<uint64_t>(value) {}

    void parse(const std::string& text) override;
    void parse(const uint64_t& value) override;
};
