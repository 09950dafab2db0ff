#pragma once
// The generic scripted responder for the requests the model keeps no state for (debug, battery,
// registers and sensors, PHY, SSD log phases, encryption entries and links, tiering, RCT...):
// it records every request it takes (block, data) and answers a scripted status and bytes. A
// request without a script answers 0 and hands the host's data back unchanged.

#include "QuilletController.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace platform::sim {

class QuilletResponder {
public:
    struct Answer {
        uint8_t status = 0;
        std::vector<uint8_t> data; // written over the start of the host's buffer
    };

    explicit QuilletResponder(QuilletController& controller);

    /** Takes (class, function) from now on, beyond the requests it takes by default. */
    void take(uint8_t requestClass, uint8_t function);
    /** The answer to every later request of (class, function) (taken if it was not). */
    void script(uint8_t requestClass, uint8_t function, Answer answer);
    /** Answers for the next requests, one each, before the standing script applies. */
    void scriptOnce(uint8_t requestClass, uint8_t function, Answer answer);
    /** The most recent requests this responder answered, oldest first (bounded like the
     *  controller's request log). */
    std::vector<QuilletRequest> requests() const { return requests_.copy(); }
    std::vector<QuilletRequest> requests(uint8_t requestClass, uint8_t function) const;

private:
    static uint16_t key(uint8_t c, uint8_t f) { return static_cast<uint16_t>(c << 8 | f); }
    void respond(const QuilletRequest& request, QuilletReply& reply);

    QuilletController& controller_;
    std::map<uint16_t, Answer> standing_;
    std::map<uint16_t, std::deque<Answer>> once_;
    BoundedLog<QuilletRequest> requests_{4096, 8u << 20};
};

} // namespace platform::sim
