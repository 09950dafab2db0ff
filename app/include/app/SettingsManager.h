#pragma once
// The program's settings: one INI file in the application-data folder, shared by every settings
// object of the process made without a file name. Five typed flags are exposed to QML as notifying
// properties; the data files' paths, the proxy choice, the addresses the settings may name and the
// licence text live here too.

#include <QDir>
#include <QSettings>
#include <QString>
#include <QUrl>

class SettingsManager : public QSettings {
    Q_OBJECT
    Q_PROPERTY(bool dataUsePoliciesAccepted READ dataUsePoliciesAccepted WRITE setDataUsePoliciesAccepted NOTIFY
                   dataUsePoliciesAcceptedChanged)
    Q_PROPERTY(bool showRequestPermissionPopup READ showRequestPermissionPopup WRITE setShowRequestPermissionPopup
                   NOTIFY showRequestPermissionPopupChanged)
    Q_PROPERTY(bool showDisableSchedulingPopup READ showDisableSchedulingPopup WRITE setShowDisableSchedulingPopup
                   NOTIFY showDisableSchedulingPopupChanged)
    Q_PROPERTY(bool systemProxyEnabled READ systemProxyEnabled WRITE setSystemProxyEnabled NOTIFY useSystemProxyChanged)
    Q_PROPERTY(bool restoreAdapterConfigEnabled READ restoreAdapterConfigEnabled WRITE setRestoreAdapterConfigEnabled
                   NOTIFY restoreAdapterConfigEnabledChanged)
    Q_PROPERTY(QUrl productRegistrationPage READ productRegistrationPage CONSTANT)

public:
    /** The settings key of the maker's product registration page, and its default. */
    static constexpr const char* ProductRegistrationPageKey = "UI/productRegistrationPage";
    static constexpr const char* DefaultProductRegistrationPage = "https://www.kelvor.com/consumer-identity/product-reg/product-reg-base.jsp";

    explicit SettingsManager(QObject* parent = nullptr);
    SettingsManager(const QString& organization, const QString& application, QObject* parent = nullptr);
    SettingsManager(const QString& fileName, QSettings::Format format, QObject* parent = nullptr);

    /** Points every INI settings object at the data folder, makes the store folders and the
     *  settings files the user's own (creating the folders owner-only, carrying over what an
     *  earlier version left), and applies the proxy choice. False when the folder cannot be read or
     *  created. */
    static bool init();
    static QDir dir();
    /** The settings file every settings object reads and writes: "<data folder>/<organisation>/
     *  <application>.ini". */
    static QString settingsFile();
    /** The data files, in the data folder. When init() found the store folders unusable (what
     *  stands in their place could not be moved aside), these and settingsFile() name a place no
     *  one can make, so that the stores are kept in memory for the run. When it found them
     *  another's and had to leave them as they were (no room to carry them over), the settings and
     *  the event log are what they held at the start, served from memory (the event log's path is
     *  then a resource path), and nothing is written there. */
    static QString eventDataFilePath();
    static QString updatesDataFilePath();
    static void initNetworkProxyFactory();
    static void initDefaults();

    bool dataUsePoliciesAccepted() const;
    bool showRequestPermissionPopup() const;
    bool showDisableSchedulingPopup() const;
    bool systemProxyEnabled() const;
    bool restoreAdapterConfigEnabled() const;

    void setDataUsePoliciesAccepted(bool value);
    void setShowRequestPermissionPopup(bool value);
    void setShowDisableSchedulingPopup(bool value);
    void setSystemProxyEnabled(bool value);
    void setRestoreAdapterConfigEnabled(bool value);

    /** The Qt licence text of the about box; empty when the resource is missing. */
    Q_INVOKABLE QString licenseText();
    /** Opens a document of the program's resources folder with the system's default program. */
    Q_INVOKABLE void showFile(QString path);
    /** False while any settings read in this run were another account's (the program's file, the
     *  organisation's file Qt falls back on, or their folders, carried over from what an earlier
     *  version left or kept as they were): no address is then opened. */
    static bool linksTrusted();
    /** An address the settings may name under `key`: the value in the program's own settings file
     *  alone (not in the organisation's file or the system's that Qt falls back on), when it is an
     *  HTTPS address with a host and the settings are trusted (linksTrusted); else `builtIn`. */
    static QUrl linkSetting(const char* key, const QUrl& builtIn);
    /** The maker's product registration page, as linkSetting gives it. */
    static QUrl productRegistrationPage();
    /** The address showFile() opens for `path`. */
    static QUrl resourceFileUrl(const QString& path);

signals:
    void showRequestPermissionPopupChanged();
    void showDisableSchedulingPopupChanged();
    void dataUsePoliciesAcceptedChanged();
    void useSystemProxyChanged();
    void restoreAdapterConfigEnabledChanged();

private:
    // The store folders and the names Qt reads the settings from, made the user's own before any
    // settings object is made (platform::Paths::adoptStoreFolders, adoptStore).
    static void adoptStores();
    // Writes `value` under `key` unless the getter already reads it; true when it wrote.
    bool store(const QString& key, bool current, bool value);
};
