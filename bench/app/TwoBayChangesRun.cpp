// Twenty RAID changes of the demo machine's two-bay enclosure in the program's own window, on the
// real clock, each as a user makes it: Modify on the overview, a layout, the proposed volume name,
// Modify again; the enclosure's own user presses its RAID button five seconds after it asks (as
// the demo machine says). Each change ends one of three ways, which the run prints, one line a
// change:
//   - at the layout chosen: the array page, the change's event and the enclosure agree, and the
//     new volume is formatted;
//   - with a word: the dialog says the array was not modified, or the not-formatted notice shows;
//   - silently: none of that within three minutes (the run says what it saw).
// Not a test: a measurement for a machine under load, e.g.
//   for i in 1 2 3; do (while :; do :; done) & done
//   taskset -c 0 build/bench/twobay_changes_run [--changes=N]

#include "ControllerExchanges.h"
#include "ProgramWindow.h"
#include "sim/World.h"
#include "sim/devices/twobay/TwoBayEnclosure.h"

#include <app/StartupRoutines.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The driver text below spells this serial out again in its event filter, in adapterRow() and in
// the "selected" phase, because a raw string cannot take the constant. Change them together: if
// they differ, the window works on one enclosure while Machine reads another, or the "start" phase
// waits for a row that does not come.
const char* kTwoBaySerial = "ALD2B0004127";

// What the run reads of the machine beside the window.
class Machine : public QObject {
    Q_OBJECT
public:
    // The layout in the enclosure's own numbering, which differs from the program's: the driver
    // compares it with enclosureByte[target], so a target of 255 is reached when this gives 3,
    // while 0 and 1 stand for themselves. The -1 for an enclosure not found equals none of those
    // values, so such a change cannot count as done.
    Q_INVOKABLE int raidByte() const
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(kTwoBaySerial);
        return enclosure ? enclosure->raidByte() : -1;
    }
    // The "follow" phase takes a change as finished only when this is 0 and the RAID byte matches
    // as well. An enclosure not found gives -1 and not 0, so its absence is not mistaken for a
    // finished change.
    Q_INVOKABLE int acknowledge() const
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(kTwoBaySerial);
        return enclosure ? enclosure->acknowledge() : -1;
    }
    /** The listings of the drives the computer sees for the enclosure's array, joined. */
    Q_INVOKABLE QString hostVolumes() const
    {
        // The driver reads the joined text in two ways: "Kelvor" anywhere in it counts as the new
        // volume being there, and volumes() picks out each Apple_HFS entry, so "Apple_HFS   Kelvor
        // 2.0 TB" is reported as "Kelvor 2.0 TB". Both depend on how the listing is worded.
        const auto enclosure = platform::sim::TwoBayEnclosure::find(kTwoBaySerial);
        QStringList listings;
        // With no enclosure the loop runs over an empty vector, so the result is an empty string,
        // in which the driver finds no volume and keeps waiting.
        for (const std::string& drive : enclosure ? enclosure->hostDrives() : std::vector<std::string>{})
            listings << QString::fromStdString(platform::sim::World::instance().drives().listing(drive));
        return listings.join(QStringLiteral(" | "));
    }
    // Used only in the text of state(), not to decide an outcome. It gives 0 both for no drives
    // and for no enclosure; the enclosure byte in the same text, -1 when there is none, tells the
    // two apart.
    Q_INVOKABLE int hostDriveCount() const
    {
        const auto enclosure = platform::sim::TwoBayEnclosure::find(kTwoBaySerial);
        return enclosure ? static_cast<int>(enclosure->hostDrives().size()) : 0;
    }
    Q_INVOKABLE void print(const QString& line) const
    {
        // The line is passed as an argument and not as the format, since it can carry a notice's
        // text, where a percent sign must print as it is.
        std::printf("%s\n", qPrintable(line));
        // Standard output is buffered in blocks when it goes to a file or a pipe. A change can
        // take minutes, so each line is pushed out at once and survives if the run is stopped
        // halfway.
        std::fflush(stdout);
    }
};

