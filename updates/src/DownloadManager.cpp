/*
 * Fetches one address at a time over HTTPS into memory: first a HEAD request, whose
 * Content-Disposition header can supply the file name, then a GET for the body. The replies, the
 * error, the state and the body are members shared by the slots, so the finished and progress
 * slots compare their sender with the current reply before they touch them. Errors are only
 * recorded by downloadError(); a download ends in endDownload(), which writes the file if asked,
 * compares the MD5 hash if one was set and reports the verdict. Starting a new download ends a
 * running one first.
 */
#include "updates/DownloadManager.h"

#include <mail/ClockTimer.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QRegExp>
#include <QUuid>
#include <QtDebug>

namespace {

// The body is kept in memory; a larger one ends the download.
constexpr qint64 kMaxBodyBytes = qint64(1) << 30;
// Numbered names tried beside an existing file before giving up.
constexpr int kMaxNumberedNames = 1000;

// Present as a file, a folder or a link (even a dangling one).
bool nameTaken(const QString& path)
{
    // exists() follows a link and says no when its target is missing, hence the second question.
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace

DownloadManager::DownloadManager(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_network(network), m_headTimer(std::make_unique<ClockTimer>())
{
    // The timer bounds the HEAD request only: start() starts it with that request, and the end of
    // the reply stops it.
    m_headTimer->setInterval(kHeadTimeoutMs);
    connect(m_headTimer.get(), &ClockTimer::timeout, this, &DownloadManager::headTimeout);
}

DownloadManager::DownloadManager(QObject* parent) : DownloadManager(nullptr, parent)
{
    m_ownNetwork = std::make_unique<QNetworkAccessManager>();
    m_network = m_ownNetwork.get();
}

DownloadManager::~DownloadManager()
{
    // Replies still running belong to the network access manager: stop hearing from them.
    for (QNetworkReply* reply : {m_headReply.data(), m_getReply.data()}) {
        if (reply) {
            // abort() can emit finished() at once, and a reply still connected would call back
            // into an object being destroyed.
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

QString DownloadManager::MD5Hash() const
{
    // The digest is worked out on the first request and kept. Whatever changes m_body must clear
    // m_md5Valid, as prepare() and takeBody() do, or an old digest is returned.
    if (!m_md5Valid) {
        m_md5 = QString::fromLatin1(QCryptographicHash::hash(m_body, QCryptographicHash::Md5).toHex().toUpper());
        m_md5Valid = true;
    }
    return m_md5;
}

// Case is ignored because MD5Hash() gives upper-case hex, while the expected hash may come in
// lower case.
bool DownloadManager::isMD5HashEqual() const
{
    return MD5Hash().compare(m_comparableMD5Hash, Qt::CaseInsensitive) == 0;
}

QString DownloadManager::absoluteFilePath() const
{
    return QDir(m_filePath).filePath(m_fileName);
}

// The flag is read in endDownload(), so a change during a download still decides whether that
// download is written to disk.
void DownloadManager::setSaveToFile(bool value)
{
    if (m_saveToFile == value)
        return;
    m_saveToFile = value;
    emit saveToFileChanged();
}

void DownloadManager::setGenerateUniqueFileName(bool value)
{
    if (m_generateUniqueFileName == value)
        return;
    m_generateUniqueFileName = value;
    emit generateUniqueFileNameChanged();
}

void DownloadManager::setUniqueFileNameSuffix(const QString& value)
{
    if (m_uniqueFileNameSuffix == value)
        return;
    m_uniqueFileNameSuffix = value;
    emit uniqueFileNameSuffixChanged();
}

// prepare() does not reset this hash: it is compared with later downloads until it is set again,
// and an empty string turns the comparison off.
void DownloadManager::setComparableMD5Hash(const QString& value)
{
    if (m_comparableMD5Hash == value)
        return;
    m_comparableMD5Hash = value;
    emit comparableMD5HashChanged();
}

int DownloadManager::progressOf(qint64 bytesReceived, qint64 bytesTotal)
{
    // Without a total (Qt reports -1) or with an empty one there is no share to show.
    if (bytesTotal <= 0)
        return 0;
    // The cast cuts the fraction and does not round: 2 of 3 bytes give 66.
    return static_cast<int>(static_cast<float>(bytesReceived) * 100.0f / static_cast<float>(bytesTotal));
}

QString DownloadManager::safeFileName(const QString& offered)
{
    // The name a server offers, or a "%2F" in an address, must not lead out of the folder.
    const QString name = offered.mid(offered.lastIndexOf(QLatin1Char('/')) + 1);
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QChar(0)))
        return QString();
    // "a/b.bin" ends up as "b.bin". Without a slash lastIndexOf() gives -1 and the whole name
    // stays. An empty result makes generateFileName() try its next source.
    return name;
}

void DownloadManager::downloadNewData(const QUrl& url)
{
    // Comes before the flag is cleared, because endDownload() reads it for the download that is
    // being ended.
    cancel();
    setSaveToFile(false);
    prepare(QString(), QString());
    start(url);
}

void DownloadManager::downloadNewFile(const QUrl& url, const QString& downloadedFilePath)
{
    downloadNewFile(url, downloadedFilePath, QString());
}

void DownloadManager::downloadNewFile(const QUrl& url, const QString& downloadedFilePath, const QString& outFileName)
{
    // A running download ends first, with its own names and body.
    cancel();
    setSaveToFile(true);
    prepare(downloadedFilePath, outFileName);
    start(url);
}

// An empty file name lets generateFileName() pick one after the HEAD request; a name given here is
// kept.
void DownloadManager::prepare(const QString& folder, const QString& fileName)
{
    m_body.clear();
    m_md5Valid = false;
    m_filePath = folder;
    m_fileName = fileName;
    emit fileNameChanged();
    emit filePathChanged();
}

void DownloadManager::start(const QUrl& url)
{
    ++m_attempt;
    m_error = QNetworkReply::NoError;
    m_progress = 0;
    // -1 stands for an unknown length, so a reply that never reports progress is judged in
    // contentDownloadingFinished() by how it ended.
    m_total = -1;
    m_state = InProgress;
    m_fullyDownloaded = false;

    m_request = QNetworkRequest(url);
    // What is fetched here is run or flashed afterwards, or names what is: only over TLS.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        emit downloadStarted();
        // Ended from the event loop, as a download ends, so that whoever started it and then
        // connected to it hears the end; unless it was cancelled or another one started meanwhile.
        const quint64 attempt = m_attempt;
        QMetaObject::invokeMethod(
            this,
            [this, attempt] {
                // If attempt 4 is queued, then cancelled and followed by attempt 5, the numbers
                // differ and this call does nothing. After a cancel alone the state is Complete,
                // which stops it too.
                if (attempt != m_attempt || m_state != InProgress)
                    return;
                downloadError(QNetworkReply::ProtocolUnknownError);
                endDownload();
            },
            Qt::QueuedConnection);
        return;
    }
    if (!m_network) {
        qCritical() << "DownloadManager: the network access manager is gone";
        emit downloadStarted();
        downloadError(QNetworkReply::UnknownNetworkError);
        endDownload();
        return;
    }
    m_headReply = m_network->head(m_request);
    connect(m_headReply, &QNetworkReply::finished, this, &DownloadManager::headDownloadingFinished);
    connect(m_headReply, &QNetworkReply::errorOccurred, this, &DownloadManager::downloadError);
    m_headTimer->start();
    emit downloadStarted();
}

void DownloadManager::headDownloadingFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply) {
        qCritical() << "DownloadManager: head download error: no reply!";
        return;
    }
    if (reply != m_headReply || m_state != InProgress)
        return;
    m_headTimer->stop();
    m_headReply = nullptr;
    reply->disconnect(this);
    // The reply is freed only back in the event loop, so its headers can still be read below.
    reply->deleteLater();

    m_request.setRawHeader("Connection", "Keep-Alive");
    m_request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, true);
    if (m_fileName.isEmpty()) {
        QString offered;
        const QByteArray header = reply->rawHeader("Content-Disposition");
        if (!header.isEmpty()) {
            QRegExp pattern(QStringLiteral("filename=\"(.*)\""));
            // Read as ASCII up to the first NUL.
            if (pattern.indexIn(QString::fromLatin1(header.constData())) >= 0)
                offered = pattern.cap(1);
        }
        generateFileName(offered);
    }
    m_body.clear();
    m_md5Valid = false;
    downloadContent();
}

