#pragma once
// Saves the current device's settings to a file of the user's choice, checks such a file, applies
// it back to a device of the same model, and resets the background-task speeds to their default.

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace Models {
class AdapterItem;
}

class SaveRestoreSettingsManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool applying READ applying NOTIFY applyingChanged)

public:
    /** The format version written first into every saved file. */
    static constexpr qint32 FormatVersion = 1;
    /** Speed the device starts with; restoreDefaultSettings() sends it for all five speeds. */
    static constexpr int DefaultSpeed = 125;
    /** A saved file is one small record; anything larger is not ours. */
    static constexpr qint64 MaxFileSize = 64 * 1024;

    explicit SaveRestoreSettingsManager(QObject* parent = nullptr);

    bool applying() const;

    /** Sends the default speeds, keeping the supported flags as they are; true when the device
     *  accepted them. */
    Q_INVOKABLE bool restoreDefaultSettings();
    /** Whether the file holds a readable adapter record. */
    Q_INVOKABLE bool checkFile(const QUrl& url);
    Q_INVOKABLE bool checkFile(const QString& path);
    /** Whether the file holds a record of the current device's model. */
    Q_INVOKABLE bool verifySettings(const QUrl& url);
    Q_INVOKABLE bool verifySettings(const QString& path);
    /** Writes the current device's record; an existing file is replaced only once the new one is
     *  complete. */
    Q_INVOKABLE bool saveAll(const QUrl& url);
    Q_INVOKABLE bool saveAll(const QString& path);
    /** Applies the file's settings to the current device and re-reads it; true when the device
     *  accepted them. */
    Q_INVOKABLE bool restoreAll(const QUrl& url);
    Q_INVOKABLE bool restoreAll(const QString& path);

signals:
    void applyingChanged(bool applying);

private:
    void setApplying(bool applying);
    bool readSettings(const QString& path, const std::shared_ptr<Models::AdapterItem>& item) const;
    bool readAndVerifySettings(const QString& path, const std::shared_ptr<Models::AdapterItem>& item) const;

    bool m_applying = false;
    const qint32 m_version = FormatVersion;
};
