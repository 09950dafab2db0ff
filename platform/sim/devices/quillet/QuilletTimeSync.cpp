/*
 * Takes pass-through packets from the controller, keeps each in a bounded log and lets a timestamp
 * packet set the simulated clock.
 */
#include "QuilletTimeSync.h"

#include "QuilletController.h"
#include "QuilletState.h"
#include "platform/Bytes.h"

namespace platform::sim {

void QuilletTimeSync::registerHandlers(QuilletController& controller)
{
    namespace b = platform::bytes;
    controller.setHandler(0xFD, 0x00, QuilletController::HandlerKind::Write,
                          [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                              const std::vector<uint8_t>& p = request.data;
                              // Logged before the checks, so refused packets are kept and counted
                              // too.
                              packets_.push(p, p.size());
                              // A length of 10 at byte 16 needs a packet of at least 30 bytes;
                              // extra bytes are allowed.
                              if (p.size() < 20 || static_cast<size_t>(b::u16le(p.data(), 16)) + 20 > p.size()) {
                                  reply.status = quillet_status::kInvalidParameter;
                                  return;
                              }
                              // The time ends at byte 29, so a shorter timestamp packet leaves the
                              // clock as it was.
                              if (p[0] == 0xA4 && p[1] == 0x0F && p.size() >= 30) {
                                  // Bits 32-47, 16-31 and 0-15, each word low byte first.
                                  time_ = static_cast<uint64_t>(b::u16le(p.data(), 24)) << 32 |
                                          static_cast<uint64_t>(b::u16le(p.data(), 26)) << 16 | b::u16le(p.data(), 28);
                              }
                          });
}

} // namespace platform::sim
