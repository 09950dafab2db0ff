#pragma once
// Every address the program opens (a web page, a local file) is opened here, with the program the
// system picks. An instance elevated on a user's behalf has the platform start the system's opener
// as the user alone: neither it nor the browser or viewer it starts holds the administrator's
// rights or any of the instance's files.

#include <QObject>
#include <QUrl>

class AddressOpener : public QObject {
    Q_OBJECT

public:
    explicit AddressOpener(QObject* parent = nullptr);

    /** Opens `address`; false when it is not valid or nothing was started to open it. */
    static bool open(const QUrl& address);
    /** The same, for the interface. */
    Q_INVOKABLE bool openAddress(const QUrl& address) const;
};
