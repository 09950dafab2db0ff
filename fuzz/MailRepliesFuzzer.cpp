// The mail relay service's replies and mail messages read from RFC 2822 bytes. The first byte
// chooses the reader of the bytes that follow:
//   0: the reply to a send request (job id, refused receivers, address hashes);
//   1: the reply to a job-status request (one record per message);
//   2: an error reply, with the HTTP status of the second byte;
//   3: one refused receiver, one status record and an error, each read from the bytes alone;
//   4: a message in RFC 2822 form (header fields, encoded words, a multipart body with
//      attachments), read and then written again as the SMTP client would send it.

#include "FullLeakStacks.h"

#include <mail/relay/GeneralResponseError.h>
#include <mail/relay/JobError.h>
#include <mail/relay/MailStatusResponse.h>
#include <mail/relay/SendMessageResponse.h>
#include <mail/relay/StatusData.h>
#include <mail/smtp/MailMessage.h>

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

void readMessage(const QByteArray& bytes)
{
    const SMTP::MailMessage message = SMTP::MailMessage::fromRfc2822(bytes);
    const auto attachments = message.attachments();
    for (auto it = attachments.cbegin(); it != attachments.cend(); ++it)
        it.value().rawData();
    message.rfc2822();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "fuzz_mail_replies";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The readers warn about what they drop; thousands of warnings would only slow the run down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 2), static_cast<int>(size - 2));
    switch (data[0] % 5) {
    case 0: {
        const KelvorREST::SendMessageResponse response(body);
        for (const KelvorREST::JobError& error : response.errorList())
            error.email();
        break;
    }
    case 1: {
        const KelvorREST::MailStatusResponse response(body);
        for (const KelvorREST::StatusData& record : response.data())
            record.jobID();
        break;
    }
    case 2:
        KelvorREST::GeneralResponseError(body, data[1] * 4).delay();
        break;
    case 3:
        KelvorREST::JobError(body).errorCode();
        KelvorREST::StatusData(body).id();
        KelvorREST::AbstractError().fromJSONData(body);
        break;
    default:
        readMessage(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)));
        break;
    }
    return 0;
}
