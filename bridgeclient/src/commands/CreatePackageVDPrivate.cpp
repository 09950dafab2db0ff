/*
 * Checks the settings for a new virtual disk, derives the parity number and disk order, and
 * renders the CreatePackageVD request. Both derived values are computed at rendering time, leaving
 * the stored settings untouched.
 */
#include "CreatePackageVDPrivate.h"

#include "RaidLevels.h"
#include "RequestCode.h"
#include "bridgeclient/XMLSerializationHelper.h"

#include <vocabulary/EnumTypes.h>

#include <algorithm>

namespace Commands {

namespace {

const QString CreatePackageVDRequestName = QStringLiteral("CreatePackageVD");

} // namespace

CreatePackageVDPrivate::CreatePackageVDPrivate()
{
    // This member is inherited, so its starting value is set here and not as a default in the
    // class.
    answer = -1;
}

int CreatePackageVDPrivate::parityNumberOf(int raid)
{
    return RaidLevels::parityNumberOf(raid);
}

int CreatePackageVDPrivate::parityNumber() const
{
    return parityNumberOf(raid);
}

bool CreatePackageVDPrivate::checkSerializationContent() const
{
    const int quick = static_cast<int>(EnumTypes::InitType::Init_Quick);
    // Level 0 passes only with quick initialisation, the rule CreatePackageVD keeps in its
    // setters. A spare id matters only when spare is on, so the default of 0 does no harm
    // otherwise. A name, at least one disk and a level accepted by RaidLevels are also required.
    return (raid != 0 || initType == quick) && raid != -1 && !name.isEmpty() && !disks.isEmpty() && stripeSize != -1 &&
           pdCache != -1 && initType != -1 && (!spare || spareDiskID >= 0) && RaidLevels::isArrayLevel(raid);
}

QList<int> CreatePackageVDPrivate::requestDisks() const
{
    if (!sortAssignedDrives || disks.isEmpty()) {
        return disks;
    }
    // Sorts a copy, so disks keeps the caller's order.
    QList<int> sorted = disks;
    std::sort(sorted.begin(), sorted.end(), [](int a, int b) {
        const bool aEven = a % 2 == 0;
        const bool bEven = b % 2 == 0;
        // Even ids come first, then odd ones, each group ascending: 3, 4, 1, 2 becomes 2, 4, 1, 3.
        return aEven != bEven ? aEven : a < b;
    });
    return sorted;
}

QString CreatePackageVDPrivate::toXML() const
{
    // Uses requestDisks() and not disks, otherwise the sort option would have no effect on the
    // request.
    return renderRequest(
        CreatePackageVDRequestName, {{QStringLiteral("Disks"), QVariant::fromValue(requestDisks()), QStringLiteral("ID")},
                      {QStringLiteral("InitType"), requestCode<EnumTypes::InitType>(initType)},
                      {QStringLiteral("Name"), name},
                      {QStringLiteral("ParityNumber"), parityNumber()},
                      {QStringLiteral("PDCache"), requestCode<EnumTypes::PDCacheType>(pdCache)},
                      {QStringLiteral("RAID"), requestCode<EnumTypes::RAIDType>(raid)},
                      {QStringLiteral("RoundingScheme"), requestCode<EnumTypes::RoundingSchemeType>(roundingScheme)},
                      {QStringLiteral("Spare"), spare},
                      {QStringLiteral("SpareDiskID"), spareDiskID},
                      {QStringLiteral("StripeSize"), requestCode<EnumTypes::StripeSizeType>(stripeSize)}});
}

} // namespace Commands
