// The bridge client's answer splitting and record decoders. The first byte picks the record kind
// (bits 1-3) and the form (bit 0): bridge XML, split into records the way a list answer is, or the
// binary form of the event cache and the saved settings. What decodes is written out again.

#include <bridgeclient/XMLDomParser.h>
#include <bridgeclient/records/AdapterBridgeData.h>
#include <bridgeclient/records/BuzzerBridgeData.h>
#include <bridgeclient/records/EventBridgeData.h>
#include <bridgeclient/records/PDBridgeData.h>
#include <bridgeclient/records/PackageVDBridgeData.h>
#include <bridgeclient/records/ScheduleBridgeData.h>
#include <bridgeclient/records/UpdateProcessBridgeData.h>
#include <vocabulary/VocabularyRegistration.h>

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

struct Kind {
    const char* tag;
    std::unique_ptr<Models::AbstractBridgeData> (*make)();
};

template <typename Record> std::unique_ptr<Models::AbstractBridgeData> make()
{
    return std::make_unique<Record>();
}

const Kind kKinds[] = {
    {"Adapter", &make<Models::AdapterBridgeData>},
    {"Buzzer", &make<Models::BuzzerBridgeData>},
    {"Event", &make<Models::EventBridgeData>},
    {"PD", &make<Models::PDBridgeData>},
    {"PackageVD", &make<Models::PackageVDBridgeData>},
    {"Schedule", &make<Models::ScheduleBridgeData>},
    {"UpdateProcess", &make<Models::UpdateProcessBridgeData>},
};

void writeBack(const Models::AbstractBridgeData& record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    record.serialize(out);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerVocabularyTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Kind& kind = kKinds[(data[0] >> 1) % (sizeof(kKinds) / sizeof(kKinds[0]))];
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    if (data[0] & 1) {
        QDataStream in(body);
        std::unique_ptr<Models::AbstractBridgeData> record = kind.make();
        if (record->deserialize(in))
            writeBack(*record);
        return 0;
    }
    const QString xml = QString::fromUtf8(body);
    for (const QString& part : XMLDomParser::splitXMLByTag(xml, QString::fromLatin1(kind.tag))) {
        std::unique_ptr<Models::AbstractBridgeData> record = kind.make();
        if (record->parseXMLContent(part))
            writeBack(*record);
    }
    return 0;
}
