#pragma once
// Answers a list request as the firmware does, for either way the host sends it:
//  - page package (block byte 15 = 1): the buffer starts with the 16-byte list header (type 1
//    "from a start id on" or 2 "one object by id", start, count requested); the answer fills the
//    records, the returned count and the next start (0xFFFF at the end);
//  - predefined package (byte 15 = 0): the buffer holds records only; block byte 2 is 255 for a
//    list from the start, else the low byte of the one id asked for.
// Record places the answer does not fill keep what the host put there, except where the record
// has an "unused" mark, which the firmware writes into the places of a predefined list.

#include "QuilletController.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::sim {

class QuilletListAnswer {
public:
    using Fill = std::function<void(uint8_t* record, uint16_t id)>;
    using Mark = std::function<void(uint8_t* record)>;

    QuilletListAnswer(const QuilletRequest& request, size_t recordSize);

    /** Fills the records for `ids` (ascending) and writes the answer into `reply`. `missing` is
     *  the status for a one-object request whose id is not listed. `stuck` answers a next start
     *  that does not advance. */
    void answer(const std::vector<uint16_t>& ids, const Fill& fill, QuilletReply& reply, uint8_t missing,
                bool stuck = false, const Mark& unused = {});

    bool paged() const { return paged_; }
    uint8_t type() const { return type_; }
    uint16_t start() const { return start_; }

private:
    std::vector<uint8_t> buffer_;
    size_t recordSize_;
    bool paged_;
    uint8_t type_ = 1;
    uint16_t start_ = 0;
    size_t capacity_ = 0;
};

} // namespace platform::sim
