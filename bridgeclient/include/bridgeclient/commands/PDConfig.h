/*
 * Combines a disk id with a cache type, each with its own change signal, and leaves the rendering
 * of both to the private object.
 */
#pragma once
// Sets a disk's write cache.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class PDConfigPrivate;

class PDConfig : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(int pdID READ id WRITE setID NOTIFY idChanged)
    Q_PROPERTY(EnumTypes::PDCacheType pdCache READ pdCache WRITE setPDCache NOTIFY pdCacheChanged)

public:
    explicit PDConfig(QObject* parent = nullptr);
    ~PDConfig() override;

    int id() const;
    EnumTypes::PDCacheType pdCache() const;

    void setID(int id);
    // The enum parameter keeps a plain int, such as the disk id, from being passed here by
    // mistake.
    void setPDCache(EnumTypes::PDCacheType pdCache);

signals:
    void idChanged(int id);
    void pdCacheChanged(EnumTypes::PDCacheType pdCache);

private:
    PDConfigPrivate* d_func() const;
};

} // namespace Commands
