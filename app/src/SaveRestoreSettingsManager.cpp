#include "app/SaveRestoreSettingsManager.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/AdapterConfig.h>
#include <models/AdapterItem.h>
#include <models/AdapterListModel.h>
#include <vocabulary/EnumTypes.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QMetaEnum>
#include <QSaveFile>
#include <QtDebug>

namespace {

Models::AdapterListModel* adapters()
{
    return Models::AdapterListModel::instance();
}

// The current device, or null (also when the list has rows but none is current yet).
Models::AdapterItem::Ptr currentAdapter()
{
    return adapters()->currentItemPtr();
}

QString errorKey(EnumTypes::ErrorType answer)
{
    const char* key = QMetaEnum::fromType<EnumTypes::ErrorType>().valueToKey(static_cast<int>(answer));
    return key ? QString::fromLatin1(key) : QString::number(static_cast<int>(answer));
}

EnumTypes::ErrorType send(Commands::AdapterConfig& command)
{
    const EnumTypes::ErrorType answer = Bridge::sendCommand(&command);
    if (answer != EnumTypes::ErrorType::Error_NoError)
        qWarning().noquote() << "Commands::AdapterConfig" << errorKey(answer);
    return answer;
}

} // namespace

SaveRestoreSettingsManager::SaveRestoreSettingsManager(QObject* parent) : QObject(parent) {}

bool SaveRestoreSettingsManager::applying() const
{
    return m_applying;
}

void SaveRestoreSettingsManager::setApplying(bool applying)
{
    m_applying = applying;
    emit applyingChanged(applying);
}

bool SaveRestoreSettingsManager::checkFile(const QUrl& url)
{
    return checkFile(url.toLocalFile());
}

bool SaveRestoreSettingsManager::verifySettings(const QUrl& url)
{
    return verifySettings(url.toLocalFile());
}

bool SaveRestoreSettingsManager::saveAll(const QUrl& url)
{
    return saveAll(url.toLocalFile());
}

bool SaveRestoreSettingsManager::restoreAll(const QUrl& url)
{
    return restoreAll(url.toLocalFile());
}

bool SaveRestoreSettingsManager::saveAll(const QString& path)
{
    if (path.isEmpty()) {
        qWarning("Save file path is empty.");
        return false;
    }
    // Nothing is touched on disk unless there is a record to write.
    if (adapters()->rowCount() == 0) {
        qWarning("Adapter list is empty.");
        return false;
    }
    const Models::AdapterItem::Ptr current = currentAdapter();
    if (!current) {
        qWarning("Current adapter item is NULL.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("Couldn't open save file.");
        return false;
    }
    QDataStream stream(&file);
    stream << m_version;
    current->serialize(stream);
    if (stream.status() == QDataStream::WriteFailed) {
        file.cancelWriting();
        return false;
    }
    // An earlier file of the same name stays whole unless the new one was written completely.
    return file.commit();
}

bool SaveRestoreSettingsManager::readSettings(const QString& path, const Models::AdapterItem::Ptr& item) const
{
    if (path.isEmpty()) {
        qWarning("Open file path is empty.");
        return false;
    }
    // Only the record is read, so only what a record can take is read in; a record may be
    // followed by anything.
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("Couldn't open file.");
            return false;
        }
        bytes = file.read(MaxFileSize);
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    // A file too short for the version reads as version 0.
    qint32 version = 0;
    stream >> version;
    if (version == 0)
        return false;
    if (version != FormatVersion) {
        qWarning() << "SaveRestoreSettingsManager::restoreAll"
                   << "Can't find deserialization implementation for" << version << "version!";
        return false;
    }
    // A record cut short would otherwise apply the zeros it never read.
    if (!item->deserialize(stream) || stream.status() != QDataStream::Ok) {
        qWarning("Broken file data");
        return false;
    }
    return true;
}

bool SaveRestoreSettingsManager::checkFile(const QString& path)
{
    return readSettings(path, std::make_shared<Models::AdapterItem>());
}

bool SaveRestoreSettingsManager::readAndVerifySettings(const QString& path, const Models::AdapterItem::Ptr& item) const
{
    if (!readSettings(path, item))
        return false;
    const Models::AdapterItem::Ptr current = currentAdapter();
    if (!current) {
        qWarning("Current adapter item is NULL.");
        return false;
    }
    if (item->vendor() != current->vendor() || item->subVendor() != current->subVendor() ||
        item->subDevice() != current->subDevice()) {
        qWarning("Adapter settings mismatch!");
        return false;
    }
    return true;
}

bool SaveRestoreSettingsManager::verifySettings(const QString& path)
{
    return readAndVerifySettings(path, std::make_shared<Models::AdapterItem>());
}

bool SaveRestoreSettingsManager::restoreAll(const QString& path)
{
    setApplying(true);
    const Models::AdapterItem::Ptr current = currentAdapter();
    if (!current) {
        qWarning("Current adapter item is NULL.");
        setApplying(false);
        return false;
    }
    // The copy keeps the current device's capabilities; the file replaces its settings.
    const Models::AdapterItem::Ptr fromFile = Models::AdapterItem::clone(current);
    if (!readAndVerifySettings(path, fromFile)) {
        setApplying(false);
        return false;
    }

    Commands::AdapterConfig command;
    command.setSyncSpeed(fromFile->syncSpeed());
    command.setInitSpeed(fromFile->initSpeed());
    command.setRebuildSpeed(fromFile->rebuildSpeed());
    command.setMigrateSpeed(fromFile->migrateSpeed());
    command.setDiskCheckSpeed(fromFile->diskCheckSpeed());
    if (fromFile->supportAutoRebuild())
        command.setAutoRebuild(fromFile->autoRebuild());
    if (fromFile->supportSMARTStatus())
        command.setSmartPoll(fromFile->smartPoll());
    if (fromFile->supportAudibleAlarm())
        command.setAlarmOn(fromFile->alarmStatus());
    // The alias goes out empty: the controller keeps the name it has.
    const EnumTypes::ErrorType answer = send(command);

    adapters()->extendCurrentItem();
    setApplying(false);
    return answer == EnumTypes::ErrorType::Error_NoError;
}

bool SaveRestoreSettingsManager::restoreDefaultSettings()
{
    const Models::AdapterItem::Ptr current = currentAdapter();
    if (!current) {
        qWarning("Current adapter item is NULL.");
        return false;
    }
    Commands::AdapterConfig command;
    command.setSyncSpeed(DefaultSpeed);
    command.setInitSpeed(DefaultSpeed);
    command.setRebuildSpeed(DefaultSpeed);
    command.setMigrateSpeed(DefaultSpeed);
    command.setDiskCheckSpeed(DefaultSpeed);
    if (current->supportAutoRebuild())
        command.setAutoRebuild(current->autoRebuild());
    if (current->supportSMARTStatus())
        command.setSmartPoll(current->smartPoll());
    if (current->supportAudibleAlarm())
        command.setAlarmOn(current->alarmStatus());
    return send(command) == EnumTypes::ErrorType::Error_NoError;
}

// Compiled here rather than with the library's other meta-object code, so that a program linking
// the shell for its items alone does not pull in the bridge through this class.
#include "app/moc_SaveRestoreSettingsManager.cpp"