// A network error is only recorded when it is signalled; the download ends in
// contentDownloadingFinished(), since Qt emits finished() after errorOccurred().
void DownloadManager::downloadContent()
{
    if (!m_network) {
        downloadError(QNetworkReply::UnknownNetworkError);
        endDownload();
        return;
    }
    m_getReply = m_network->get(m_request);
    connect(m_getReply, &QNetworkReply::finished, this, &DownloadManager::contentDownloadingFinished);
    connect(m_getReply, &QNetworkReply::downloadProgress, this, &DownloadManager::contentDownloadingProgress);
    connect(m_getReply, &QNetworkReply::errorOccurred, this, &DownloadManager::downloadError);
}

// Takes the first name that is not empty: the server's, a UUID if unique names are on, the last
// part of the address, then "temp". A UUID is never empty, so with unique names on the address is
// not consulted.
void DownloadManager::generateFileName(const QString& offeredFileName)
{
    if (!m_fileName.isEmpty()) {
        qWarning() << "Clear downloaded file name before generate new file name!";
        return;
    }
    QString name = safeFileName(offeredFileName);
    if (name.isEmpty() && m_generateUniqueFileName) {
        name = QString::fromLatin1(QUuid::createUuid().toString().toLatin1().replace('{', "").replace('}', ""));
        if (!m_uniqueFileNameSuffix.isEmpty())
            name = QStringLiteral("%1.%2").arg(name, m_uniqueFileNameSuffix);
    }
    if (name.isEmpty())
        name = safeFileName(m_request.url().fileName(QUrl::FullyDecoded));
    if (name.isEmpty()) {
        name = QStringLiteral("temp");
        if (!m_uniqueFileNameSuffix.isEmpty())
            name = QStringLiteral("%1.%2").arg(name, m_uniqueFileNameSuffix);
    }
    m_fileName = name;
    qInfo() << "DownloadManager: generated file name to download: " << m_fileName;
    emit fileNameChanged();
    emit absoluteFilePathChanged();
}

