/*
 * Serves fixed-size records as the pages of a controller's list reply and reads the controller's
 * log back to show what a reader asked for. A test fills the list, attaches it, lets the reader
 * run and then compares the logged requests. The handler works on the list itself, not on a copy,
 * so records and misbehaviour flags changed between two requests take effect at the next one.
 */
#include "ScriptedList.h"

#include "platform/Bytes.h"

#include <algorithm>

using platform::sim::QuilletController;
using platform::sim::QuilletReply;
using platform::sim::QuilletRequest;
namespace bytes = platform::bytes;

// The reference holds only until the next add, which may move the records. The id takes two bytes,
// so recordSize must be at least idOffset + 2.
std::vector<uint8_t>& ScriptedList::add(uint16_t id)
{
    records.emplace_back(recordSize, 0);
    bytes::setU16le(records.back().data(), idOffset, id);
    return records.back();
}

void ScriptedList::attach(QuilletController& controller)
{
    controller.setHandler(requestClass, function, QuilletController::HandlerKind::Read,
                          [this](QuilletController&, const QuilletRequest& request, QuilletReply& reply) {
                              // The reply starts as a copy of the request's first 16 bytes, so a
                              // request must carry at least that many. Only the count at 6 and the
                              // next start at 8 are overwritten.
                              std::vector<uint8_t> answer(request.data.begin(), request.data.begin() + 16);
                              const uint8_t type = answer[1];
                              const uint16_t start = bytes::u16le(answer.data(), 2);
                              const uint16_t requested = bytes::u16le(answer.data(), 4);
                              std::vector<const std::vector<uint8_t>*> chosen;
                              uint16_t next = 0xFFFF;
                              // Here start is an id, not an index. An unknown id gives a count of
                              // 0, and next stays 0xFFFF.
                              if (type == 2) {
                                  for (const auto& record : records)
                                      if (bytes::u16le(record.data(), idOffset) == start) {
                                          chosen.push_back(&record);
                                          break;
                                      }
                              } else {
                                  for (size_t i = start; i < records.size() && chosen.size() < requested; ++i)
                                      chosen.push_back(&records[i]);
                                  // With 5 records, start 2 and 2 requested, next is 4. The page
                                  // from 4 reaches the end and leaves 0xFFFF.
                                  if (start + chosen.size() < records.size())
                                      next = static_cast<uint16_t>(start + chosen.size());
                                  if (stuckNext && !chosen.empty())
                                      next = start;
                                  // Cleared only after next was worked out, so the empty page
                                  // still points past the records it leaves out.
                                  if (start == emptyFrom)
                                      chosen.clear();
                              }
                              bytes::setU16le(answer.data(), 6, static_cast<uint16_t>(chosen.size()));
                              bytes::setU16le(answer.data(), 8, next);
                              for (const auto* record : chosen)
                                  answer.insert(answer.end(), record->begin(), record->end());
                              reply.data = answer;
                          });
}

std::vector<std::array<uint16_t, 3>> ScriptedList::calls(const QuilletController& controller, uint8_t requestClass,
                                                         uint8_t function)
{
    std::vector<std::array<uint16_t, 3>> seen;
    for (const auto& logged : controller.requestLog()) {
        if (logged.block[0] != requestClass || logged.block[1] != function || logged.headerOnly)
            continue;
        // Same offsets as the handler reads: type at 1, start at 2, requested at 4.
        const uint8_t* h = logged.data.data();
        seen.push_back({h[1], bytes::u16le(h, 2), bytes::u16le(h, 4)});
    }
    return seen;
}
