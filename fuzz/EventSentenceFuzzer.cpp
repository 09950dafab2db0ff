// Event sentences filled with device texts and parameters. The input is split at NUL bytes into a
// sentence, an array name and an adapter name; the bytes after the third NUL are the parameters
// (signed 32-bit each) and the first byte picks the event class and code for the program's own
// sentences. Both the sentence filler on its own and an event's description are exercised.

#include "EventDescription.h"

#include <models/EventRecord.h>

#include <vocabulary/VocabularyRegistration.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A device sends at most this many parameters with an event.
constexpr int MaxParams = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = (registerVocabularyTypes(), true);
    (void)registered;
    if (size < 1) {
        return 0;
    }
    const uint8_t pick = data[0];
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)).split('\0');
    const QString sentence = QString::fromUtf8(parts.value(0));
    QList<int> params;
    const QByteArray rest = parts.mid(3).join('\0');
    for (int at = 0; at + 4 <= rest.size() && params.size() < MaxParams; at += 4) {
        int32_t value = 0;
        std::memcpy(&value, rest.constData() + at, sizeof value);
        params.append(value);
    }

    Models::EventDescription text(sentence);
    text.parametersNeeded();
    text.fill(QString::fromUtf8(parts.value(1)));
    text.fill(static_cast<qint64>(pick));
    text.fillParameters(params);
    text.text();

    static const EnumTypes::EvtClassType classes[] = {
        EnumTypes::EvtClassType::EvtClass_ADAPTER,
        EnumTypes::EvtClassType::EvtClass_VD,
        EnumTypes::EvtClassType::EvtClass_HD,
        EnumTypes::EvtClassType::EvtClass_FLASH,
        EnumTypes::EvtClassType::EvtClass_MISC,
        EnumTypes::EvtClassType::EvtClass_OEM,
        EnumTypes::EvtClassType::EvtClass_INTERNAL_BRIDGE,
    };
    Models::EventRecord record;
    record.evtClass = classes[pick % (sizeof classes / sizeof classes[0])];
    record.code = params.value(0, pick);
    record.deviceID = params.value(1, 0);
    record.packageVDName = QString::fromUtf8(parts.value(1));
    record.adapterDescription = QString::fromUtf8(parts.value(2));
    record.params = params.mid(2);
    record.cleanDeviceTexts();
    record.description();
    record.source();
    return 0;
}