// Moves the bytes that arrived since the last call from the reply to m_body. False means the
// download has already ended in here, with its signals sent; the caller must return without
// touching the members, which a listener may have reused.
bool DownloadManager::takeBody(QNetworkReply* reply)
{
    if (!reply->isOpen())
        return true;
    const QByteArray chunk = reply->readAll();
    // Checked before appending, so m_body stays within the limit: exactly 1073741824 bytes pass,
    // one more ends the download.
    if (m_body.size() + chunk.size() > kMaxBodyBytes) {
        downloadError(QNetworkReply::UnknownContentError);
        abortReplies();
        endDownload();
        return false;
    }
    m_body.append(chunk);
    m_md5Valid = false;
    return true;
}

void DownloadManager::contentDownloadingProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_getReply)
        return;
    if (!takeBody(reply))
        return;
    m_total = bytesTotal;
    m_progress = progressOf(bytesReceived, bytesTotal);
    qDebug() << "DownloadManager: download progress:" << m_progress;
    emit progressChanged(m_progress);
    // True only when a known total is reached, such as 200 of 200. With a total of -1 the decision
    // is left to contentDownloadingFinished().
    m_fullyDownloaded = bytesTotal >= 0 && bytesReceived == bytesTotal;
    emit dataChanged();
    emit MD5HashChanged();
}

// Does not end the download. A later code replaces an earlier one, and a code left in m_error
// makes endDownload() report failure.
void DownloadManager::downloadError(QNetworkReply::NetworkError code)
{
    m_error = code;
    const QMetaEnum keys = QMetaEnum::fromType<QNetworkReply::NetworkError>();
    qCritical() << "DownloadManager: download error code: " << keys.valueToKey(code);
    emit errorChanged(code);
}

void DownloadManager::headTimeout()
{
    m_headTimer->stop();
    if (m_state != InProgress || !m_headReply)
        return;
    downloadError(QNetworkReply::TimeoutError);
    emit downloadCanceled();
    abortReplies();
    endDownload();
}

// Both downloadCanceled and downloadComplete are emitted before this returns, so directly
// connected listeners hear the end of the old download before a new one starts.
void DownloadManager::cancel()
{
    if (m_state != InProgress)
        return;
    emit downloadCanceled();
    abortReplies();
    endDownload();
}

