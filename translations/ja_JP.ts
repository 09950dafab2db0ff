<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Device details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdapterInfoPage</name>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayPage</name>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddJobPhase</name>
    <message>
        <source>Mon</source>
        <comment>Abbreviation for the days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Abbreviation for the days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Abbreviation for the days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Abbreviation for the days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Abbreviation for the days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Abbreviation for the days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Abbreviation for the days</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on &quot;%2&quot; starts on %3 at %4 (%5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not accept the schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule not created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddSparePhase</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPermissionPage</name>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Go to open System Preferences &gt; Security and Privacy and choose Allow for the Quillet driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch the Tarnwell manually after the computer has restarted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrayInfoPage</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrayIsNotOptimizedWarning</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrayNameAlreadyExistsWarning</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssigningDiskPhase</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 TB</source>
        <extracomment>4 Terabytes abbreviation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For optimal performance, Kelvor recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseNamePhaseBivane</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhase</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhaseBivane</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationFileDialog</name>
    <message>
        <source>%1 (*.cfg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor configuration files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigureRAIDPhase</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationPhaseBivane</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>RAID setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEXTPermissionPage</name>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to %1. 
Click on the information icon %2.
Find the %3 and enable it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please go to Privacy and Security settings to allow Tarnwell to install the driver. The installer cannot continue without permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch Tarnwell manually after the computer has restarted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteArray</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisableSchedulingNotification</name>
    <message>
        <source>Scheduling Option Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Utility</source>
        <comment>MacOS Disk Utility application</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadWizardPage</name>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmailSettingsWizard</name>
    <message>
        <source>Email Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom E-Mail server type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informational</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Kelvor storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do not disconnect your Kelvor storage device during the format and do not connect another storage device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Helpers</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Background initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallationFailedPage</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to install driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tarnwell and launch it again. Make certain to disconnect all storage devices from the computer before relaunching Tarnwell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you continue to receive this message, try uninstalling Tarnwell and download the most recent version from our support site.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallationFinishedPage</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver is successfully installed. If the device is not detected, please re-connect it to the host.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallationInProgressPage</name>
    <message>
        <source>Installation in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginWizard</name>
    <message>
        <source>Log into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the user name and password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account is not an administrator of this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Too many failed attempts. Try again in %n second(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Tarnwell users did not enable email notifications.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageArrayWizard</name>
    <message>
        <source>Manage array</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageMenuPhase</name>
    <message>
        <source>Manage array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDPage</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. </source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MigratePackageVDPhase</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MigratePackageVDSummaryPhase</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>%1 B</source>
        <comment>Byte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <comment>Kilobyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <comment>Megabytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <comment>Gigabytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <comment>Terabytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <comment>Petabytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EB</source>
        <comment>Exobytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KiB</source>
        <comment>Kibibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MiB</source>
        <comment>Mebibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GiB</source>
        <comment>Gibibytes abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TiB</source>
        <comment>Tebibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PiB</source>
        <comment>Pebibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EiB</source>
        <comment>Exbibyte abbreviation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 0</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 1</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 5</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 6</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 10</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 50</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 60</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JBOD</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>512 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quillet Bridge API: Virtual disk cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quillet Bridge API: Virtual disk cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quillet Bridge API: Init type cache enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quillet Bridge API: File type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NCQ</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCQ</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1G</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Cache</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor Octvane Thunderbolt 2</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor Pentvane Thunderbolt 2</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor Hexvane Thunderbolt 3</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor Dodvane Thunderbolt 3</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor Bivane Dock Thunderbolt 3</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor Hazel</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor Bivane RAID</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor Juniper</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor Bivane RAID v2</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bivane Dock</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyArrayWizardBivane</name>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequest</name>
    <message>
        <source>Push to confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequestPage</name>
    <message>
        <source>Use the end of a small pointed object to push the RAID confirmation button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell requires permission to manage compatible Kelvor storage devices. Please go to Privacy &amp; Security Preferences to allow Tarnwell access removable volumes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <extracomment>Placeholder is adapter name, for example: Kelvor Pentvane.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Kelvor improve your user experience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell is built with Qt framework under LGPL v.3 license.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No protection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageNotifications</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download events log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*.log)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvor log files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informational</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageOverview</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID ARRAYS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <extracomment>Placeholder is PC or Mac keyword</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac</source>
        <extracomment>Machintosh platform</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>Personal computer abbreviation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For details on disk capacity, see</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <extracomment>First placeholder is adapter name, second - Pellum download link</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pellum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock with Pellum.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create array</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>RAID Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Tarnwell.</source>
        <extracomment>%1 is the kind of firmware, %2 the device&apos;s model</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use Tarnwell, please</source>
        <extracomment>The link &quot;update the firmware&quot; follows the word &quot;please&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update the firmware</source>
        <extracomment>Leads to the Update page</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More info.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Kelvor storage device to get started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters and numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited symbols: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register your device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download and update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tarnwell is already open. Do you want to close the current session and then open Tarnwell again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to close Tarnwell. Check the current session to see if there is a problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum 2 hard drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickCustomPhase</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwell automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuilletDriverInstallationWizard</name>
    <message>
        <source>Install Driver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Tarnwell for the array&apos;s status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RAIDChoice</name>
    <message>
        <source>Mirror, parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSparePage</name>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameArrayPage</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestartPage</name>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Your Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart your computer to complete the driver update.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign into Tarnwell to review and manage settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>GLOBAL SPARES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SinglePDInfoComponent</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feature support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SinglePDInfoPage</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Kelvor adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Button text, activate sleep mode on Kelvor Adappter</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <extracomment>Placeholder is adapter name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmartStatusInfo</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WORST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Hardware: Serious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageView</name>
    <message>
        <source>Spare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryPhase</name>
    <message>
        <source>macOS HFS+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NTFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <extracomment>placeholder is the type of file system</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnableToRenameArrayToExistsName</name>
    <message>
        <source>The array name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <extracomment>%1 is what can be updated, for example Tarnwell</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateInProgressPage</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateInfoItem</name>
    <message>
        <source>(v %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualPage</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwarePage</name>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwarePage</name>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellPage</name>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellWizard</name>
    <message>
        <source>Update Tarnwell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwarePage</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating (%1%).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To complete the update, please eject the Kelvor volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.</source>
        <extracomment>%1 is the file browser&apos;s name, %2 the cable type</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update is applied when the device powers on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Firmware update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A driver must be installed to use Tarnwell. Please safely disconnect all devices before continuing with this installer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Kelvor adapter</source>
        <extracomment>Default string value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <extracomment>Device name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
