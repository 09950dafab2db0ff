<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Device details</source>
        <translation>设备详细信息</translation>
    </message>
</context>
<context>
    <name>AdapterInfoPage</name>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>引导加载程序版本</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translation>驱动程序版本</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translation>供应商版本</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>供应商 ID</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translation>子供应商 ID</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translation>子设备 ID</translation>
    </message>
    <message>
        <source>Port count</source>
        <translation>端口数</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translation>支持的 RAID</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translation>支持的条带大小</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translation>每台设备最大磁盘数</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayPage</name>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translation>确定要将磁盘 %1 从全局备用磁盘中移除并添加到阵列吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translation>将全局备用磁盘添加到阵列</translation>
    </message>
</context>
<context>
    <name>AddJobPhase</name>
    <message>
        <source>Mon</source>
        <comment>Abbreviation for the days</comment>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Abbreviation for the days</comment>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Abbreviation for the days</comment>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Abbreviation for the days</comment>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Abbreviation for the days</comment>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Abbreviation for the days</comment>
        <translation>周六</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Abbreviation for the days</comment>
        <translation>周日</translation>
    </message>
    <message>
        <source>The device did not accept the schedule.</source>
        <translation>设备未接受该计划。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>重复：</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>at</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>AddSparePhase</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translation>添加备用磁盘</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translation>单击一个磁盘将其添加为备用磁盘。</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translation>蜂鸣警报</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translation>是否要将警报静音？</translation>
    </message>
</context>
<context>
    <name>AppPermissionPage</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>需要应用权限</translation>
    </message>
    <message>
        <source>Click Go to open System Preferences &gt; Security and Privacy and choose Allow for the Quillet driver.</source>
        <translation>单击“前往”打开“系统偏好设置”&gt;“安全性与隐私”，然后为 Quillet 驱动程序选择“允许”。</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>需要管理员凭据。</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch the Tarnwell manually after the computer has restarted</source>
        <translation>如果需要重新启动，请在计算机重新启动后手动重新打开 Tarnwell</translation>
    </message>
</context>
<context>
    <name>ArrayInfoPage</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>RAID 级别</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translation>磁盘块</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>条带大小</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translation>阵列缓存状态</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translation>磁盘缓存状态</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ArrayIsNotOptimizedWarning</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translation>该阵列未针对性能进行优化。请为单个阵列选择所有磁盘，或者创建一个全部由奇数编号磁盘或全部由偶数编号磁盘组成的阵列。</translation>
    </message>
</context>
<context>
    <name>ArrayNameAlreadyExistsWarning</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>名称重复</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>该阵列名称已存在。</translation>
    </message>
</context>
<context>
    <name>AssigningDiskPhase</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translation>分配磁盘</translation>
    </message>
    <message>
        <source>4 TB</source>
        <extracomment>4 Terabytes abbreviation</extracomment>
        <translation>4 TB</translation>
    </message>
    <message>
        <source>For optimal performance, Kelvor recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translation>为获得最佳性能，Kelvor 建议使用 12 个磁盘创建单个阵列，或使用 11 个磁盘加 1 个备用磁盘。如果创建多个阵列，请避免将相邻的磁盘添加到同一个阵列中。</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translation>例如，不要在同一个阵列中使用磁盘 1 和磁盘 2。对于较小的阵列，将偶数编号的磁盘组成一个阵列、奇数编号的磁盘组成另一个阵列，效果会更好。</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translation>阵列示例：</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translation>查看所有通知</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translation>无法应用所选文件中的设置。</translation>
    </message>
</context>
<context>
    <name>ChooseNamePhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Volume name</source>
        <translation>卷名称</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>为显示在 %1 中的卷命名。</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>为显示在 %1 中的卷命名。</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translation>卷 1 名称</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translation>卷 2 名称</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translation>选择 RAID 级别</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translation>1. 单击磁盘以将其选入或移出阵列。</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. 选择 RAID</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhaseBivane</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>当前配置：</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translation>修改 RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translation>删除通知</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translation>删除所有通知？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>ConfigurationFileDialog</name>
    <message>
        <source>%1 (*.cfg)</source>
        <translation>%1 (*.cfg)</translation>
    </message>
    <message>
        <source>Kelvor configuration files (*.cfg)</source>
        <translation>Kelvor 配置文件 (*.cfg)</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Load a file</source>
        <translation>加载文件</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>ConfigureRAIDPhase</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translation>配置 RAID</translation>
    </message>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>不修复潜在的扇区错误。阵列可立即使用，但由于可能导致数据损坏，不建议使用。</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>尽量少地修复潜在的扇区错误。阵列可立即使用，但由于可能导致数据损坏，不建议使用。</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translation>修复可能导致数据损坏的扇区错误。比后台初始化更快，但初始化期间阵列不可用。</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translation>修复可能导致数据损坏的扇区错误。根据阵列容量，后台初始化可能需要数小时或数天。</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translation>初始化阵列以优化数据处理。</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>阵列名称</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>自动格式化</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translation>创建 RAID 阵列时自动格式化磁盘。格式化将以单个卷的方式针对操作系统进行优化。</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translation>备用磁盘</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>磁盘缓存</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translation>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translation>优化性能 (默认)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translation>启用缓存可以优化性能。但由于断电或系统错误会清除所有缓存数据，保护能力会降低。</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translation>优化保护</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translation>为防止系统错误或断电时丢失数据，请禁用磁盘上的缓存。性能可能会受到影响。</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>条带大小</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translation>大文件 (如视频) 请使用较大的条带大小
