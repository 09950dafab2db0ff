#pragma once
// Asks the bridge what a firmware image file holds and decides whether it suits an adapter: a
// firmware image, with a real version, built for the adapter's controller. QML pages bind a
// file and the current adapter to it and read `valid` and `version`.

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace Models {
class AdapterItem;
}

namespace Helpers {

class RAIDFirmwareValidatorPrivate;

class RAIDFirmwareValidator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(Models::AdapterItem* adapterSource READ adapterSource WRITE setAdapterSource NOTIFY adapterSourceChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)

public:
    explicit RAIDFirmwareValidator(QObject* parent = nullptr);
    ~RAIDFirmwareValidator() override;

    /** True when the file exists and the bridge reads it as a firmware image whose version is not
     *  0.0.0.0 and whose device id is the adapter's. False without an adapter. */
    Q_INVOKABLE static bool isFirmwareValid(const QString& path, const Models::AdapterItem* adapter);
    Q_INVOKABLE static bool isFirmwareValid(const QUrl& url, const Models::AdapterItem* adapter);
    /** The version text the bridge reads from the image, whatever its result; empty for no path. */
    Q_INVOKABLE static QString firmwareVersion(const QString& path);
    Q_INVOKABLE static QString firmwareVersion(const QUrl& url);

    QString path() const;
    QUrl url() const;
    Models::AdapterItem* adapterSource() const;
    bool valid() const;
    QString version() const;

    void setPath(const QString& path);
    void setUrl(const QUrl& url);
    /** Re-decides `valid`; the image's version is not read again. */
    void setAdapterSource(Models::AdapterItem* adapter);

signals:
    void pathChanged();
    void urlChanged();
    void adapterSourceChanged();
    void validChanged();
    void versionChanged();

private:
    void updateValid();

    std::unique_ptr<RAIDFirmwareValidatorPrivate> d;
};

} // namespace Helpers