// The run's steps, in the window's own QML context (its singletons, its functions), as one object
// that a timer ticks.
const char* kDriver = R"QML(
import QtQuick 2.15
import KelvorQml 2.10
QtObject {
    id: run
    property int changes: 20
    property int change: 0
    property string phase: "start"
    property double since: 0
    property double sentAt: 0
    property int target: -1
    property int lastEventRaid: -2
    property string told: ""
    property bool finished: false
    // Selector rows, the layouts offered in the order the enclosure gives them.
    readonly property var rows: [EnumTypes.RAID_0, EnumTypes.RAID_1, EnumTypes.RAID_JBOD]
    readonly property var order: [EnumTypes.RAID_0, EnumTypes.RAID_1, EnumTypes.RAID_JBOD, EnumTypes.RAID_1]
    readonly property var enclosureByte: ({ 0: 0, 1: 1, 255: 3 })

    property Connections events: Connections {
        target: EventListModel
        function onNewEventFound(item) {
            if (item && item.evtClass === EnumTypes.EvtClass_VD && item.code === 256
                    && item.adapterSN === "ALD2B0004127")
                run.lastEventRaid = item.params && item.params.length > 0 ? item.params[0] : -1
        }
    }

    function now() { return Date.now() }
    function seconds() { return ((now() - sentAt) / 1000).toFixed(1) }
    function screen() { return window.screenLoader.item }
    function page() { return window.sidebar ? window.sidebar.pageLoader.item : null }
    function wizard() { return window.wizardLoader.item }
    function wizardPage() { var w = wizard(); return w && !w.animationRunning ? w.currentPage : null }
    function popupName() { return window.popupLoader.item ? window.popupLoader.item.objectName : "" }
    function adapterRow() {
        for (var i = 0; i < AdapterListModel.count; ++i)
            if (AdapterListModel.get(i).serial === "ALD2B0004127") return i
        return -1
    }
    function arrayRaid() {
        if (PackageVDListModel.count !== 1 || !PackageVDListModel.extendItem(0) || !PackageVDListModel.currentItem)
            return -1
        return PackageVDListModel.currentItem.raid
    }
    function name(raid) { return raid === EnumTypes.RAID_JBOD ? "JBOD" : raid < 0 ? "none" : "RAID " + raid }
    function enter(next) { phase = next; since = now() }
    function late(ms) { return now() - since > ms }
    function report(outcome) {
        machine.print("change " + (change + 1) + ": " + name(target) + " -> " + outcome + " (" + seconds() + " s)")
        ++change
        enter(change >= changes ? "end" : "rest")
    }
    // The new volumes, as the disk utility lists them: name and size.
    function volumes() {
        var found = machine.hostVolumes().match(/Apple_HFS\s+(.+?)\s+([0-9.]+ [KMGT]B)/g) || []
        return found.map(function (entry) { return entry.replace(/Apple_HFS\s+/, "").replace(/\s+/g, " ") }).join(", ")
    }
    function state() {
        return "enclosure byte " + machine.raidByte() + ", acknowledge " + machine.acknowledge() + ", page "
               + name(arrayRaid()) + ", event " + name(lastEventRaid) + ", formatting tasks "
               + DiskFormatter.activeTaskList.length + ", wizard " + (wizard() ? wizard().objectName : "none")
               + ", popup " + (popupName() || "none") + ", host drives " + machine.hostDriveCount()
    }

    function tick() {
        switch (phase) {
        case "start":
            if (!window.screenLoader.item || adapterRow() < 0 || !screen() || screen().hamburgerButton === undefined)
                return
            window.delayedStartupCheck()
            for (var n = 0; window.popupLoader.item && n < 10; ++n) window.popupLoader.closePopup()
            screen().hamburgerButton.selectDevice(adapterRow())
            enter("selected")
            return
        case "selected":
            if (AdapterListModel.currentItem && AdapterListModel.currentItem.serial === "ALD2B0004127"
                    && PackageVDListModel.count === 1)
                enter("rest")
            return
        case "rest":
            // What the last change left (a notice, say) goes; the next one starts a moment later.
            if (window.popupLoader.item) window.popupLoader.closePopup()
            if (!late(2000) || wizard() || DiskFormatter.activeTaskList.length > 0)
                return
            var current = arrayRaid()
            target = order[change % order.length]
            if (target === current) target = order[(change + 1) % order.length]
            lastEventRaid = -2
            told = ""
            sentAt = now()
            window.sidebar.openPageOverview()
            enter("open")
            return
        case "open":
            if (!page() || page().objectName !== "pageOverview") return
            page().openCreateWizard()
            enter("choose")
            return
        case "choose":
            var choose = wizardPage()
            if (!choose || choose.objectName !== "chooseRAIDPhaseBivane" || !choose.proxy.ready) {
                if (late(60000)) report("SILENT: the layouts were never offered; " + state())
                return
            }
            var row = rows.indexOf(target)
            choose.selector.currentIndex = row
            choose.proxy.select(row)
            choose.rightButtonClicked()
            enter("name")
            return
        case "name":
            var naming = wizardPage()
            if (!naming || naming.objectName !== "chooseNamePhaseBivane") return
            naming.confirm()
            enter("confirm")
            return
        case "confirm":
            var confirmation = wizardPage()
            if (!confirmation || confirmation.objectName !== "confirmationPhaseBivane") return
            confirmation.rightButtonClicked()
            if (wizard() && confirmation.notSentMessage && confirmation.notSentMessage.visible) {
                told = confirmation.notSentMessage.text
                wizard().closeWizard()
                report("WORD, not sent: \"" + told + "\"")
                return
            }
            enter("follow")
            return
        case "follow":
            if (popupName() === "formattingFailedNotice") {
                told = window.popupLoader.item.currentPage ? window.popupLoader.item.currentPage.text : "not formatted"
                report("WORD, not formatted: \"" + told + "\"; " + state())
                return
            }
            var done = machine.acknowledge() === 0 && machine.raidByte() === enclosureByte[target]
                       && DiskFormatter.activeTaskList.length === 0 && !wizard() && lastEventRaid !== -2
            if (done && arrayRaid() === target && lastEventRaid === target && machine.hostVolumes().indexOf("Kelvor") >= 0) {
                report("AS CHOSEN, formatted: page " + name(arrayRaid()) + ", event " + name(lastEventRaid)
                       + ", volumes " + volumes())
                return
            }
            if (late(180000))
                report("SILENT: " + state())
            return
        case "end":
            finished = true
            return
        }
    }
}
)QML";


} // namespace