小文件 (如数据库) 请使用较小的条带大小</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
</context>
<context>
    <name>ConfirmationPhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translation>确定要修改阵列吗？所有文件都将被删除。</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>RAID setup</source>
        <translation>RAID 设置</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
</context>
<context>
    <name>DEXTPermissionPage</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>需要应用权限</translation>
    </message>
    <message>
        <source>Go to %1. 
Click on the information icon %2.
Find the %3 and enable it.</source>
        <translation>前往 %1。
单击信息图标 %2。
找到 %3 并将其启用。</translation>
    </message>
    <message>
        <source>Please go to Privacy and Security settings to allow Tarnwell to install the driver. The installer cannot continue without permission.</source>
        <translation>请前往“隐私与安全性”设置，允许 Tarnwell 安装驱动程序。未获得许可，安装程序将无法继续。</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>需要管理员凭据。</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch Tarnwell manually after the computer has restarted</source>
        <translation>如果需要重新启动，请在计算机重新启动后手动重新打开 Tarnwell</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Please read Kelvor&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translation>请阅读 Kelvor 关于应用使用和隐私的政策。必须接受这些政策才能继续。</translation>
    </message>
    <message>
        <source>Kelvor&apos;s application and data policies</source>
        <translation>Kelvor 应用程序与数据政策</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>条款和条件</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>隐私声明</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translation>我接受</translation>
    </message>
</context>
<context>
    <name>DeleteArray</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>确定要删除 %1 吗？</translation>
    </message>
</context>
<context>
    <name>DisableSchedulingNotification</name>
    <message>
        <source>Scheduling Option Removed</source>
        <translation>计划选项已移除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>Tarnwell 已移除计划维护检查和修复的选项。不过，您仍可以根据需要手动启动维护检查。</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Utility</source>
        <comment>MacOS Disk Utility application</comment>
        <translation>磁盘工具</translation>
    </message>
</context>
<context>
    <name>DownloadWizardPage</name>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>EmailSettingsWizard</name>
    <message>
        <source>Email Settings</source>
        <translation>电子邮件设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Email server</source>
        <translation>电子邮件服务器</translation>
    </message>
    <message>
        <source>Kelvor</source>
        <translation>Kelvor</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom E-Mail server type</comment>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP 服务器</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>EventsLogNotSavedWarning</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Unable to save the events log to the selected file.</source>
        <translation>无法将事件日志保存到所选文件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Kelvor storage</source>
        <translation>正在格式化 Kelvor 存储设备</translation>
    </message>
    <message>
        <source>Please do not disconnect your Kelvor storage device during the format and do not connect another storage device.</source>
        <translation>格式化期间请勿断开 Kelvor 存储设备，也不要连接其他存储设备。</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translation>扫描新设备</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translation>静音开/关</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
