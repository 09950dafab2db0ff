#pragma once
// Extraction of an installer or updater delivered as a zip archive. Everything lands in a new
// private folder (owner-only, a fresh name each time), never in a folder that was there before.
// Each entry must be a relative path that stays inside; links are made last, only with relative
// targets that stay inside once every link of the archive on their way is followed, so nothing is
// ever written through a link and no chain of links leads out. Names are compared as the macOS
// default file system compares them (regardless of case and Unicode normalisation), two entries
// it would take for one are refused, and each link's real target is checked once all are made.
// An archive that breaks a rule is not extracted at all (or removed again).

#include <QByteArray>
#include <QString>
#include <QStringList>

class UpdateArchive {
public:
    static constexpr qint64 kMaxEntries = 100000;
    static constexpr qint64 kMaxExtractedBytes = qint64(4) << 30;
    static constexpr qint64 kMaxEntryBytes = qint64(1) << 30;

    /** Opens the archive held in `bytes`; isValid() is false for anything that is not a zip. */
    explicit UpdateArchive(const QByteArray& bytes);
    ~UpdateArchive();
    UpdateArchive(const UpdateArchive&) = delete;
    UpdateArchive& operator=(const UpdateArchive&) = delete;

    bool isValid() const { return m_archive != nullptr; }
    /** The folder entries, in archive order, without their trailing "/". */
    QStringList directories() const;
    /** Extracts into a new folder made from `folderTemplate` (a QTemporaryDir template, kept
     *  afterwards); the folder, or an empty text with `error` set. */
    QString extract(const QString& folderTemplate, QString* error) const;

private:
    QByteArray m_bytes;
    struct zip* m_archive = nullptr;
};
