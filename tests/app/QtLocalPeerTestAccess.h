#pragma once

#include "app/QtLocalPeer.h"

#include <QString>

// Where a peer keeps its lock and listens, which it keeps to itself.
struct QtLocalPeerTestAccess {
    static QString lockFolder(const QtLocalPeer& peer) { return peer.lockFolder(); }
    static QString lockFilePath(const QtLocalPeer& peer) { return peer.lockFilePath(); }
    static QString serverPath(const QtLocalPeer& peer) { return peer.serverPath(); }
    static QString sharedLockFolder() { return QtLocalPeer::sharedLockFolder(); }
    static QString ownLockFolder() { return QtLocalPeer::ownLockFolder(); }
};
