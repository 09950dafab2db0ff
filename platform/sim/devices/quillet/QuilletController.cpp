/*
 * Routes each request block by its first two bytes to the handler stored under that pair, and logs
 * what came of it. A request passes a fixed chain: the hook, an injected status, the keeping of a
 * list header sent ahead, the unknown-request answer, and last the handler. An early link that
 * applies keeps the later ones from running.
 */
#include "QuilletController.h"

#include <algorithm>

namespace platform::sim {

QuilletController::QuilletController(QuilletAdapterIdentity identity) : identity_(std::move(identity))
{
    registerQuilletAdapterHandlers(*this);
}

void QuilletController::setHandler(uint8_t requestClass, uint8_t function, HandlerKind kind, Handler handler)
{
    handlers_[key(requestClass, function)] = Entry {kind, std::move(handler)};
}

bool QuilletController::hasHandler(uint8_t requestClass, uint8_t function) const
{
    return handlers_.count(key(requestClass, function)) > 0;
}

void QuilletController::injectStatus(uint8_t requestClass, uint8_t function, uint8_t status, int times)
{
    injections_[key(requestClass, function)] = Injection {status, times};
}

void QuilletController::clearInjections() { injections_.clear(); }

QuilletReply QuilletController::handle(const QuilletRequest& request)
{
    if (beforeEachRequest_)
        beforeEachRequest_();
    const uint16_t k = key(request.requestClass(), request.function());
    LoggedRequest logged;
    logged.block = request.block;
    logged.flow = request.flow;
    logged.length = request.length;
    logged.data = request.data;
    logged.thread = std::this_thread::get_id();

    QuilletReply reply;
    auto handler = handlers_.find(k);
    const bool isRead = handler != handlers_.end() && handler->second.kind == HandlerKind::Read;

    auto injection = injections_.find(k);
    if (injection != injections_.end() && injection->second.times != 0) {
        reply.status = injection->second.status;
        // With times 2 the first request leaves 1 and the second removes the entry; a negative
        // count is not lowered and stays until cleared.
        if (injection->second.times > 0 && --injection->second.times == 0)
            injections_.erase(injection);
    } else if (isRead && request.flow == QuilletFlow::ToController) {
        // The host sends the list header of a read ahead of it (driver extensions that carry
        // no data on a read); the read that follows works on it.
        sentHeaders_[k] = request.data;
        logged.headerOnly = true;
    } else if (handler == handlers_.end()) {
        reply.status = kQuilletUnknownRequest;
    } else {
        QuilletRequest effective = request;
        if (effective.data.empty()) {
            auto header = sentHeaders_.find(k);
            if (header != sentHeaders_.end())
                effective.data = header->second;
        }
        // Padding with zeros up to the host's buffer length lets a handler read that many bytes
        // even when less was sent.
        effective.data.resize(std::max<size_t>(effective.data.size(), effective.length), 0);
        handler->second.handler(*this, effective, reply);
        // A kept header serves one read; left in place, it would steer a later read that brings
        // none.
        sentHeaders_.erase(k);
    }
    if (reply.data.size() > request.length)
        reply.data.resize(request.length);
    logged.status = reply.status;
    // The size is taken before the move below empties the entry.
    const size_t bytes = sizeof(LoggedRequest) + logged.data.size();
    std::lock_guard<std::mutex> lock(logMutex_);
    log_.push(std::move(logged), bytes);
    return reply;
}

}  // namespace platform::sim