</context>
<context>
    <name>Helpers</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translation>当前操作完成后即可运行磁盘检查。</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translation>正在重建</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translation>正在进行一致性检查和修复</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translation>正在进行一致性检查</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translation>正在升级</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translation>正在进行磁盘检查</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translation>从未</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translation>正在检查磁盘 (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translation>正在检查磁盘 %1</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Background initialization</source>
        <translation>后台初始化</translation>
    </message>
    <message>
        <source>Initialize %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation>初始化 %1</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translation>初始化阵列有助于防止处理数据时出错。此外，用于检查和修复数据错误的一致性检查仅适用于已初始化的阵列。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translation>&lt;b&gt;注意：&lt;/b&gt; 初始化期间会删除现有数据，因此请在开始前备份阵列。不过，初始化进行期间可以安全地写入和访问新数据。</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>InstallationFailedPage</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Unable to install driver</source>
        <translation>无法安装驱动程序</translation>
    </message>
    <message>
        <source>Quit Tarnwell and launch it again. Make certain to disconnect all storage devices from the computer before relaunching Tarnwell.</source>
        <translation>退出 Tarnwell 并重新启动。重新启动 Tarnwell 前，请务必从计算机上断开所有存储设备。</translation>
    </message>
    <message>
        <source>If you continue to receive this message, try uninstalling Tarnwell and download the most recent version from our support site.</source>
        <translation>如果仍然收到此消息，请尝试卸载 Tarnwell，然后从我们的支持网站下载最新版本。</translation>
    </message>
</context>
<context>
    <name>InstallationFinishedPage</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Installation successful</source>
        <translation>安装成功</translation>
    </message>
    <message>
        <source>Driver is successfully installed. If the device is not detected, please re-connect it to the host.</source>
        <translation>驱动程序已成功安装。如果未检测到设备，请将其重新连接到主机。</translation>
    </message>
</context>
<context>
    <name>InstallationInProgressPage</name>
    <message>
        <source>Installation in progress</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translation>许可证详细信息</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translation>软件法律声明</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>LoginWizard</name>
    <message>
        <source>Log into %1</source>
        <translation>登录 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translation>请输入计算机管理员的用户名和密码。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translation>计算机管理员</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translation>电子邮件通知</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Tarnwell users did not enable email notifications.</source>
        <translation>电子邮件通知功能已移除。很抱歉给您带来不便，但我们的记录显示 Tarnwell 用户并未启用电子邮件通知。</translation>
    </message>
</context>
<context>
    <name>ManageArrayWizard</name>
    <message>
        <source>Manage array</source>
        <translation>管理阵列</translation>
    </message>
</context>
<context>
    <name>ManageMenuPhase</name>
    <message>
        <source>Manage array</source>
        <translation>管理阵列</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translation>升级 RAID 级别</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translation>提高数据保护。</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translation>添加备用磁盘</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translation>备用磁盘会自动替换出现故障的磁盘。</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translation>删除阵列</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translation>警告：删除阵列将删除其所有数据，且无法撤消。</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDPage</name>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translation>健康状况：</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translation>正在运行磁盘检查...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>运行磁盘检查</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>移除备用磁盘</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. </source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation>由于正在进行磁盘检查，无法启动%1。 </translation>
    </message>
    <message>
        <source>You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation>您可以将%1安排在其他日期，或在磁盘检查完成后返回此处。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translation>升级 RAID 级别</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translation>1. 单击磁盘以将其选入或移出阵列。</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. 选择 RAID</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDSummaryPhase</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>阵列名称</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>RAID 级别</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>磁盘数</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>可用容量</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>磁盘缓存</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>条带大小</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translation>几秒前</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation>几分钟前</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translation>几小时前</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translation>几天前</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translation>未找到功能</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID 已损坏</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translation>正常 (未初始化)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID 已降级</translation>
    </message>
</context>
<context>
    <name>Models::RangeModel</name>
    <message>
        <source>%1 B</source>
        <comment>Byte abbreviation</comment>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>KB</source>
        <comment>Kilobyte abbreviation</comment>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>Megabytes abbreviation</comment>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>Gigabytes abbreviation</comment>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>Terabytes abbreviation</comment>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <comment>Petabytes abbreviation</comment>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <comment>Exobytes abbreviation</comment>
        <translation>EB</translation>
    </message>
    <message>
        <source>KiB</source>
        <comment>Kibibyte abbreviation</comment>
        <translation>KiB</translation>
    </message>
    <message>
        <source>MiB</source>
        <comment>Mebibyte abbreviation</comment>
        <translation>MiB</translation>
    </message>
    <message>
        <source>GiB</source>
        <comment>Gibibytes abbreviation</comment>
        <translation>GiB</translation>
    </message>
    <message>
        <source>TiB</source>
        <comment>Tebibyte abbreviation</comment>
        <translation>TiB</translation>
    </message>
    <message>
        <source>PiB</source>
        <comment>Pebibyte abbreviation</comment>
        <translation>PiB</translation>
    </message>
    <message>
        <source>EiB</source>
        <comment>Exbibyte abbreviation</comment>
        <translation>EiB</translation>
    </message>
    <message>
        <source>RAID 0</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>RAID 0</translation>
    </message>
    <message>
        <source>RAID 1</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>RAID 10</translation>
    </message>
    <message>
        <source>RAID 50</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>RAID 50</translation>
    </message>
    <message>
        <source>RAID 60</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>RAID 60</translation>
    </message>
    <message>
        <source>JBOD</source>
        <comment>Quillet Bridge API: RAID enum description</comment>
        <translation>JBOD</translation>
    </message>
    <message>
        <source>16 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>16 KB</translation>
    </message>
    <message>
        <source>32 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>32 KB</translation>
    </message>
    <message>
        <source>64 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>64 KB</translation>
    </message>
    <message>
        <source>128 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>128 KB</translation>
    </message>
    <message>
        <source>256 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>256 KB</translation>
    </message>
    <message>
        <source>512 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>512 KB</translation>
    </message>
    <message>
        <source>1024 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>1024 KB</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quillet Bridge API: Virtual disk cache enum description</comment>
        <translation>性能</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quillet Bridge API: Virtual disk cache enum description</comment>
        <translation>保护</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>启用</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quillet Bridge API: Init type cache enum description</comment>
        <translation>快速</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>前台</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>后台</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>仅检查</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>检查并修复</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>正在重建</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>一致性检查和修复</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>一致性检查</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>快速初始化</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>后台初始化</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>正在升级</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>前台初始化</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>正在检查磁盘</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>磁盘检查</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>已自动暂停</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>失败</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>就绪但未初始化</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>已降级</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>脱机</translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>部分优化</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>外部</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>可导入的外部阵列</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>不可导入的外部阵列</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>冲突</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>插件冲突</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>就绪且已初始化</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>已分配</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>备用</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>脱机</translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>脱机 (空闲)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>脱机 (已分配)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>正在运行 SMART</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>磁盘检查</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>磁盘检查 (已分配)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>磁盘检查 (备用)</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quillet Bridge API: File type enum description</comment>
        <translation>固件</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>设备</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>闪存</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>其他</translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>未知</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>其他</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>次要</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>主要</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>严重</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>致命</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>一次</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>每月</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>直接访问块设备</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>顺序访问设备</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>一次写入</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>光存储器</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>介质更换器</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>存储阵列控制器</translation>
    </message>
    <message>
        <source>NCQ</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>NCQ</translation>
    </message>
    <message>
        <source>TCQ</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>TCQ</translation>
    </message>
    <message>
        <source>%1G</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>%1G</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>阵列缓存</translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>48 位</translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>SMART</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>已选择低功耗。</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>警报声已静音。</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>设备识别。</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>警报声已取消静音。</translation>
    </message>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>Thunderbolt 连接</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>USB 连接</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>未开始</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>不支持的计划</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>运行</translation>
    </message>
    <message>
        <source>Kelvor Octvane Thunderbolt 2</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Kelvor Octvane Thunderbolt 2</translation>
    </message>
    <message>
        <source>Kelvor Pentvane Thunderbolt 2</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Kelvor Pentvane Thunderbolt 2</translation>
    </message>
    <message>
        <source>Kelvor Hexvane Thunderbolt 3</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Kelvor Hexvane Thunderbolt 3</translation>
    </message>
    <message>
        <source>Kelvor Dodvane Thunderbolt 3</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Kelvor Dodvane Thunderbolt 3</translation>
    </message>
    <message>
        <source>Kelvor Bivane Dock Thunderbolt 3</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Kelvor Bivane Dock Thunderbolt 3</translation>
    </message>
    <message>
        <source>Kelvor Hazel</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Kelvor Hazel</translation>
    </message>
    <message>
        <source>Kelvor Bivane RAID</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Kelvor Bivane RAID</translation>
    </message>
    <message>
        <source>Kelvor Juniper</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Kelvor Juniper</translation>
    </message>
    <message>
        <source>Kelvor Bivane RAID v2</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Kelvor Bivane RAID v2</translation>
    </message>
    <message>
        <source>Bivane Dock</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Bivane Dock</translation>
    </message>
    <message>
        <source>No GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>不按 GB 取整</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>按 1 GB 取整</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>按 10 GB 取整</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无错误。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>失败。</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>资源不可用。</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>数据超出范围。</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效请求。</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的请求参数。</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的阵列 ID。</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的磁盘 ID。</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的扩展器 ID。</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的端口倍增器 ID。</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的块磁盘 ID。</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的设备 ID。</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的 RAID 模式。</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>不支持。</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>目标繁忙，无法传递命令。</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>该磁盘属于阵列且工作正常。</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>目标大小不能小于源大小。</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>该磁盘不是备用磁盘。</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>该磁盘是备用磁盘。</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>请求的磁盘不存在。</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>该磁盘已被分配。</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>磁盘数量不满足指定 RAID 级别的要求。</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>阵列尚未准备好接收请求。</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>阵列不存在。</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>阵列已就绪。</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>阵列当前正在执行后台任务。</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>阵列尚未执行过后台任务。</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>后台任务正在运行。</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>内部错误。阵列 ID 不可用。</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无法使用 ATAPI 磁盘创建阵列。</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的 RAID 6 奇偶校验磁盘数。</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的块大小。</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无需升级。</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>条带块大小不匹配。</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>不支持升级。</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>阵列未完全初始化。</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的阵列名称。</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>磁盘类型不同。</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>磁盘块大小不同。</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>另一个阵列正在升级。一次只能升级一个阵列。</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>阵列正在执行后台任务。</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无法同时执行多个磁盘检查。</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>设备 ID 与产品 ID 不匹配。</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的磁盘数。</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的后台任务。</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>所选磁盘属于另一台设备。</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的闪存类型。</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的闪存操作。</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>阵列上有正在运行的操作系统。</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>磁盘上有正在运行的操作系统。</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>设备繁忙。</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无效的闪存描述符数据。</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>无法执行多个磁盘检查。请等待当前磁盘检查完成后再运行其他磁盘检查。</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>备用磁盘正在使用中。</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>已在 %1 上启用 SMART。</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>已在 %1 上禁用 SMART。</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>已在 %1 上启用警报。</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>已在 %1 上禁用警报。</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>已在 %1 上启用自动重建。</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>已在 %1 上禁用自动重建。</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 上的磁盘检查速率已更改。</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 丢失了 %2 个事件 / %3 涵盖 %4 个事件。</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 已锁定，无法访问。</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 已解锁，可以使用。</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 已脱机。</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 已联机。</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 已创建。</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 已删除。</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 已降级。</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 的冗余磁盘缺失。</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 的缓存模式已更改。</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 同步成功。</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查已开始。</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查已重新开始。</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查已暂停。</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查已恢复。</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查已中止。</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查已完成。</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查已完成 %2%。</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查失败。</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查已自动暂停。</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性检查已自动恢复。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复已开始。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复已重新开始。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复已暂停。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复已恢复。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复已中止。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复已完成。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复已完成 %2%。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复失败。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复已自动暂停。</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的一致性修复已自动恢复。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化已开始。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化已重新开始。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化已暂停。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化已恢复。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化已中止。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化已完成。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化已完成 %2%。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化失败。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化已自动暂停。</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的快速初始化已自动恢复。</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化已开始。</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化已重新开始。</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化已暂停。</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化已恢复。</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化已中止。</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化已完成。</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化已完成 %2%。</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化失败。</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化已自动暂停。</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的完全初始化已自动恢复。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化已开始。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化已重新开始。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化已暂停。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化已恢复。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化已中止。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化已完成。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化已完成 %2%。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化失败。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化已自动暂停。</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的前台初始化已自动恢复。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建已开始。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建已重新开始。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建已暂停。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建已恢复。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建已中止。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建已完成。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建已完成 %2%。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建失败。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建已自动暂停。</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的磁盘重建已自动恢复。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级已开始。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级已重新开始。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级已暂停。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级已恢复。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级已中止。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级已完成。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级已完成 %2%。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级失败。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级已自动暂停。</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>阵列 %1 的 RAID 升级已自动恢复。</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>一致性检查在 %1 上发现严重错误 (不一致的 LBA %2 %3)。</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translation>%1 已修改为 %2。</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 已锁定。</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 已解锁。</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 已脱机。</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 已联机。</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 缺失。</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 超时。</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 读/写错误。</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 已开始 SMART。</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>正在修复磁盘 %1 错误。</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 已连接。</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 未连接。</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 已被指定为备用磁盘。</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 已不再作为备用磁盘。</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的 SMART 超过阈值。</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的 SMART 轮询失败。</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的坏块表已满 80%。</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的坏块表已满。</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>已重新分配磁盘 %1 上的坏块。</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的缓存模式已更改。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查已开始。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查已重新开始。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查已暂停。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查已恢复。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查已中止。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查已完成。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查已完成 %2%。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查失败。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查已自动暂停。</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 的磁盘检查已自动恢复。</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 上的命令 [0x%2] 失败。Sense key=0x%3，ASC=0x%4，ASCQ=0x%5。</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>在磁盘 %1 的 LBA 0x%2%08x 处检测到坏扇区，数量=%3。</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>已修复磁盘 %1 的 LBA 0x%2%08x 处的坏扇区，数量=%3。</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 已更改为空闲磁盘。</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>由于启用 AES 的端口上接有普通磁盘，磁盘 %1 已脱机。</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>由于禁用 AES 的端口上接有加密磁盘，磁盘 %1 已脱机。</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>由于磁盘与端口的加密方式不匹配，磁盘 %1 已脱机。</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>备用磁盘 %1 已被阵列 %2 使用。</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>读取磁盘 %1 时在 LBA 0x%2%08x 处检测到坏扇区，数量=%3。</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>写入磁盘 %1 时在 LBA 0x%2%08x 处检测到坏扇区，数量=%3。</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 已锁定。</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>磁盘 %1 已解锁。</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>下载的闪存映像已损坏。</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>闪存擦除错误。</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>闪存擦除超时。</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>闪存错误。</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>正在刷写映像：%1。</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>新固件映像刷写完成。</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>闪存编程错误。</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>闪存编程超时。</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>未知的闪存芯片类型。</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>未知的闪存命令集。</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>闪存校验失败。</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>闪存速率已更改为 %1 秒。</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>常规闪存写入操作失败。</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>常规闪存读取操作失败。</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>映像更新成功。</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>映像备份成功。</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>映像更新失败。</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>映像备份失败。</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>无效的映像版本。</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>无效的双映像版本。</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>映像头已损坏 (签名无效)。</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>无效的闪存映像数据。</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>无效的映像数据和映像头。</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>配置已清除。</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>后台任务速率已更改为 %1%。</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>致命固件错误：%1。</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>已恢复出厂默认设置。</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>收到主机的休眠命令。</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>多位 ECC 错误：ECAR=%x ELOG=%x，(%1)。</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>单位 ECC 错误：ECAR=%x ELOG=%x，(%1)。</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>收到主机的关机命令。</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>时间已设置为 %1 (开机后 %2 秒)。</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>用户已进入固件调试器。</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>%1 格式化完成。</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>%1 格式化已开始。</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>%1 上的重新分配写入操作进度为 %2%。</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>意外的 Sense: %1，CDB%2，Sense: %3。</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>缺失磁盘已替换为 %1 (阵列 %2，行 %3)。</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>%1 不是兼容的设备。</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>启动时阵列 %1 的配置中缺少磁盘。</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>由于磁盘缺失，阵列 %1 将在启动时脱机。</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>启动时阵列 %1 缺失。</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>启动时缺少先前的配置。</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>磁盘 %1 容量过小，无法用于自动重建。</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>同步速率已更改为 %1%。</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>初始化速率已更改为 %1%。</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>重建速率已更改为 %1%。</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>升级速率已更改为 %1%。</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>磁盘检查速率已更改为 %1%。</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>适配器警报已设置为静音。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>请求创建 RAID %1 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>创建 RAID %1 的请求已确认 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>创建 RAID %1 的请求已取消 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>创建 RAID %1 的请求已超时 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>创建 RAID %1 的请求已完成 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>请求删除 RAID %1 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>删除 RAID %1 的请求已确认 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>删除 RAID %1 的请求已取消 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>删除 RAID %1 的请求已超时 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>删除 RAID %1 的请求已完成 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>请求修改配置 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已确认 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已取消 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已超时 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已完成 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>请求修改配置。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已确认。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已取消。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已超时。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已完成。</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>请求修改配置 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已确认 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已取消 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已超时 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已完成 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>请求修改配置。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已确认。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已取消。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已超时。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已完成。</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>请求修改配置 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已确认 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已取消 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已超时 (电源按钮)。</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>修改配置的请求已完成 (电源按钮)。</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 温度检查通过。</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 温度过高。</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 温度达到临界值。需要立即处理。</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 风扇 %2 检查通过。</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 发现风扇 %2 故障。</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 发现风扇 %2 缺失。</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 电源 %2 警报。</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 电源 %2 已就绪。</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 已选择静音。</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 已选择识别。</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 识别已打开。</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 识别已关闭。</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 机箱已打开。</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 机箱已关闭。</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 处于低电量状态。</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 处于空闲状态。</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 已连接。</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 已断开连接。</translation>
    </message>
</context>
<context>
    <name>ModifyArrayWizardBivane</name>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequest</name>
    <message>
        <source>Push to confirm</source>
        <translation>按下以确认</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translation>正在修改阵列</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequestPage</name>
    <message>
        <source>Use the end of a small pointed object to push the RAID confirmation button.</source>
        <translation>请用尖头小物件的末端按下 RAID 确认按钮。</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translation>按下电源按钮以确认对阵列的修改。</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translation>请求已因超时而取消。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translation>需要权限</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Tarnwell requires permission to manage compatible Kelvor storage devices. Please go to Privacy &amp; Security Preferences to allow Tarnwell access removable volumes.</source>
        <translation>Tarnwell 需要权限来管理兼容的 Kelvor 存储设备。请前往“隐私与安全性”偏好设置，允许 Tarnwell 访问可移除卷。</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translation>检测到新设备</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <extracomment>Placeholder is adapter name, for example: Kelvor Pentvane.</extracomment>
        <translation>是否要前往 %1？</translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translation>无保护</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translation>有磁盘缺失或出现错误。数据尚未丢失，但 RAID 保护已不再可用。请尽快更换缺失的磁盘，以免可能的数据丢失。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translation>无保护</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translation>RAID 0 不保护阵列上的数据。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translation>将多个滑块移到“高”可能会影响性能。</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translation>发送使用情况信息</translation>
    </message>
    <message>
        <source>Help Kelvor improve your user experience.</source>
        <translation>帮助 Kelvor 改善您的用户体验。</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translation>连接到互联网时会报告匿名使用数据。</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Tarnwell is built with Qt framework under LGPL v.3 license.</source>
        <translation>Tarnwell 基于 LGPL v.3 许可的 Qt 框架构建。</translation>
    </message>
    <message>
        <source>License details</source>
        <translation>许可证详细信息</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n 个磁盘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translation>
            <numerusform>%n 个备用磁盘</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translation>备用</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>磁盘 %1 (备用)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>磁盘检查</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translation>正在运行 SMART</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(未初始化)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Array details</source>
        <translation>阵列详细信息</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translation>RAID 已损坏。</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translation>无保护。</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>详细信息。</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translation>后台初始化</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translation>由于以下原因之一而不可用：阵列已初始化，或正在进行其他磁盘活动。</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translation>擦除阵列并修复可能导致数据损坏的扇区错误。根据阵列容量，初始化可能需要数小时或数天。初始化期间可以安全地写入新数据。</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>一致性检查</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translation>由于以下一个或多个原因而不可用：必须先运行后台初始化；正在进行其他磁盘活动；RAID 已降级、已损坏或仅部分优化。</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translation>扫描阵列以检查数据完整性。运行此测试可检查阵列的健康状况，但不修复错误。</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translation>一致性检查和修复</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translation>扫描阵列以检查数据完整性并修复所有错误。由于会对阵列进行更改，存在丢失数据的风险。</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Important Note:</source>
        <translation>重要提示：</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>Tarnwell 已移除计划维护检查和修复的选项。不过，您仍可以根据需要手动启动维护检查。</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translation>磁盘 %1 (全局备用)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>磁盘 %1 (备用)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translation>全局备用磁盘</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translation>检查磁盘</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>运行磁盘检查</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>添加备用磁盘</translation>
    </message>
    <message>
        <source>please choose</source>
        <translation>请选择</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translation>添加到阵列</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translation>移除全局备用磁盘</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>移除备用磁盘</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>PageNotifications</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translation>下载事件日志</translation>
    </message>
    <message>
        <source>%1 (*.log)</source>
        <translation>%1 (*.log)</translation>
    </message>
    <message>
        <source>Kelvor log files</source>
        <translation>Kelvor 日志文件</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>下载日志</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>PageOverview</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(未初始化)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>添加备用磁盘</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>磁盘缓存</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translation>阵列缓存</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translation>重建阵列</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>RAID ARRAYS</source>
        <translation>RAID 阵列</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translation>分布</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>创建阵列</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <extracomment>Placeholder is PC or Mac keyword</extracomment>
        <translation>您可以创建多个阵列，但 USB 连接只能访问包含磁盘 1 的阵列。Thunderbolt 连接可让您的 %1 访问多个阵列。</translation>
    </message>
    <message>
        <source>Mac</source>
        <extracomment>Machintosh platform</extracomment>
        <translation>Mac</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>Personal computer abbreviation</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>For details on disk capacity, see</source>
        <translation>有关磁盘容量的详细信息，请参阅</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translation>适配器</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <extracomment>First placeholder is adapter name, second - Pellum download link</extracomment>
        <translation>您的 %1 已锁定，无法访问。请使用 %2 解锁设备。</translation>
    </message>
    <message>
        <source>Pellum</source>
        <translation>Pellum</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translation>您的设备已锁定。</translation>
    </message>
    <message>
        <source>Unlock with Pellum.</source>
        <translation>使用 Pellum 解锁。</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translation>创建一个阵列以开始使用</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>创建阵列</translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>RAID Firmware</source>
        <translation>RAID 固件</translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translation>系统固件</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Tarnwell.</source>
        <extracomment>%1 is the kind of firmware, %2 the device&apos;s model</extracomment>
        <translation>您的 %2 上的 %1 版本与此版本的 Tarnwell 不兼容。</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>适配器</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translation>固件不兼容</translation>
    </message>
    <message>
        <source>To use Tarnwell, please</source>
        <extracomment>The link &quot;update the firmware&quot; follows the word &quot;please&quot;</extracomment>
        <translation>要使用 Tarnwell，请</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <extracomment>Leads to the Update page</extracomment>
        <translation>更新固件</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>您的 &lt;b&gt;%1&lt;/b&gt; 处于空闲模式。要访问存储，请短按电源按钮。</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>您的 &lt;b&gt;%1&lt;/b&gt; 处于空闲模式。&lt;b&gt;%1&lt;/b&gt; 空闲时，您可以菊花链连接 Thunderbolt 3 设备。要访问存储，请短按电源按钮。</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translation>低功耗模式。</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>详细信息。</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Kelvor storage device to get started.</source>
        <translation>连接您的 Kelvor 存储设备以开始使用。</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>%1 characters max</source>
        <translation>最多 %1 个字符</translation>
    </message>
    <message>
        <source>Letters and numbers</source>
        <translation>字母和数字</translation>
    </message>
    <message>
        <source>Limited symbols: %1</source>
        <translation>允许的符号：%1</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>设备详细信息</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translation>移动滑块以分配 CPU 级别。CPU 级别越高，性能可能越低。</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>重建</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>磁盘检查</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translation>轮询 SMART 状态</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translation>自动重建</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translation>蜂鸣警报</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translation>警报静音</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translation>保存设备设置</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translation>注册您的设备</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>手动更新</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>使用系统代理设置</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translation>下载安装程序</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translation>系统固件</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translation>RAID 固件</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translation>下载并更新</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translation>下一页</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n 个任务就绪</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n 个任务正在运行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n 个任务已暂停</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n 个任务已中止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n 个任务失败</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>显示更多</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tarnwell is already open. Do you want to close the current session and then open Tarnwell again?</source>
        <translation>Tarnwell 已经打开。是否要关闭当前会话，然后重新打开 Tarnwell？</translation>
    </message>
    <message>
        <source>Unable to close Tarnwell. Check the current session to see if there is a problem.</source>
        <translation>无法关闭 Tarnwell。请检查当前会话是否存在问题。</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translation>未定义的事件</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translation>事件参数错误</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪存</translation>
    </message>
    <message>
        <source>Minimum 2 hard drives.</source>
        <translation>至少需要 2 个磁盘。</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translation>需要 2 个磁盘。</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translation>至少需要 3 个磁盘。</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translation>至少需要 4 个磁盘。</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translation>至少需要 6 个磁盘。</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translation>至少需要 8 个磁盘。</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation>未定义</translation>
    </message>
</context>
<context>
    <name>QuickCustomPhase</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translation>RAID 设置</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Tarnwell automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translation>Tarnwell 会根据可用磁盘数自动创建阵列：
2 个磁盘 = RAID 1
3 个或更多磁盘 = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translation>选择 RAID 级别和阵列设置。</translation>
    </message>
</context>
<context>
    <name>QuilletDriverInstallationWizard</name>
    <message>
        <source>Install Driver</source>
        <translation>安装驱动程序</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID 已损坏</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translation>由于磁盘缺失或磁盘错误，RAID 阵列已发生故障。</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Tarnwell for the array&apos;s status.</source>
        <translation>很遗憾，RAID 阵列发生故障时所有数据都会丢失。要确认 RAID 是否已损坏，请尝试关闭设备电源并重新插拔所有磁盘。然后打开设备电源，在 Tarnwell 中查看阵列的状态。</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>关闭电源</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>RAIDChoice</name>
    <message>
        <source>Mirror, parity</source>
        <translation>镜像，奇偶校验</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>奇偶校验</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>奇偶校验</translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translation>磁盘 %1</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSparePage</name>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translation>确定要将磁盘 %1 从备用磁盘中移除吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translation>将磁盘 %1 从备用磁盘中移除</translation>
    </message>
</context>
<context>
    <name>RenameArrayPage</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation>重命名 %1</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
</context>
<context>
    <name>RestartPage</name>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Restart Your Computer</source>
        <translation>重新启动计算机</translation>
    </message>
    <message>
        <source>Restart your computer to complete the driver update.</source>
        <translation>重新启动计算机以完成驱动程序更新。</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translation>启用 SMART 轮询可能会降低性能。是否要启用 SMART？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translation>编辑计划</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>新建计划</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translation>欢迎使用 %1</translation>
    </message>
    <message>
        <source>Sign into Tarnwell to review and manage settings.</source>
        <translation>登录 Tarnwell 以查看和管理设置。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>GLOBAL SPARES</source>
        <translation>全局备用磁盘</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translation>全局备用磁盘</translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>磁盘 %1 (备用)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>磁盘 %1</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translation>可用磁盘</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoComponent</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translation>当前速度</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translation>支持的功能</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoPage</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translation>磁盘 %1 详细信息</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Kelvor adapter</source>
        <translation>Kelvor 适配器</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>睡眠模式</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Button text, activate sleep mode on Kelvor Adappter</extracomment>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <extracomment>Placeholder is adapter name.</extracomment>
        <translation>确定要让 %1 进入睡眠模式吗？</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translation>所有正在进行的数据传输都将丢失。不过，初始化和同步任务将在设备通电后继续。</translation>
    </message>
</context>
<context>
    <name>SmartStatusInfo</name>
    <message>
        <source>OK</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translation>SMART 状态 - 驱动器 [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translation>SMART 是自我监测、分析和报告技术 (Self-Monitoring, Analysis, and Reporting Technology) 的缩写。SMART 状态仅供诊断磁盘时参考。</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
    <message>
        <source>WORST</source>
        <translation>最差值</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translation>原始值 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translation>原始值 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Hardware: Serious</source>
        <translation>硬件：严重</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translation>硬件：警告</translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translation>硬件：正常</translation>
    </message>
</context>
<context>
    <name>StorageView</name>
    <message>
        <source>Spare</source>
        <translation>备用</translation>
    </message>
</context>
<context>
    <name>SummaryPhase</name>
    <message>
        <source>macOS HFS+</source>
        <translation>macOS HFS+</translation>
    </message>
    <message>
        <source>NTFS</source>
        <translation>NTFS</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <extracomment>placeholder is the type of file system</extracomment>
        <translation>自动 (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translation>需要手动格式化</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>阵列名称</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>RAID 级别</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>磁盘数</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>可用容量</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translation>备用磁盘</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translation>1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>磁盘缓存</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>条带大小</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translation>您必须使用操作系统的格式化工具来格式化磁盘。</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translation>显示更少</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>TelemetryNotification</name>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translation>启用匿名数据收集，即可帮助我们打造更好的应用程序。我们不会收集个人数据，也绝不会跟踪您的位置。</translation>
    </message>
    <message>
        <source>Help us improve %1</source>
        <translation>帮助我们改进 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translation>发送匿名使用数据</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translation>无法执行一致性检查。</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translation>如适用，请先执行后台初始化，再尝试一致性检查。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translation>一次只能执行一个磁盘检查。请等待第一个磁盘检查完成。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translation>无法升级 RAID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translation>升级 RAID 时出现问题。请检查阵列是否有错误，然后重试。</translation>
    </message>
</context>
<context>
    <name>UnableToRenameArrayToExistsName</name>
    <message>
        <source>The array name already exists.</source>
        <translation>该阵列名称已存在。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>名称重复</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translation>名称重复</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>该阵列名称已存在。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <extracomment>%1 is what can be updated, for example Tarnwell</extracomment>
        <translation>%1 有可用更新。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressPage</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translation>固件更新正在进行中。请等待更新完成后再退出应用程序。</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translation>正在更新</translation>
    </message>
</context>
<context>
    <name>UpdateInfoItem</name>
    <message>
        <source>(v %1)</source>
        <translation>(v %1)</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translation>无法连接到更新服务器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualPage</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translation>选择 RAID 固件</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>二进制文件 (*.bin)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>已选择 &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>固件文件无效。</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translation>选择固件文件。</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>更新 RAID 固件</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwarePage</name>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translation>下载 RAID 固件时出错。请重试。</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>RAID 固件文件已成功下载。&lt;br&gt;选择“更新”以继续。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>已选择 &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>固件文件无效。</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>更新 RAID 固件</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwarePage</name>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translation>下载系统固件时出错。请重试。</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>系统固件文件已成功下载。&lt;br&gt;选择“更新”以继续。</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translation>更新系统固件</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellPage</name>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translation>下载安装程序时出错。请重试。</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translation>安装程序文件已准备就绪。选择“更新”以继续。</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellWizard</name>
    <message>
        <source>Update Tarnwell</source>
        <translation>更新 Tarnwell</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwarePage</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Updating (%1%).</source>
        <translation>正在更新 (%1%)。</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translation>更新固件时出错。</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Kelvor volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.</source>
        <extracomment>%1 is the file browser&apos;s name, %2 the cable type</extracomment>
        <translation>要完成更新，请在 %1 中推出 Kelvor 卷，然后拔下设备背面的 %2 线缆。等待 10 秒钟让设备断电，然后重新连接线缆。</translation>
    </message>
    <message>
        <source>The firmware update is applied when the device powers on.</source>
        <translation>固件更新将在设备通电时应用。</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Update firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translation>固件已成功安装</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>A driver must be installed to use Tarnwell. Please safely disconnect all devices before continuing with this installer.</source>
        <translation>必须安装驱动程序才能使用 Tarnwell。请先安全断开所有设备，再继续此安装程序。</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Kelvor adapter</source>
        <extracomment>Default string value</extracomment>
        <translation>Kelvor 适配器</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <extracomment>Device name</extracomment>
        <translation>无法为 %1 应用设置。</translation>
    </message>
</context>
</TS>
