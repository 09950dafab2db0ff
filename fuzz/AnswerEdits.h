#pragma once
// Edits of a simulated device's answers, read from a fuzz input: the device model answers as it
// would, then the next edit changes what reaches the host. The input is a sequence of edits, one
// per answer in the order the device gives them; once it is used up the answers pass unchanged,
// so every run gets to its end. An edit starts with one byte (taken modulo 7):
//   0: pass the answer unchanged
//   1: overwrite: offset (1 byte), count (1 byte), then the bytes
//   2: cut the answer short: the new length (1 byte)
//   3: fill the whole answer with the next byte
//   4: fail the transfer: the failure (1 byte; what it means is the transport's)
//   5: replace the answer: length (1 byte), then the bytes (a longer answer is cut to the room)
//   6: pass the next answers unchanged: how many (1 byte)
// A transfer that carries no answer (a write) takes an edit only when it is a failure, so the
// writes of a request cost no input unless the input fails one.
//
// The device code answers on several of its threads (the event job, the cache preparation):
// edits are handed out in turn, to whichever transfer comes next.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace tw::fuzz {

class AnswerEdits {
public:
    using Bytes = std::vector<uint8_t>;

    /** Replays `data` from now on. */
    void begin(const uint8_t* data, size_t size)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_data = data;
        m_left = size;
        m_passing = 0;
    }
    /** The answers pass unchanged from now on (the input is about to go). */
    void end() { begin(nullptr, 0); }

    /** Applies the next edit to `answer`, which may grow up to `room` bytes; the failure byte when
     *  the transfer is to fail instead. */
    std::optional<uint8_t> edit(Bytes& answer, size_t room)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_passing > 0) {
            --m_passing;
            return std::nullopt;
        }
        uint8_t op = 0;
        if (!take(&op, 1))
            return std::nullopt;
        switch (op % 7) {
        case 1: {
            uint8_t offset = 0;
            uint8_t count = 0;
            if (answer.empty() || !take(&offset, 1) || !take(&count, 1))
                break;
            const size_t start = offset % answer.size();
            const size_t n = std::min<size_t>({count, answer.size() - start, m_left});
            take(answer.data() + start, n);
            break;
        }
        case 2: {
            uint8_t length = 0;
            if (take(&length, 1))
                answer.resize(std::min<size_t>(answer.size(), length));
            break;
        }
        case 3: {
            uint8_t fill = 0;
            if (take(&fill, 1))
                std::fill(answer.begin(), answer.end(), fill);
            break;
        }
        case 4: {
            uint8_t failure = 0;
            take(&failure, 1);
            return failure;
        }
        case 5: {
            uint8_t length = 0;
            if (!take(&length, 1))
                break;
            answer.assign(std::min<size_t>({length, room, m_left}), 0);
            take(answer.data(), answer.size());
            break;
        }
        case 6:
            take(&m_passing, 1);
            break;
        default:
            break;
        }
        return std::nullopt;
    }

    /** For a write: the failure byte when the next edit fails it (the edit is used up); nothing,
     *  with the edit left for the next answer, otherwise. */
    std::optional<uint8_t> write()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_passing > 0 || m_left < 1 || m_data[0] % 7 != 4)
            return std::nullopt;
        uint8_t op = 0;
        uint8_t failure = 0;
        take(&op, 1);
        take(&failure, 1);
        return failure;
    }

private:
    bool take(void* into, size_t count)
    {
        if (m_left < count)
            return false;
        if (count)
            std::memcpy(into, m_data, count);
        m_data += count;
        m_left -= count;
        return true;
    }

    std::mutex m_mutex;
    const uint8_t* m_data = nullptr;
    size_t m_left = 0;
    uint8_t m_passing = 0;
};

/** The edits of this process's target. */
inline AnswerEdits& answerEdits()
{
    static AnswerEdits edits;
    return edits;
}

} // namespace tw::fuzz
