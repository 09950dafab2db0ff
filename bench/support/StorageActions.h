#pragma once
// What the array and disk pages do when the user renames an array or changes a disk's role,
// step by step as the pages' handlers do it, each answering the controller requests it cost.

#include "ControllerRequests.h"
#include "InstructionCount.h"

#include "app/Application.h"

#include <bridgeclient/commands/FreePD.h>
#include <bridgeclient/commands/PackageVDConfig.h>
#include <bridgeclient/commands/SparePD.h>
#include <models/NotificationReceiver.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>

#include <QCoreApplication>
#include <QString>

namespace tw::bench {

/** Runs the queued hand-overs (poller, event log, lists) until none is left. */
inline void drain()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

/** The row of the disk with this id in the disk list; -1 when none has it. */
inline int rowOfDisk(int diskId)
{
    const auto& items = Models::PDListModel::instance()->data();
    for (int row = 0; row < items.size(); ++row)
        if (items.at(row)->id() == diskId)
            return row;
    return -1;
}

/** The array page's rename of the first array: the command, then the row read again. */
inline size_t renameFirstArray(Application& app, const QString& name)
{
    Models::PackageVDListModel* arrays = Models::PackageVDListModel::instance();
    const Models::PackageVDItem::Ptr array = arrays->data().at(0);
    const InstructionCount instructions("rename");
    const size_t before = controllerRequests();
    Commands::PackageVDConfig rename;
    rename.setID(array->id());
    rename.setName(name);
    rename.setPDCache(array->pdCache());
    rename.setVDCache(array->vdCache());
    if (app.execCommand(&rename) == EnumTypes::ErrorType::Error_NoError)
        arrays->extendItem(0);
    drain();
    return controllerRequests() - before;
}

/** The disk page after a change of role: a look for events (else the row read again), the
 *  lists' answers to them, and the disk's page opened again for its new group. */
inline void afterRoleChange(bool alsoArrays)
{
    const int row = rowOfDisk(Models::PDListModel::instance()->currentItem()->id());
    if (!NotificationReceiver::instance()->fetchAllEvents()) {
        Models::PDListModel::instance()->extendItem(row);
        if (alsoArrays)
            Models::PackageVDListModel::instance()->fetchAll();
    }
    drain();
    Models::PDListModel::instance()->extendItem(rowOfDisk(Models::PDListModel::instance()->currentItem()->id()));
    drain();
}

/** Makes the disk a global spare from its page (opened first, not counted). */
inline size_t addGlobalSpare(Application& app, int diskId)
{
    Models::PDListModel::instance()->extendItem(rowOfDisk(diskId));
    drain();
    const InstructionCount instructions("add spare");
    const size_t before = controllerRequests();
    Commands::SparePD spare;
    spare.setDiskID(diskId);
    if (app.execCommand(&spare) == EnumTypes::ErrorType::Error_NoError)
        afterRoleChange(false);
    return controllerRequests() - before;
}

/** Turns the spare back into a free disk from its page (opened first, not counted). */
inline size_t removeSpare(Application& app, int diskId)
{
    Models::PDListModel::instance()->extendItem(rowOfDisk(diskId));
    drain();
    const InstructionCount instructions("remove spare");
    const size_t before = controllerRequests();
    Commands::FreePD release;
    release.setDiskID(diskId);
    if (app.execCommand(&release) == EnumTypes::ErrorType::Error_NoError)
        afterRoleChange(true);
    return controllerRequests() - before;
}

} // namespace tw::bench