// Sets up the machine, the window and the driver in that order, then leaves the work to a timer
// that calls the driver's tick() until it says it has finished. The status is 1 when the set-up
// fails and 0 once the changes are through, whatever their outcomes: a SILENT change shows only in
// the printed lines.
int main(int argc, char** argv)
{
    // The driver compares its count with this number only after reporting a change, so 0 still
    // makes one change.
    const int changes = tw::bench::takeIntOption(argc, argv, "--changes=", 20);
    tw::bench::useOffscreenProgram();
    if (!tw::bench::loadDemoMachine(TW_BENCH_MACHINE))
        return 1;
    Startup::registerStartupRoutines();
    QApplication app(argc, argv);
    // Popups that are up all the same when the window is ready are closed by the driver's "start"
    // phase, in at most ten tries, before it selects the enclosure.
    tw::bench::answerStartUpQuestions();

    // A context property does not take ownership, so this object has to outlive the engine.
    // Declared first, it is destroyed last on the early returns below.
    Machine machine;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->rootContext()->setContextProperty(QStringLiteral("machine"), &machine);
    engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    // load() returns nothing; a main.qml that fails to load shows only as an empty list of root
    // objects.
    if (engine->rootObjects().isEmpty())
        return 1;
    // Can be set only now, as the window is what the load made, and must be set before the driver
    // is created, whose functions reach the loaders, the sidebar and the popups through this name.
    engine->rootContext()->setContextProperty(QStringLiteral("window"), engine->rootObjects().first());
    QQmlComponent component(engine.get());
    // Nothing is read from this URL, as the text is given. It names the driver in error messages
    // and makes qrc:/qml/ the directory its types are looked up in.
    component.setData(kDriver, QUrl(QStringLiteral("qrc:/qml/TwoBayChangesRun.qml")));
    // Created without a context of its own, the driver gets the engine's root context and so sees
    // "machine" and "window". The caller owns the object; declared after the engine, it is
    // destroyed before it.
    std::unique_ptr<QObject> driver(component.create());
    if (!driver) {
        // Goes to the error stream, so that standard output holds only the run's result lines.
        std::fprintf(stderr, "the run does not load: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    // Replaces the default in the driver's text before the first tick. Layouts follow the driver's
    // order list, skipping one the array already has: starting from RAID 0, change 1 takes RAID 1,
    // change 2 JBOD, change 3 RAID 1 and change 4 RAID 0.
    driver->setProperty("changes", changes);
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // Called by name, so renaming tick() in the driver still compiles, but the run would then
        // do nothing and not end. The call is direct, on the same thread, so "finished" is up to
        // date when it is read next.
        QMetaObject::invokeMethod(driver.get(), "tick");
        if (driver->property("finished").toBool())
            QCoreApplication::exit(0);
    });
    // A tick does not wait: a phase whose condition does not hold yet returns and is tried again
    // 100 ms later. Times are therefore known to about that much, and they count from the end of
    // "rest", so they include at least five ticks, about half a second, of going through the
    // dialog.
    ticker.start(100);
    const int result = app.exec();
    std::fflush(stdout);
    // Ends the process without running destructors or atexit handlers, so the window, engine and
    // simulated machine are not torn down. It need not flush the C streams either, hence the flush
    // just before.
    std::quick_exit(result);
}

#include "TwoBayChangesRun.moc"
