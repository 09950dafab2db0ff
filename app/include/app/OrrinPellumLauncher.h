#pragma once
// The maker's desktop tool suite: whether it is installed, starting it, and its support page for
// those who do not have it.

#include <devices/core/AbstractLaunchHelper.h>

#include <QFileInfo>
#include <QUrl>

class OrrinPellumLauncher : public AbstractLaunchHelper {
    Q_OBJECT
    Q_PROPERTY(bool isInstalled READ isInstalled CONSTANT)
    Q_PROPERTY(QString installLocation READ installLocation CONSTANT)

public:
    static constexpr const char* UserPreferencePane = "~/Library/PreferencePanes/Pellum.prefPane";
    static constexpr const char* SystemPreferencePane = "/Library/PreferencePanes/Pellum.prefPane";
    /** The settings key of the support page's address, and its default. */
    static constexpr const char* SupportPageKey = "Pellum/SupportPage";
    static constexpr const char* DefaultSupportPage = "https://www.kelvor.com/gb/en/support/software/pellum/#";

    explicit OrrinPellumLauncher(QObject* parent = nullptr);

    /** Whether the suite's preference pane is installed for the user or for the system; the
     *  application itself does not count. */
    bool isInstalled() const;
    /** The folder the suite's application is installed in. */
    QString installLocation() const;
    static QString installFileName();
    /** Where the application lies on this machine. */
    QFileInfo installFileInfo() const;
    /** The support page, as SettingsManager::linkSetting gives it. */
    static QUrl supportPage();

    /** Starts the suite's application; false when it is not there or did not start. */
    Q_INVOKABLE bool launch();
    /** Opens the support page in the browser. */
    Q_INVOKABLE bool openExternalURL();

private:
    QString installPath() const;
};
