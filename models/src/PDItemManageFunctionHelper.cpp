/*
 * Works out which operations may be started on the disk chosen by id, and words the reason when a
 * disk check may not. Changes in the shared disk list, the shared array list or the id lead to
 * updateStatus(), which looks the disk up again, recomputes the flags and texts in Private and
 * emits one statusChanged. The getters only return those stored results. Conditions reach beyond
 * the chosen disk: a check on another disk or a migration on another array can block it too.
 */
#include "models/PDItemManageFunctionHelper.h"

#include "models/PDListModel.h"
#include "models/PackageVDListModel.h"

#include <QCoreApplication>
#include <QStringList>

namespace Helpers {

namespace {

// Equals the qualified class name, the context that Qt's own tr() uses inside the class, so the
// free functions here and the members look up translations in the same place.
const char* const Context = "Helpers::PDItemManageFunctionHelper";

QString tr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate(Context, text, disambiguation);
}

QString afterCurrentOperation()
{
    return tr("You can run disk check after the current operation is complete.");
}

// What blocks a disk check on a member or target disk of an array; a null text for codes that
// name no single activity.
QString arrayActivityText(EnumTypes::VDBGAType activity)
{
    using VD = EnumTypes::VDBGAType;
    switch (activity) {
    case VD::VDBGA_Rebuild:
        return tr("Rebuild in progress");
    case VD::VDBGA_CheckAndFix:
        return tr("Consistency check and fix in progress");
    case VD::VDBGA_CheckOnly:
        return tr("Consistency check in progress");
    // The three kinds of initialization share one text, since they block a disk check alike.
    case VD::VDBGA_InitQuick:
    case VD::VDBGA_InitBackGround:
    case VD::VDBGA_InitForeGround:
        return tr("Initialization in progress");
    case VD::VDBGA_Migrate:
        return tr("Upgrade in progress");
    case VD::VDBGA_MediaPatrol:
        return tr("Disk check in progress");
    default:
        return QString();
    }
}

} // namespace

struct PDItemManageFunctionHelper::Private {
    // -1 stands for no disk chosen; updateStatus() does nothing while it is set.
    int id = -1;
    bool migrate = false;
    bool mediaPatrol = false;
    bool freePD = false;
    bool sparePD = false;
    QString general;
    QString extended;
};

PDItemManageFunctionHelper::PDItemManageFunctionHelper(QObject* parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    // Both lists are watched because a disk's options depend on its array as well. Row changes,
    // selection changes and count changes each arrive by a separate signal, and all of them end in
    // the same full recalculation.
    auto* disks = Models::PDListModel::instance();
    auto* arrays = Models::PackageVDListModel::instance();
    const auto update = &PDItemManageFunctionHelper::updateStatus;
    connect(disks, &QAbstractItemModel::dataChanged, this, update);
    connect(disks, &Models::PDListModel::currentItemChanged, this, update);
    connect(disks, &Models::AbstractListModel::countChanged, this, update);
    connect(arrays, &QAbstractItemModel::dataChanged, this, update);
    connect(arrays, &Models::PackageVDListModel::currentItemChanged, this, update);
    connect(arrays, &Models::AbstractListModel::countChanged, this, update);
}

// Defaulted here rather than in the class, because unique_ptr can delete Private only where the
// struct is complete.
PDItemManageFunctionHelper::~PDItemManageFunctionHelper() = default;

int PDItemManageFunctionHelper::pdID() const
{
    return d->id;
}

void PDItemManageFunctionHelper::setPDID(int id)
{
    if (d->id == id) {
        return;
    }
    d->id = id;
    // Sent before the recalculation, so a directly connected handler still reads the flags of the
    // previous id.
    emit pdIDChanged();
    updateStatus();
}

bool PDItemManageFunctionHelper::canRunMigration() const
{
    return d->migrate;
}
bool PDItemManageFunctionHelper::canRunMediaPatrol() const
{
    return d->mediaPatrol;
}
bool PDItemManageFunctionHelper::canRunFreePD() const
{
    return d->freePD;
}
bool PDItemManageFunctionHelper::canRunSparePD() const
{
    return d->sparePD;
}
QString PDItemManageFunctionHelper::mediaPatrolGeneralProhibitionString() const
{
    return d->general;
}
QString PDItemManageFunctionHelper::mediaPatrolExtendedProhibitionString() const
{
    return d->extended;
}

void PDItemManageFunctionHelper::updateStatus()
{
    if (d->id == -1) {
        return;
    }
    const auto& disks = Models::PDListModel::instance()->data();
    Models::PDItem::Ptr disk;
    for (const auto& item : disks) {
        if (item && item->id() == d->id) {
            disk = item;
            break;
        }
    }
    if (disk) {
        const auto& arrays = Models::PackageVDListModel::instance()->data();
        // Idle looks at the disk's own status codes: no check running on it and not assigned to an
        // array. Code 34, for instance, fails on both counts.
        const bool idle = !disk->mediaPatrolRunningOnDrive() && !disk->isAssigned();
        // One migrating array anywhere in the list rules out migration for this disk, even if it
        // has nothing to do with that array.
        const bool migrationAnywhere = std::any_of(arrays.begin(), arrays.end(), [](const auto& item) {
            return item && item->vdBGA() == EnumTypes::VDBGAType::VDBGA_Migrate;
        });
        d->migrate = disk->supportMigration() && idle && !migrationAnywhere;

        d->general.clear();
        // Starts from refusal; only the branch that finds neither a running check nor a busy array
        // sets it to true.
        d->mediaPatrol = false;
        if (disk->supportMediaPatrol()) {
            QStringList checking;
            for (const auto& other : disks) {
                if (other && other->pdBGA() == EnumTypes::PDBGAType::PDBGA_MediaPatrol) {
                    checking << QString::number(other->id());
                }
            }
            // The disk's own check must be tested before the list, which contains this disk too.
            // If disk 3 is being checked, disk 3 shows its percentage, while disk 5 shows
            // "Checking disk 3"; with disk 7 also running it would be "Checking disk 3,7".
            if (disk->pdBGA() == EnumTypes::PDBGAType::PDBGA_MediaPatrol) {
                d->general = tr("Checking disk (%1%)", "For example: Checking disk (85%)").arg(disk->bgaPercentage());
                d->extended = d->general;
            } else if (!checking.isEmpty()) {
                // One disk check at a time on the whole adapter.
                d->extended = tr("Checking disk %1").arg(checking.join(QLatin1Char(',')));
                d->general = afterCurrentOperation();
            } else {
                Models::PackageVDItem::Ptr holder;
                for (const auto& array : arrays) {
                    // Target disks count as well as members, so a disk that an array's running
                    // operation is using as a target is held back like the rest of that array.
                    if (array && (array->disks().contains(d->id) || array->targetDisks().contains(d->id))) {
                        holder = array;
                        break;
                    }
                }
                // A disk outside all arrays, or in an array with no activity, may be checked. Any
                // other activity code blocks it, also one for which arrayActivityText() has no
                // text.
                if (!holder || holder->vdBGA() == EnumTypes::VDBGAType::VDBGA_None) {
                    d->mediaPatrol = true;
                } else {
                    const QString text = arrayActivityText(holder->vdBGA());
                    if (!text.isNull()) {
                        d->extended = text;
                    }
                    d->general = afterCurrentOperation();
                }
            }
        }
        // Both flags follow the same condition: spare support, no check running and not assigned.
        d->freePD = d->sparePD = disk->supportSpare() && idle;
    }
    emit statusChanged();
}

} // namespace Helpers
