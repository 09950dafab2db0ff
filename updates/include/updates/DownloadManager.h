#pragma once
// Fetches one resource over HTTP(S) at a time, into memory or into a file of a given folder, and
// reports progress, the chosen file name, errors and an MD5 comparison. Every download is a HEAD
// request (bounded by a timer), from whose answer the file name is taken, then a GET whose body is
// kept in memory and written in one piece when it is complete.
//
// Certificates are checked as Qt checks them by default: what is fetched here (the update
// description with its links and checksums, installers, firmware) is run or flashed afterwards.
// For the same reason only https addresses are fetched (any other ends with ProtocolUnknownError).
// No redirect is followed: an answer that is not a success (a redirect among them) ends with an
// error. A file is never written over: an existing name gets the next free numbered name instead.

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class ClockTimer;
class QNetworkAccessManager;

class DownloadManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool saveToFile READ saveToFile WRITE setSaveToFile NOTIFY saveToFileChanged)
    Q_PROPERTY(bool generateUniqueFileName READ generateUniqueFileName WRITE setGenerateUniqueFileName NOTIFY
                   generateUniqueFileNameChanged)
    Q_PROPERTY(QString uniqueFileNameSuffix READ uniqueFileNameSuffix WRITE setUniqueFileNameSuffix NOTIFY
                   uniqueFileNameSuffixChanged)
    Q_PROPERTY(
        QString comparableMD5Hash READ comparableMD5Hash WRITE setComparableMD5Hash NOTIFY comparableMD5HashChanged)
    Q_PROPERTY(QString filePath READ filePath NOTIFY filePathChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QByteArray data READ data NOTIFY dataChanged)
    Q_PROPERTY(QNetworkReply::NetworkError error READ error NOTIFY errorChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool fullyDownloaded READ fullyDownloaded NOTIFY dataFullyDownloaded)
    Q_PROPERTY(QString MD5Hash READ MD5Hash NOTIFY MD5HashChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY downloadComplete)
    Q_PROPERTY(bool started READ started NOTIFY downloadStarted)
    Q_PROPERTY(bool md5HashEqual READ isMD5HashEqual NOTIFY md5HashEqualChanged)
    Q_PROPERTY(QString absoluteFilePath READ absoluteFilePath NOTIFY absoluteFilePathChanged)

public:
    enum State { NotStarted = 0, InProgress = 1, Complete = 2 };
    Q_ENUM(State)

    static constexpr int kHeadTimeoutMs = 10000;

    /** Downloads through `network`, which the caller keeps alive while downloads run. */
    DownloadManager(QNetworkAccessManager* network, QObject* parent);
    /** Downloads through a network access manager of its own. */
    explicit DownloadManager(QObject* parent = nullptr);
    ~DownloadManager() override;

    bool saveToFile() const { return m_saveToFile; }
    bool generateUniqueFileName() const { return m_generateUniqueFileName; }
    QString uniqueFileNameSuffix() const { return m_uniqueFileNameSuffix; }
    QString comparableMD5Hash() const { return m_comparableMD5Hash; }
    QString filePath() const { return m_filePath; }
    QString fileName() const { return m_fileName; }
    QByteArray data() const { return m_body; }
    QNetworkReply::NetworkError error() const { return m_error; }
    int progress() const { return m_progress; }
    bool fullyDownloaded() const { return m_fullyDownloaded; }
    bool hasError() const { return m_error != QNetworkReply::NoError; }
    bool complete() const { return m_state == Complete; }
    bool started() const { return m_state == InProgress; }
    /** MD5 of the body as upper-case hexadecimal text. */
    QString MD5Hash() const;
    /** The body's MD5 equals the expected one, whatever the case of either. */
    bool isMD5HashEqual() const;
    QString absoluteFilePath() const;

    void setSaveToFile(bool value);
    void setGenerateUniqueFileName(bool value);
    void setUniqueFileNameSuffix(const QString& value);
    void setComparableMD5Hash(const QString& value);

public slots:
    void downloadNewData(const QUrl& url);
    void downloadNewFile(const QUrl& url, const QString& downloadedFilePath);
    void downloadNewFile(const QUrl& url, const QString& downloadedFilePath, const QString& outFileName);
    /** Ends the running download (downloadCanceled(), then downloadComplete(false)); nothing when
     *  none runs. */
    void cancel();
    void generateFileName(const QString& offeredFileName = QString());

signals:
    void saveToFileChanged();
    void generateUniqueFileNameChanged();
    void uniqueFileNameSuffixChanged();
    void comparableMD5HashChanged();
    void dataChanged();
    void MD5HashChanged();
    void downloadStarted();
    void downloadCanceled();
    void dataFullyDownloaded();
    void md5HashEqualChanged();
    void downloadComplete(bool fileSuccessfullyDownloaded);
    void progressChanged(int nPercentage);
    void errorChanged(QNetworkReply::NetworkError error);
    void fileNameChanged();
    void filePathChanged();
    void absoluteFilePathChanged();

private slots:
    void downloadContent();
    void headDownloadingFinished();
    void contentDownloadingFinished();
    void contentDownloadingProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadError(QNetworkReply::NetworkError code);
    void headTimeout();

private:
    // The tests' own way to the HEAD request's timer, which they fire on the process clock, and to
    // the rules below.
    friend class DownloadManagerSeam;

    /** The share of `bytesTotal` received, in whole percent cut down; 0 without a total (-1)
     *  or with an empty one. */
    static int progressOf(qint64 bytesReceived, qint64 bytesTotal);
    /** The last path component of a name offered by a server or taken from an address; empty when
     *  that is empty, "." or "..", or holds a NUL. */
    static QString safeFileName(const QString& offered);

    void prepare(const QString& folder, const QString& fileName);
    // Sends the HEAD request; any earlier download has ended.
    void start(const QUrl& url);
    void abortReplies();
    void endDownload();
    bool writeFile();
    // Appends what the reply holds; false (and the download ended) when the body grew too large.
    bool takeBody(QNetworkReply* reply);

    bool m_saveToFile = false;
    bool m_generateUniqueFileName = false;
    QString m_uniqueFileNameSuffix;
    QString m_comparableMD5Hash;
    QString m_filePath;
    QString m_fileName;
    std::unique_ptr<QNetworkAccessManager> m_ownNetwork;
    QPointer<QNetworkAccessManager> m_network;
    QNetworkRequest m_request;
    QByteArray m_body;
    std::unique_ptr<ClockTimer> m_headTimer;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    int m_progress = 0;
    bool m_fullyDownloaded = false;
    // The total the server announced at the last progress report; -1 when it gave none.
    qint64 m_total = -1;
    State m_state = NotStarted;
    // Counts the starts, so that an end queued for one start does not end a later one.
    quint64 m_attempt = 0;
    // Only the replies of the running download count; signals of earlier ones are ignored.
    QPointer<QNetworkReply> m_headReply;
    QPointer<QNetworkReply> m_getReply;
    mutable QString m_md5;
    mutable bool m_md5Valid = false;
};
