#include "QuilletArrays.h"

#include "QuilletArrayRecords.h"

#include <algorithm>

namespace platform::sim {

QuilletArrays::QuilletArrays(QuilletController& controller, QuilletState& state, QuilletEvents& events,
                             QuilletDisks& disks)
    : controller_(controller), state_(state), events_(events), disks_(disks)
{
}

void QuilletArrays::registerHandlers()
{
    for (const std::vector<Route>* routes : {&listRoutes(), &changeRoutes(), &activityRoutes()}) {
        for (const Route& route : *routes) {
            const Handler handler = route.handler;
            controller_.setHandler(route.requestClass, route.function, route.kind,
                                   [this, handler](QuilletController&, const QuilletRequest& request,
                                                   QuilletReply& reply) { (this->*handler)(request, reply); });
        }
    }
}

std::vector<QuilletArrays::Block> QuilletArrays::blocks() const
{
    std::vector<Block> result;
    for (const QuilletDisk& d : state_.disks) {
        if (!d.present)
            continue;
        const QuilletGroup* g = state_.groupOfDisk(d.id);
        result.push_back({d.id, g ? g->id : quillet_records::kNoBlock, d.blockSize, d.blocks});
    }
    return result;
}

uint16_t QuilletArrays::blockOf(uint16_t disk) const
{
    const auto all = blocks();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].disk == disk)
            return static_cast<uint16_t>(i);
    return quillet_records::kNoBlock;
}

std::vector<uint16_t> QuilletArrays::groupIds() const
{
    std::vector<uint16_t> ids;
    for (const QuilletGroup& g : state_.groups)
        ids.push_back(g.id);
    return ids;
}

std::vector<uint16_t> QuilletArrays::virtualDiskIds() const
{
    std::vector<uint16_t> ids;
    for (const QuilletGroup& g : state_.groups)
        for (const QuilletVirtualDisk& v : g.virtualDisks)
            ids.push_back(v.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace platform::sim