void DownloadManager::abortReplies()
{
    m_headTimer->stop();
    for (QNetworkReply* reply : {m_headReply.data(), m_getReply.data()}) {
        if (reply) {
            // Must precede abort(): its finished() would otherwise enter the slots while the state
            // is still InProgress, and start the GET or end the download twice.
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
    m_headReply = nullptr;
    m_getReply = nullptr;
}

void DownloadManager::contentDownloadingFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply || reply != m_getReply || m_state != InProgress)
        return;
    // Picks up bytes that arrived after the last progress signal.
    if (!takeBody(reply))
        return;
    // A redirect, which is not followed, ends without an error and with an empty body: the
    // resource was not fetched.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Integer division leaves the class of the status: 302 / 100 is 3 and counts as redirected,
    // 204 / 100 is 2 and does not.
    const bool redirected = reply->error() == QNetworkReply::NoError && status.isValid() && status.toInt() / 100 != 2;
    if (redirected)
        downloadError(QNetworkReply::UnknownContentError);
    // Qt tells a request that failed as 0 bytes of 0: that is no whole body. A server that announced
    // no length: the body is whole when the reply ended well.
    if (redirected || reply->error() != QNetworkReply::NoError)
        m_fullyDownloaded = false;
    else if (m_total < 0)
        m_fullyDownloaded = true;
    reply->disconnect(this);
    reply->deleteLater();
    m_getReply = nullptr;
    endDownload();
}

void DownloadManager::endDownload()
{
    // Set before the signals below, so that a listener starting the next download finds nothing to
    // cancel.
    m_state = Complete;
    m_headTimer->stop();
    m_headReply = nullptr;
    m_getReply = nullptr;
    if (m_fullyDownloaded) {
        // Comes before the result is formed: a failed write sets m_error through downloadError()
        // and so turns the result false.
        if (m_saveToFile)
            writeFile();
        emit dataFullyDownloaded();
    }
    bool result = m_error == QNetworkReply::NoError && m_fullyDownloaded;
    if (!m_comparableMD5Hash.isEmpty()) {
        emit md5HashEqualChanged();
        result = result && isMD5HashEqual();
    } else {
        qWarning() << "DownloadManager: MD5 hash is empty";
    }
    // Sent last, because a listener may start the next download from here and overwrite the
    // members.
    emit downloadComplete(result);
}

bool DownloadManager::writeFile()
{
    const QDir folder(m_filePath);
    QString target = folder.filePath(m_fileName);
    if (nameTaken(target)) {
        // Never written over: the next free "name (n).suffix" beside it.
        const QFileInfo info(m_fileName);
        // For "a.tar.gz" the base is "a.tar" and the suffix ".gz", so the number lands before the
        // last suffix.
        const QString base = info.completeBaseName();
        const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        const int matches =
            folder
                .entryList({base + QLatin1Char('*')},
                           QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)
                .size();
        QString name;
        // Counting starts after the number of entries that begin with the base: with only
        // "image.bin" there, the first try is "image (2).bin"; with both there, it is "image
        // (3).bin". The count is just a starting point, as each candidate is checked.
        for (int n = matches + 1; n <= matches + kMaxNumberedNames; ++n) {
            name = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
            if (!nameTaken(folder.filePath(name)))
                break;
            name.clear();
        }
        if (name.isEmpty()) {
            qCritical() << "DownloadManager: failed to dump downloaded file to disk";
            downloadError(QNetworkReply::ContentAccessDenied);
            return false;
        }
        m_fileName = name;
        target = folder.filePath(name);
    }
    qInfo() << "DownloadManager: start to write downloaded file: " << target;
    QFile file(target);
    // NewOnly: a name taken meanwhile (or a link planted there) is not opened. A file that could
    // not be made or written whole fails the download: its checksum is the body's, not the file's.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    // The removal below is limited to a file opened here; when open() fails, the name may belong
    // to another file.
    if (written) {
        // Buffered bytes can still fail to reach a full disk, so flush() counts as well as the
        // size, and the error is asked once more after close().
        written = file.write(m_body) == m_body.size() && file.flush();
        file.close();
        written = written && file.error() == QFileDevice::NoError;
        if (!written)
            file.remove();
    }
    if (!written) {
        qCritical() << "DownloadManager: failed to dump downloaded file to disk";
        downloadError(QNetworkReply::ContentAccessDenied);
    }
    return written;
}
