/*
 * Sends the bridge a text of the caller's choosing as a command, and reads the simulated LED
 * controller directly. The request keeps its text in a private object handed to the command base
 * class, and toXML returns that text unaltered. The probe stores no controller: each query looks
 * up the first plugged one again, and answers with an empty string or -1 when there is none.
 */
#include "LedProbe.h"

#include "sim/devices/led/LedController.h"

#include <bridgeclient/commands/AbstractCommandPrivate.h>

#include <QByteArray>
#include <QtQml>

namespace {

class LedRequestPrivate : public Commands::AbstractCommandPrivate {
public:
    QString toXML() const override { return text; }
    QString text;
};

std::shared_ptr<platform::sim::LedController> controller()
{
    const auto plugged = platform::sim::LedController::plugged();
    return plugged.empty() ? nullptr : plugged.front();
}

} // namespace

LedRequest::LedRequest(QObject* parent) : Commands::AbstractCommand(std::make_unique<LedRequestPrivate>(), parent) {}

QString LedRequest::text() const
{
    // The cast holds because the constructor always hands the base class a LedRequestPrivate.
    return static_cast<const LedRequestPrivate*>(m_private)->text;
}

void LedRequest::setText(const QString& text)
{
    auto* d = static_cast<LedRequestPrivate*>(m_private);
    // An unchanged text emits no signal, which keeps two-way bindings from looping.
    if (d->text == text)
        return;
    d->text = text;
    emit textChanged();
}

void LedProbe::registerTypes()
{
    qmlRegisterType<LedRequest>("LedTest", 1, 0, "LedRequest");
}

QString LedProbe::controllerSerial() const
{
    const auto led = controller();
    return led ? QString::fromStdString(led->config().serial) : QString();
}

QString LedProbe::groups() const
{
    const auto led = controller();
    if (!led)
        return {};
    QStringList entries;
    for (const auto& [id, leds] : led->groups()) {
        QStringList ids;
        // QString::number promotes the byte to an integer, so LED 2 is written as "2", not as a
        // character.
        for (uint8_t member : leds)
            ids << QString::number(member);
        entries << QString::number(id) + ':' + ids.join(',');
    }
    return entries.join(' ');
}

QString LedProbe::rgb(int group) const
{
    const auto led = controller();
    // Checked before the cast to a byte, where 256 would wrap to 0 and answer for the wrong group.
    if (!led || group < 0 || group > 255)
        return {};
    const auto bytes = led->rgb(static_cast<uint8_t>(group));
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())).toHex(' '));
}

int LedProbe::brightness(int group) const
{
    const auto led = controller();
    return led && group >= 0 && group <= 255 ? led->brightness(static_cast<uint8_t>(group))[1] : -1;
}

