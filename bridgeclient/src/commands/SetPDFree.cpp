/*
 * Keeps one id in a SetPDFreePrivate, which renders it to XML.
 */
#include "bridgeclient/commands/SetPDFree.h"

#include "SetPDFreePrivate.h"

namespace Commands {

SetPDFree::SetPDFree(QObject* parent) : AbstractCommand(std::make_unique<SetPDFreePrivate>(), parent) {}

SetPDFree::~SetPDFree() = default;

SetPDFreePrivate* SetPDFree::d_func() const
{
    return static_cast<SetPDFreePrivate*>(m_private);
}

int SetPDFree::id() const
{
    return d_func()->id;
}

void SetPDFree::setID(int id)
{
    // An equal id returns before the store, so idChanged always means a different value.
    if (d_func()->id == id) {
        return;
    }
    d_func()->id = id;
    emit idChanged(id);
}

} // namespace Commands
