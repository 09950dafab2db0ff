/*
 * Works out which management actions can be offered for one array, chosen by its ID, and caches
 * the answers as flags that the getters return. A change in the array list, the disk list or the
 * count of free disks leads to updateStatus(), as does a new ID, and there the flags are
 * recomputed from the shared list models. The getters do no work of their own, so they are only as
 * fresh as the last such run.
 */
#include "models/PackageVDItemManageFunctionHelper.h"

#include "models/FreePDFilterProxyModel.h"
#include "models/PDListModel.h"
#include "models/PackageVDListModel.h"

#include <algorithm>

namespace Helpers {

struct PackageVDItemManageFunctionHelper::Private {
    int id = -1;
    bool addSpare = false;
    bool deleteArray = false;
    bool modify = false;
    bool initialise = false;
    bool migrate = false;
    bool upgrade = false;
    bool mediaPatrol = false;
    // Only the row count is read: adding a spare, migrating and upgrading each need at least one
    // free disk.
    ProxyModels::FreePDFilterProxyModel freeDisks;
};

PackageVDItemManageFunctionHelper::PackageVDItemManageFunctionHelper(QObject* parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    auto* arrays = Models::PackageVDListModel::instance();
    auto* disks = Models::PDListModel::instance();
    const auto update = &PackageVDItemManageFunctionHelper::updateStatus;
    connect(&d->freeDisks, &ProxyModels::AbstractSortFilterProxyModel::countChanged, this, update);
    connect(arrays, &QAbstractItemModel::dataChanged, this, update);
    connect(arrays, &Models::PackageVDListModel::currentItemChanged, this, update);
    connect(arrays, &Models::AbstractListModel::countChanged, this, update);
    connect(disks, &QAbstractItemModel::dataChanged, this, update);
    connect(disks, &Models::AbstractListModel::countChanged, this, update);
}

// Defined here because unique_ptr can delete Private only where the type is complete.
PackageVDItemManageFunctionHelper::~PackageVDItemManageFunctionHelper() = default;

int PackageVDItemManageFunctionHelper::packageVDID() const
{
    return d->id;
}

void PackageVDItemManageFunctionHelper::setPackageVDID(int id)
{
    if (d->id == id) {
        return;
    }
    d->id = id;
    emit packageVDIDChanged();
    updateStatus();
}

bool PackageVDItemManageFunctionHelper::canAddSpareDrive() const
{
    return d->addSpare;
}
bool PackageVDItemManageFunctionHelper::canDeleteArray() const
{
    return d->deleteArray;
}
bool PackageVDItemManageFunctionHelper::canModifyArray() const
{
    return d->modify;
}
bool PackageVDItemManageFunctionHelper::canRunInitialization() const
{
    return d->initialise;
}
bool PackageVDItemManageFunctionHelper::canRunMigration() const
{
    return d->migrate;
}
bool PackageVDItemManageFunctionHelper::canRunUpgrade() const
{
    return d->upgrade;
}
bool PackageVDItemManageFunctionHelper::hasMediaPatrolItem() const
{
    return d->mediaPatrol;
}

void PackageVDItemManageFunctionHelper::updateStatus()
{
    // Clearing comes first, so an ID that matches no array leaves every flag false instead of
    // keeping the previous array's answers.
    d->addSpare = d->deleteArray = d->modify = d->initialise = d->migrate = d->upgrade = d->mediaPatrol = false;
    if (d->id == -1) {
        return;
    }
    const auto& arrays = Models::PackageVDListModel::instance()->data();
    Models::PackageVDItem::Ptr array;
    for (const auto& item : arrays) {
        if (item && item->id() == d->id) {
            array = item;
            break;
        }
    }
    if (array) {
        const bool freeDisk = d->freeDisks.rowCount() > 0;
        d->initialise = array->supportInitialization();
        d->addSpare = freeDisk && array->supportAddSpareDrive();
        d->deleteArray = array->supportDeleteArray();
        d->modify = array->supportModifyArray();
        // One migrating array blocks migration and upgrade for all of them: while array 1
        // migrates, array 2 gets false for both even if it supports them and a free disk exists.
        const bool migrationAnywhere = std::any_of(arrays.begin(), arrays.end(), [](const auto& item) {
            return item && item->vdBGA() == EnumTypes::VDBGAType::VDBGA_Migrate;
        });
        if (!migrationAnywhere) {
            d->migrate = freeDisk && array->supportMigration();
            d->upgrade = freeDisk && array->supportUpgrade();
        }
        const QList<int> members = array->disks();
        for (const auto& disk : Models::PDListModel::instance()->data()) {
            // Patrol state belongs to disks, so the array counts as patrolled as soon as one of
            // its member disks is.
            if (disk && disk->pdBGA() == EnumTypes::PDBGAType::PDBGA_MediaPatrol && members.contains(disk->id())) {
                d->mediaPatrol = true;
            }
        }
    }
    emit statusChanged();
    emit hasMediaPatrolItemChanged();
}

} // namespace Helpers
