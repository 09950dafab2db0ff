#pragma once
// A file with an advisory record lock over its whole length (shared for reading, exclusive for
// writing). The lock excludes other processes only. Unlocking keeps the file open, so it can be
// locked again in either mode; a holder of the write lock removes the file when it goes.

#include <QFile>

class QtLockedFile : public QFile {
public:
    enum LockMode { NoLock = 0, ReadLock = 1, WriteLock = 2 };

    QtLockedFile();
    explicit QtLockedFile(const QString& name);
    ~QtLockedFile() override;

    /** Opens the file, creating it owner-only; a link in its place, a file with more than one
     *  link or another's file is refused, and so is Truncate (it would destroy what another
     *  holder relies on). Nothing it did not create changes its mode. */
    bool open(OpenMode mode) override;
    bool lock(LockMode mode, bool block = true);
    bool unlock();
    bool isLocked() const;
    LockMode lockMode() const;

private:
    LockMode m_lockMode = NoLock;
    QString m_path;
};
