<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Device details</source>
        <translation>Podrobnosti o zařízení</translation>
    </message>
</context>
<context>
    <name>AdapterInfoPage</name>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Verze zavaděče</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translation>Verze ovladače</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translation>Verze dodavatele</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID dodavatele</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translation>ID subdodavatele</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID zařízení</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translation>ID podzařízení</translation>
    </message>
    <message>
        <source>Port count</source>
        <translation>Počet portů</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translation>Podporované úrovně RAID</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translation>Podporované velikosti prokládání</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translation>Max. disků na zařízení</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayPage</name>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translation>Opravdu chcete odebrat disk %1 z globálních záložních disků a přidat ho do pole?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translation>Přidání globálního záložního disku do pole</translation>
    </message>
</context>
<context>
    <name>AddJobPhase</name>
    <message>
        <source>Mon</source>
        <comment>Abbreviation for the days</comment>
        <translation>Po</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Abbreviation for the days</comment>
        <translation>Út</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Abbreviation for the days</comment>
        <translation>St</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Abbreviation for the days</comment>
        <translation>Čt</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Abbreviation for the days</comment>
        <translation>Pá</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Abbreviation for the days</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Abbreviation for the days</comment>
        <translation>Ne</translation>
    </message>
    <message>
        <source>The device did not accept the schedule.</source>
        <translation>Zařízení plán nepřijalo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Opakovat: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Datum zahájení</translation>
    </message>
    <message>
        <source>at</source>
        <translation>v</translation>
    </message>
</context>
<context>
    <name>AddSparePhase</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translation>Přidání záložního disku</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translation>Klepnutím na disk ho přidáte jako záložní disk.</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translation>Zvukový alarm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translation>Chcete ztlumit alarm?</translation>
    </message>
</context>
<context>
    <name>AppPermissionPage</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Přejít</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>Vyžadováno oprávnění aplikace</translation>
    </message>
    <message>
        <source>Click Go to open System Preferences &gt; Security and Privacy and choose Allow for the Quillet driver.</source>
        <translation>Klepnutím na Přejít otevřete Předvolby systému &gt; Zabezpečení a soukromí a pro ovladač Quillet zvolte Povolit.</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>Vyžadovány přihlašovací údaje správce.</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch the Tarnwell manually after the computer has restarted</source>
        <translation>Pokud je nutný restart, spusťte po restartu počítače Tarnwell znovu ručně</translation>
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
        <translation>Úroveň RAID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translation>Blok disku</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Velikost prokládání</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translation>Stav mezipaměti pole</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translation>Stav mezipaměti disků</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ArrayIsNotOptimizedWarning</name>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translation>Pole není optimalizováno pro výkon. Vyberte všechny disky do jednoho pole nebo vytvořte pole pouze z disků s lichými čísly nebo pouze z disků se sudými čísly.</translation>
    </message>
</context>
<context>
    <name>ArrayNameAlreadyExistsWarning</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Duplicitní název</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>Pole s tímto názvem již existuje.</translation>
    </message>
</context>
<context>
    <name>AssigningDiskPhase</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translation>Přiřazení disků</translation>
    </message>
    <message>
        <source>4 TB</source>
        <extracomment>4 Terabytes abbreviation</extracomment>
        <translation>4 TB</translation>
    </message>
    <message>
        <source>For optimal performance, Kelvor recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translation>Pro optimální výkon Kelvor doporučuje vytvořit jedno pole z 12 disků nebo z 11 disků a jednoho záložního disku. Pokud vytváříte více polí, nepřidávejte sousední disky do stejného pole.</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translation>Například nepoužívejte disky 1 a 2 ve stejném poli. U menších polí dosáhnete lepších výsledků, když disky se sudými čísly spojíte do jednoho pole a disky s lichými čísly do druhého.</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translation>Příklady polí:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translation>Zobrazit všechna oznámení</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translation>Nastavení z vybraného souboru nelze použít.</translation>
    </message>
</context>
<context>
    <name>ChooseNamePhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Volume name</source>
        <translation>Název svazku</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>Pojmenujte svazky, které se zobrazí v aplikaci %1.</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>Pojmenujte svazek, který se zobrazí v aplikaci %1.</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translation>Název svazku 1</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translation>Název svazku 2</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translation>Výběr úrovně RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translation>1. Klepnutím na disk ho zahrnete do pole nebo z něj vyřadíte.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Vyberte RAID</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhaseBivane</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Aktuální konfigurace:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translation>Změna RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translation>Odstranění oznámení</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translation>Odstranit všechna oznámení?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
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
        <translation>Konfigurační soubory Kelvor (*.cfg)</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Load a file</source>
        <translation>Načíst soubor</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translation>Uložit soubor</translation>
    </message>
</context>
<context>
    <name>ConfigureRAIDPhase</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translation>Konfigurace RAID</translation>
    </message>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>Bez opravy možných chyb sektorů. Pole je dostupné okamžitě, ale nedoporučuje se kvůli možnému poškození dat.</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>Minimální oprava možných chyb sektorů. Pole je dostupné okamžitě, ale nedoporučuje se kvůli možnému poškození dat.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translation>Opravuje chyby sektorů, které mohou vést k poškození dat. Rychlejší než na pozadí, ale během inicializace není pole dostupné.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translation>Opravuje chyby sektorů, které mohou vést k poškození dat. Inicializace na pozadí může podle kapacity pole trvat hodiny nebo dny.</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translation>Inicializujte pole pro optimální práci s daty.</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Název pole</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Automatické formátování</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translation>Při vytváření pole RAID automaticky naformátovat disky. Formátování je optimalizováno pro operační systém s jedním svazkem.</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translation>Záložní disk</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Mezipaměť disků</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translation>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translation>Optimalizovat výkon (výchozí)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translation>Zapnutí mezipaměti zvyšuje výkon. Ochrana je však nižší, protože výpadek napájení nebo chyba systému vymaže všechna data v mezipaměti.</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translation>Optimalizovat ochranu</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translation>Chcete-li zabránit ztrátě dat při chybě systému nebo výpadku napájení, vypněte mezipaměť disků. Výkon se může snížit.</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Velikost prokládání</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translation>Velké prokládání pro velké soubory (např. video)
Malé prokládání pro menší soubory (např. databáze)</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicializace</translation>
    </message>
</context>
<context>
    <name>ConfirmationPhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translation>Opravdu chcete pole změnit? Všechny soubory budou odstraněny.</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>RAID setup</source>
        <translation>Nastavení RAID</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
</context>
<context>
    <name>DEXTPermissionPage</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Přejít</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>Vyžadováno oprávnění aplikace</translation>
    </message>
    <message>
        <source>Go to %1. 
Click on the information icon %2.
Find the %3 and enable it.</source>
        <translation>Přejděte do %1. 
Klepněte na ikonu informací %2.
Najděte %3 a zapněte ho.</translation>
    </message>
    <message>
        <source>Please go to Privacy and Security settings to allow Tarnwell to install the driver. The installer cannot continue without permission.</source>
        <translation>V nastavení Soukromí a zabezpečení povolte aplikaci Tarnwell instalaci ovladače. Bez oprávnění nemůže instalační program pokračovat.</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>Vyžadovány přihlašovací údaje správce.</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch Tarnwell manually after the computer has restarted</source>
        <translation>Pokud je nutný restart, spusťte po restartu počítače Tarnwell znovu ručně</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Please read Kelvor&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translation>Přečtěte si zásady společnosti Kelvor týkající se používání aplikace a ochrany soukromí. Chcete-li pokračovat, musíte zásady přijmout.</translation>
    </message>
    <message>
        <source>Kelvor&apos;s application and data policies</source>
        <translation>Zásady společnosti Kelvor pro aplikaci a data</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Podmínky použití</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Licenční smlouva s koncovým uživatelem</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Prohlášení o ochraně osobních údajů</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translation>Přijímám</translation>
    </message>
</context>
<context>
    <name>DeleteArray</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Odstranit %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Opravdu chcete odstranit %1?</translation>
    </message>
</context>
<context>
    <name>DisableSchedulingNotification</name>
    <message>
        <source>Scheduling Option Removed</source>
        <translation>Možnost plánování odebrána</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>Možnost plánovat údržbové kontroly a opravy byla z Tarnwell odebrána. Údržbové kontroly však můžete podle potřeby i nadále spouštět ručně.</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Utility</source>
        <comment>MacOS Disk Utility application</comment>
        <translation>Disková utilita</translation>
    </message>
</context>
<context>
    <name>DownloadWizardPage</name>
    <message>
        <source>Downloading</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
</context>
<context>
    <name>EmailSettingsWizard</name>
    <message>
        <source>Email Settings</source>
        <translation>Nastavení e-mailu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Email server</source>
        <translation>E-mailový server</translation>
    </message>
    <message>
        <source>Kelvor</source>
        <translation>Kelvor</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom E-Mail server type</comment>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Obsah:</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informační</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Server SMTP</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
</context>
<context>
    <name>EventsLogNotSavedWarning</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Unable to save the events log to the selected file.</source>
        <translation>Protokol událostí nelze uložit do vybraného souboru.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Kelvor storage</source>
        <translation>Formátování úložiště Kelvor</translation>
    </message>
    <message>
        <source>Please do not disconnect your Kelvor storage device during the format and do not connect another storage device.</source>
        <translation>Během formátování úložné zařízení Kelvor neodpojujte a nepřipojujte jiné úložné zařízení.</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translation>Žádné zařízení</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translation>Vyhledat nová zařízení</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translation>Ztlumení zap./vyp.</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifikovat</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uspat</translation>
    </message>
</context>
<context>
    <name>Helpers</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translation>Kontrolu disku můžete spustit po dokončení aktuální operace.</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translation>Probíhá obnova</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translation>Probíhá kontrola a oprava konzistence</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translation>Probíhá kontrola konzistence</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translation>Probíhá inicializace</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translation>Probíhá zvýšení úrovně RAID</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translation>Probíhá kontrola disku</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translation>Nikdy</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translation>Kontrola disku (%1 %)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translation>Kontrola disku %1</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Background initialization</source>
        <translation>Inicializace na pozadí</translation>
    </message>
    <message>
        <source>Initialize %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation>Inicializace %1</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translation>Inicializace pole pomáhá předcházet chybám při práci s daty. Kontroly konzistence, které hledají a opravují chyby dat, jsou navíc dostupné pouze pro inicializovaná pole.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translation>&lt;b&gt;Poznámka:&lt;/b&gt; Před zahájením pole zálohujte, protože existující data se během inicializace odstraní. Nová data však můžete během inicializace bezpečně zapisovat a číst.</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicializovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>InstallationFailedPage</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable to install driver</source>
        <translation>Ovladač nelze nainstalovat</translation>
    </message>
    <message>
        <source>Quit Tarnwell and launch it again. Make certain to disconnect all storage devices from the computer before relaunching Tarnwell.</source>
        <translation>Ukončete Tarnwell a spusťte ho znovu. Před opětovným spuštěním Tarnwell nezapomeňte od počítače odpojit všechna úložná zařízení.</translation>
    </message>
    <message>
        <source>If you continue to receive this message, try uninstalling Tarnwell and download the most recent version from our support site.</source>
        <translation>Pokud se tato zpráva zobrazuje i nadále, zkuste Tarnwell odinstalovat a stáhnout nejnovější verzi z našeho webu podpory.</translation>
    </message>
</context>
<context>
    <name>InstallationFinishedPage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installation successful</source>
        <translation>Instalace proběhla úspěšně</translation>
    </message>
    <message>
        <source>Driver is successfully installed. If the device is not detected, please re-connect it to the host.</source>
        <translation>Ovladač byl úspěšně nainstalován. Pokud zařízení není rozpoznáno, připojte ho k počítači znovu.</translation>
    </message>
</context>
<context>
    <name>InstallationInProgressPage</name>
    <message>
        <source>Installation in progress</source>
        <translation>Probíhá instalace</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Čekejte prosím</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translation>Podrobnosti o licenci</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translation>Právní upozornění k softwaru</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LoginWizard</name>
    <message>
        <source>Log into %1</source>
        <translation>Přihlášení k %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translation>Zadejte uživatelské jméno a heslo správce počítače.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translation>Správce počítače</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translation>E-mailová oznámení</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Znovu nezobrazovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Tarnwell users did not enable email notifications.</source>
        <translation>Funkce e-mailových oznámení byla odebrána. Omlouváme se za nepříjemnosti, ale podle našich záznamů uživatelé Tarnwell e-mailová oznámení nezapínali.</translation>
    </message>
</context>
<context>
    <name>ManageArrayWizard</name>
    <message>
        <source>Manage array</source>
        <translation>Správa pole</translation>
    </message>
</context>
<context>
    <name>ManageMenuPhase</name>
    <message>
        <source>Manage array</source>
        <translation>Správa pole</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translation>ZVÝŠIT ÚROVEŇ RAID</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translation>Lepší ochrana dat.</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translation>PŘIDAT ZÁLOŽNÍ DISK</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translation>Záložní disk automaticky nahradí vadný disk.</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translation>ODSTRANIT POLE</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translation>Upozornění: Odstraněním pole odstraníte všechna jeho data. Tuto akci nelze vrátit zpět.</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDPage</name>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translation>STAV:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translation>Probíhá kontrola disku...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>Spustit kontrolu disku</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translation>VELIKOST:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Odebrat ze záložních</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. </source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation>Operaci %1 nelze spustit, protože probíhá kontrola disku. </translation>
    </message>
    <message>
        <source>You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation>Operaci %1 můžete naplánovat na jiný den nebo se sem vrátit po dokončení kontroly disku.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Naplánovat</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translation>Zvýšení úrovně RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translation>1. Klepnutím na disk ho zahrnete do pole nebo z něj vyřadíte.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Vyberte RAID</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDSummaryPhase</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Název pole</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>Úroveň RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Počet disků</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Dostupná kapacita</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Redundance</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Mezipaměť disků</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Velikost prokládání</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicializace</translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translation>právě teď</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translation>před několika sekundami</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation>před několika minutami</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translation>před několika hodinami</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translation>před několika dny</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translation>Nenalezeny žádné funkce</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID porušen</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translation>OK (neinicializováno)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degradován</translation>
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
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quillet Bridge API: Virtual disk cache enum description</comment>
        <translation>Ochrana</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quillet Bridge API: Init type cache enum description</comment>
        <translation>Rychlá</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>V popředí</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Na pozadí</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>Pouze kontrola</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>Kontrola a oprava</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Obnova</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Kontrola a oprava konzistence</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Kontrola konzistence</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Rychlá inicializace</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inicializace na pozadí</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Zvyšování úrovně RAID</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inicializace v popředí</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Kontrola disku</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>Kontrola disku</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Běží</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Přerušeno</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Automaticky pozastaveno</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Připraveno, neinicializováno</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Degradováno</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Částečně optimalizováno</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Cizí</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Cizí, lze importovat</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Cizí, nelze importovat</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Konflikt modulu</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Připraveno a inicializováno</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Volný</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Přiřazený</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Záložní</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Offline (volný)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Offline (přiřazený)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Probíhá SMART</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Kontrola disku</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Kontrola disku (přiřazený)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Kontrola disku (záložní)</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quillet Bridge API: File type enum description</comment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Paměť flash</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Různé</translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Drobné</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Závažné</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Kritické</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Fatální</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Jednou</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Blokové zařízení s přímým přístupem</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Zařízení se sekvenčním přístupem</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Jednorázový zápis</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Optická paměť</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Měnič médií</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Řadič diskového pole</translation>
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
        <translation>Mezipaměť pole</translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>48 bitů</translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>SMART</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Vybrán režim nízké spotřeby.</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Zvukový alarm ztlumen.</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Identifikace zařízení.</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Zvukový alarm zapnut.</translation>
    </message>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>Připojení Thunderbolt</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>Připojení USB</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Nezahájeno</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Nepodporovaný plán</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Spuštěno</translation>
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
        <translation>Bez zaokrouhlení na GB</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Zaokrouhlení na 1 GB</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Zaokrouhlení na 10 GB</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Žádná chyba.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Selhalo.</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Prostředek není dostupný.</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Data mimo rozsah.</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatný požadavek.</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatný parametr požadavku.</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatné ID pole.</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatné ID disku.</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatné ID expandéru.</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatné ID multiplexoru portů.</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatné ID blokového disku.</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatné ID zařízení.</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatný režim RAID.</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nepodporováno.</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Příkaz nelze předat, protože cíl je zaneprázdněn.</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Disk je součástí pole a je funkční.</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Cílová velikost nemůže být menší než zdrojová.</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Disk není záložní.</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Disk je záložní.</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Požadovaný disk neexistuje.</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Disk již byl přiřazen.</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Počet disků nesplňuje požadavky pro zadanou úroveň RAID.</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Pole není připraveno přijímat požadavky.</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Pole neexistuje.</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Pole je připraveno.</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>V poli právě probíhá operace na pozadí.</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>V poli dosud neproběhla operace na pozadí.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Probíhá operace na pozadí.</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Vnitřní chyba. ID pole není dostupné.</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Pole nelze vytvořit s diskem ATAPI.</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatný počet paritních disků RAID 6.</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatná velikost bloku.</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Zvýšení úrovně RAID není nutné.</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neshoda velikosti bloku prokládání.</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Zvýšení úrovně RAID není podporováno.</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Pole není plně inicializováno.</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatný název pole.</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Disky nejsou stejného typu.</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Disky nemají stejnou velikost bloku.</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Probíhá zvýšení úrovně RAID jiného pole. Zvýšení úrovně lze provádět vždy jen u jednoho pole.</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>V poli probíhá operace na pozadí.</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nelze provádět více kontrol disků současně.</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID zařízení a produktu se neshodují.</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatný počet disků.</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatná operace na pozadí.</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Vybrané disky patří jinému zařízení.</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatný typ paměti flash.</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatná akce paměti flash.</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>V poli běží operační systém.</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Na disku běží operační systém.</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Zařízení je zaneprázdněno.</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Neplatná data deskriptoru paměti flash.</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nelze provádět více kontrol disků. Před spuštěním další kontroly disku počkejte na dokončení aktuální.</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Záložní disk se používá.</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>V zařízení %1 byl zapnut SMART.</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>V zařízení %1 byl vypnut SMART.</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>V zařízení %1 byl zapnut alarm.</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>V zařízení %1 byl vypnut alarm.</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>V zařízení %1 byla zapnuta automatická obnova.</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>V zařízení %1 byla vypnuta automatická obnova.</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>V zařízení %1 byla změněna rychlost kontroly disků.</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: ztracené události: %2 / %3 zahrnuje události: %4.</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Zařízení %1 je zamčeno a nelze k němu přistupovat.</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Zařízení %1 je odemčeno a připraveno k použití.</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 je offline.</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 je online.</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 bylo vytvořeno.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 bylo odstraněno.</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 je degradováno.</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Chybí redundantní disk pro %1.</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Režim mezipaměti pro %1 byl změněn.</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Synchronizace %1 proběhla úspěšně.</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 byla zahájena.</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 byla znovu spuštěna.</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 byla pozastavena.</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 pokračuje.</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 byla přerušena.</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 byla dokončena.</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 je dokončena z %2 %.</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 selhala.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 byla automaticky pozastavena.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence pole %1 automaticky pokračuje.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 byla zahájena.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 byla znovu spuštěna.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 byla pozastavena.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 pokračuje.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 byla přerušena.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 byla dokončena.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 je dokončena z %2 %.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 selhala.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 byla automaticky pozastavena.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Oprava konzistence pole %1 automaticky pokračuje.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 byla zahájena.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 byla znovu spuštěna.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 byla pozastavena.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 pokračuje.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 byla přerušena.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 byla dokončena.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 je dokončena z %2 %.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 selhala.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 byla automaticky pozastavena.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Rychlá inicializace pole %1 automaticky pokračuje.</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 byla zahájena.</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 byla znovu spuštěna.</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 byla pozastavena.</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 pokračuje.</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 byla přerušena.</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 byla dokončena.</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 je dokončena z %2 %.</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 selhala.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 byla automaticky pozastavena.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Úplná inicializace pole %1 automaticky pokračuje.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí byla zahájena.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí byla znovu spuštěna.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí byla pozastavena.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí pokračuje.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí byla přerušena.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí byla dokončena.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí je dokončena z %2 %.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí selhala.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí byla automaticky pozastavena.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicializace pole %1 v popředí automaticky pokračuje.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 byla zahájena.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 byla znovu spuštěna.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 byla pozastavena.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 pokračuje.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 byla přerušena.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 byla dokončena.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 je dokončena z %2 %.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 selhala.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 byla automaticky pozastavena.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Obnova disku v poli %1 automaticky pokračuje.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 bylo zahájeno.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 bylo znovu spuštěno.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 bylo pozastaveno.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 pokračuje.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 bylo přerušeno.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 bylo dokončeno.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 je dokončeno z %2 %.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 selhalo.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 bylo automaticky pozastaveno.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zvýšení úrovně RAID pole %1 automaticky pokračuje.</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Kontrola konzistence nalezla v %1 závažné chyby (nekonzistentní LBA %2 %3).</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translation>%1 změněno na %2.</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 je zamčeno.</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 je odemčeno.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 je offline.</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 je online.</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 chybí.</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Vypršel časový limit disku %1.</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Chyba čtení/zápisu disku %1.</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Na disku %1 byl spuštěn SMART.</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Oprava chyby disku %1.</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 je připojen.</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 není připojen.</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 byl přiřazen jako záložní disk.</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 byl odebrán ze záložních disků.</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Na disku %1 byla překročena prahová hodnota SMART.</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dotazování SMART na disku %1 selhalo.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Tabulka vadných bloků na disku %1 je zaplněna z 80 %.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Tabulka vadných bloků na disku %1 je plná.</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Vadný blok na disku %1 byl přemapován.</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Režim mezipaměti disku %1 byl změněn.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 byla zahájena.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 byla znovu spuštěna.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 byla pozastavena.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 pokračuje.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 byla přerušena.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 byla dokončena.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 je dokončena z %2 %.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 selhala.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 byla automaticky pozastavena.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Kontrola disku %1 automaticky pokračuje.</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Příkaz [0x%2] na disku %1 selhal. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Na disku %1 byl zjištěn vadný sektor na LBA 0x%2%08x, počet=%3.</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Na disku %1 byl opraven vadný sektor na LBA 0x%2%08x, počet=%3.</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 byl změněn na volný disk.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 je offline: běžný disk na portu se zapnutým AES.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 je offline: šifrovaný disk na portu s vypnutým AES.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 je offline: neshoda šifer disku a portu.</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Záložní disk %1 byl použit polem %2.</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Při čtení disku %1 byl zjištěn vadný sektor na LBA 0x%2%08x, počet=%3.</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Při zápisu na disk %1 byl zjištěn vadný sektor na LBA 0x%2%08x, počet=%3.</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 je zamčen.</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disk %1 je odemčen.</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Stažená bitová kopie pro paměť flash je poškozená.</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Chyba mazání paměti flash.</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Vypršel časový limit mazání paměti flash.</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Chyba paměti flash.</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Zápis bitové kopie do paměti flash: %1.</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Zápis nových bitových kopií firmwaru do paměti flash byl dokončen.</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Chyba programování paměti flash.</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Vypršel časový limit programování paměti flash.</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Neznámý typ čipu paměti flash.</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Neznámá sada příkazů paměti flash.</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Ověření paměti flash selhalo.</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Interval zápisu do paměti flash změněn na %1 s.</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Běžná operace zápisu do paměti flash selhala.</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Běžná operace čtení z paměti flash selhala.</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Aktualizace bitové kopie proběhla úspěšně.</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Záloha bitové kopie proběhla úspěšně.</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Aktualizace bitové kopie selhala.</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Záloha bitové kopie selhala.</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Neplatná generace bitové kopie.</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Neplatná generace duální bitové kopie.</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Poškozená hlavička bitové kopie (neplatný podpis).</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Neplatná data bitové kopie paměti flash.</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Neplatná data a hlavička bitové kopie.</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Konfigurace vymazána.</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Rychlost operací na pozadí změněna na %1 %.</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Fatální chyba firmwaru: %1.</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Obnoveno výchozí nastavení z výroby.</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Od hostitele přijat příkaz k hibernaci.</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Vícebitová chyba ECC: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Jednobitová chyba ECC: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Od hostitele přijat příkaz k vypnutí.</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Čas nastaven na %1 (%2 s od zapnutí).</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Uživatel spustil ladicí program firmwaru.</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Formátování %1 dokončeno.</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Formátování %1 zahájeno.</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Operace zápisu s přemapováním na %1: %2 %.</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Neočekávaný sense: %1, CDB%2, sense: %3.</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Chybějící disk nahrazen diskem %1 v poli %2, řádek %3.</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>%1 není kompatibilní zařízení.</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Při spuštění chybí disk v konfiguraci pole %1.</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Pole %1 bude při spuštění offline kvůli chybějícím diskům.</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Pole %1 při spuštění chybí.</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Při spuštění chybí předchozí konfigurace.</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Disk %1 je příliš malý pro automatickou obnovu.</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Rychlost synchronizace změněna na %1 %.</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Rychlost inicializace změněna na %1 %.</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Rychlost obnovy změněna na %1 %.</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Rychlost zvyšování úrovně RAID změněna na %1 %.</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Rychlost kontroly disků změněna na %1 %.</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Alarm adaptéru ztlumen.</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na vytvoření RAID %1 (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na vytvoření RAID %1 potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na vytvoření RAID %1 zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Vypršel časový limit požadavku na vytvoření RAID %1 (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na vytvoření RAID %1 dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na odstranění RAID %1 (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na odstranění RAID %1 potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na odstranění RAID %1 zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Vypršel časový limit požadavku na odstranění RAID %1 (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na odstranění RAID %1 dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Vypršel časový limit požadavku na změnu konfigurace (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace potvrzen.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace zrušen.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Vypršel časový limit požadavku na změnu konfigurace.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace dokončen.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Vypršel časový limit požadavku na změnu konfigurace (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace potvrzen.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace zrušen.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Vypršel časový limit požadavku na změnu konfigurace.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace dokončen.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace potvrzen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace zrušen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Vypršel časový limit požadavku na změnu konfigurace (tlačítko napájení).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Požadavek na změnu konfigurace dokončen (tlačítko napájení).</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: teplota v pořádku.</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: vysoká teplota.</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: kritická teplota. Je nutný okamžitý zásah.</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: ventilátor %2 v pořádku.</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: zjištěn vadný ventilátor %2.</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: chybí ventilátor %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: výstraha napájecího zdroje %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: napájecí zdroj %2 je připraven.</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: zvoleno ztlumení.</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: zvolena identifikace.</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identifikace zapnuta.</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identifikace vypnuta.</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: skříň je otevřená.</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: skříň je zavřená.</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: nízký stav napájení.</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 je nečinné.</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 bylo připojeno.</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 bylo odpojeno.</translation>
    </message>
</context>
<context>
    <name>ModifyArrayWizardBivane</name>
    <message>
        <source>Modify</source>
        <translation>Změnit</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequest</name>
    <message>
        <source>Push to confirm</source>
        <translation>Stisknutím potvrďte</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translation>Změna pole</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequestPage</name>
    <message>
        <source>Use the end of a small pointed object to push the RAID confirmation button.</source>
        <translation>Stiskněte potvrzovací tlačítko RAID koncem malého špičatého předmětu.</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translation>Stisknutím tlačítka napájení potvrďte změnu pole.</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Čekejte prosím</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translation>Požadavek byl zrušen kvůli vypršení časového limitu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translation>Vyžadováno oprávnění</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Znovu nezobrazovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tarnwell requires permission to manage compatible Kelvor storage devices. Please go to Privacy &amp; Security Preferences to allow Tarnwell access removable volumes.</source>
        <translation>Tarnwell potřebuje oprávnění ke správě kompatibilních úložných zařízení Kelvor. V předvolbách Soukromí a zabezpečení povolte aplikaci Tarnwell přístup k vyměnitelným svazkům.</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translation>Zjištěno nové zařízení</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <extracomment>Placeholder is adapter name, for example: Kelvor Pentvane.</extracomment>
        <translation>Chcete přejít na %1?</translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translation>Bez ochrany</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translation>Disk chybí nebo vykazuje chyby. Žádná data nebyla ztracena, ale ochrana RAID již není k dispozici. Co nejdříve vyměňte chybějící disk, abyste předešli možné ztrátě dat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translation>Bez ochrany</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translation>RAID 0 data v poli nechrání.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translation>Nastavení více posuvníků na Vysoká může ovlivnit výkon.</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translation>Odesílat informace o používání</translation>
    </message>
    <message>
        <source>Help Kelvor improve your user experience.</source>
        <translation>Pomozte společnosti Kelvor zlepšovat uživatelský zážitek.</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translation>Anonymní údaje o používání se odesílají, když jste připojeni k internetu.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Tarnwell is built with Qt framework under LGPL v.3 license.</source>
        <translation>Tarnwell je vytvořen pomocí frameworku Qt pod licencí LGPL v.3.</translation>
    </message>
    <message>
        <source>License details</source>
        <translation>Podrobnosti o licenci</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translation>Disky</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Údržba</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disk</numerusform>
            <numerusform>%n disky</numerusform>
            <numerusform>%n disků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translation>
            <numerusform>%n záložní</numerusform>
            <numerusform>%n záložní</numerusform>
            <numerusform>%n záložních</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translation>záložní</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disk %1 (záložní)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Chybí</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Kontrola disku</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translation>Probíhá SMART</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapacita</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(Neinicializováno)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Spravovat</translation>
    </message>
    <message>
        <source>Array details</source>
        <translation>Podrobnosti o poli</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translation>RAID je porušen.</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translation>Bez ochrany.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>Další informace.</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>DISK</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>KAPACITA</translation>
    </message>
    <message>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STAV</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translation>Inicializace na pozadí</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translation>Nedostupné z některého z těchto důvodů: pole již bylo inicializováno nebo probíhá jiná disková operace.</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translation>Vymaže pole a opraví chyby sektorů, které mohou vést k poškození dat. Inicializace může podle kapacity pole trvat hodiny nebo dny. Během inicializace můžete bezpečně zapisovat nová data.</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Kontrola konzistence</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translation>Nedostupné z jednoho nebo více těchto důvodů: nejprve je nutné provést inicializaci na pozadí; probíhá jiná disková operace; RAID je degradovaný, porušený nebo jen částečně optimalizovaný.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translation>Prohledá pole a zkontroluje integritu dat. Tento test zjistí stav pole bez opravy chyb.</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translation>Kontrola a oprava konzistence</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translation>Prohledá pole, zkontroluje integritu dat a opraví případné chyby. Protože se do pole zapisují změny, hrozí ztráta dat.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Important Note:</source>
        <translation>Důležité:</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>Možnost plánovat údržbové kontroly a opravy byla z Tarnwell odebrána. Údržbové kontroly však můžete podle potřeby i nadále spouštět ručně.</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translation>Disk %1 (globální záložní)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disk %1 (záložní)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translation>Globální záložní disk</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translation>Zkontrolovat disk</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>Spustit kontrolu disku</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Přidat záložní disk</translation>
    </message>
    <message>
        <source>please choose</source>
        <translation>vyberte</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translation>Přidat do pole</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translation>Odebrat z globálních záložních</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Odebrat ze záložních</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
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
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translation>Stažení protokolu událostí</translation>
    </message>
    <message>
        <source>%1 (*.log)</source>
        <translation>%1 (*.log)</translation>
    </message>
    <message>
        <source>Kelvor log files</source>
        <translation>Soubory protokolu Kelvor</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Stáhnout protokol</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informační</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
</context>
<context>
    <name>PageOverview</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(Neinicializováno)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Zvýšit úroveň</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Přidat záložní disk</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Mezipaměť disků</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translation>Mezipaměť pole</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translation>Obnovit pole</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>RAID ARRAYS</source>
        <translation>POLE RAID</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NÁZEV</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>KAPACITA</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translation>ROZLOŽENÍ</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STAV</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Vytvořit pole</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <extracomment>Placeholder is PC or Mac keyword</extracomment>
        <translation>Můžete vytvořit více polí, ale připojení USB omezuje přístup na pole obsahující disk 1. Připojení Thunderbolt umožní vašemu počítači %1 přistupovat k více polím.</translation>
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
        <translation>Podrobnosti o kapacitě disků najdete zde:</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translation>Adaptér</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <extracomment>First placeholder is adapter name, second - Pellum download link</extracomment>
        <translation>Vaše zařízení %1 je zamčeno a nelze k němu přistupovat. Odemkněte zařízení pomocí %2.</translation>
    </message>
    <message>
        <source>Pellum</source>
        <translation>Pellum</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translation>Zařízení je zamčeno.</translation>
    </message>
    <message>
        <source>Unlock with Pellum.</source>
        <translation>Odemknout pomocí Pellum.</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translation>Začněte vytvořením pole</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Vytvořit pole</translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>RAID Firmware</source>
        <translation>Firmware RAID</translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translation>Systémový firmware</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Tarnwell.</source>
        <extracomment>%1 is the kind of firmware, %2 the device&apos;s model</extracomment>
        <translation>Verze %1 ve vašem zařízení %2 není kompatibilní s touto verzí Tarnwell.</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adaptér</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translation>Nekompatibilní firmware</translation>
    </message>
    <message>
        <source>To use Tarnwell, please</source>
        <extracomment>The link &quot;update the firmware&quot; follows the word &quot;please&quot;</extracomment>
        <translation>Chcete-li používat Tarnwell,</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <extracomment>Leads to the Update page</extracomment>
        <translation>aktualizujte firmware</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>Vaše zařízení &lt;b&gt;%1&lt;/b&gt; je v režimu nečinnosti. Pro přístup k úložišti krátce stiskněte tlačítko napájení.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>Vaše zařízení &lt;b&gt;%1&lt;/b&gt; je v režimu nečinnosti. Když je zařízení &lt;b&gt;%1&lt;/b&gt; nečinné, můžete zařízení Thunderbolt 3 řetězit. Pro přístup k úložišti krátce stiskněte tlačítko napájení.</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translation>Režim nízké spotřeby.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>Další informace.</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Kelvor storage device to get started.</source>
        <translation>Začněte připojením úložného zařízení Kelvor.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Znovu vyhledat</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Název zařízení</translation>
    </message>
    <message>
        <source>%1 characters max</source>
        <translation>Max. %1 znaků</translation>
    </message>
    <message>
        <source>Letters and numbers</source>
        <translation>Písmena a číslice</translation>
    </message>
    <message>
        <source>Limited symbols: %1</source>
        <translation>Povolené symboly: %1</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translation>VÝKON</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Podrobnosti o zařízení</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translation>Posuvníkem přidělte úroveň zatížení procesoru. Vyšší úroveň může vést k nižšímu výkonu.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicializace</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Obnova</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Zvýšit úroveň</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Kontrola disku</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translation>Dotazovat stav SMART</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translation>Automatická obnova</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translation>Zvukový alarm</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translation>Ztlumit alarm</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translation>Uložení nastavení zařízení</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Uložit do souboru</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translation>Zaregistrujte zařízení</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Zkontrolovat nyní</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Ruční aktualizace</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Použít systémové nastavení proxy</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translation>Stáhnout instalační program</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translation>SYSTÉMOVÝ FIRMWARE</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translation>FIRMWARE RAID</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translation>Stáhnout a aktualizovat</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translation>Další</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n úloha připravena</numerusform>
            <numerusform>%n úlohy připraveny</numerusform>
            <numerusform>%n úloh připraveno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n úloha běží</numerusform>
            <numerusform>%n úlohy běží</numerusform>
            <numerusform>%n úloh běží</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n úloha pozastavena</numerusform>
            <numerusform>%n úlohy pozastaveny</numerusform>
            <numerusform>%n úloh pozastaveno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n úloha přerušena</numerusform>
            <numerusform>%n úlohy přerušeny</numerusform>
            <numerusform>%n úloh přerušeno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n úloha selhala</numerusform>
            <numerusform>%n úlohy selhaly</numerusform>
            <numerusform>%n úloh selhalo</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Zobrazit více</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tarnwell is already open. Do you want to close the current session and then open Tarnwell again?</source>
        <translation>Tarnwell je již otevřen. Chcete ukončit aktuální relaci a otevřít Tarnwell znovu?</translation>
    </message>
    <message>
        <source>Unable to close Tarnwell. Check the current session to see if there is a problem.</source>
        <translation>Tarnwell nelze zavřít. Zkontrolujte, zda v aktuální relaci není problém.</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translation>Nedefinovaná událost</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translation>Neplatné parametry události</translation>
    </message>
    <message>
        <source>HDD</source>
        <translation>HDD</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Minimum 2 hard drives.</source>
        <translation>Minimálně 2 disky.</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translation>Jsou nutné 2 disky.</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translation>Minimálně 3 disky.</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translation>Minimálně 4 disky.</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translation>Minimálně 6 disků.</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translation>Minimálně 8 disků.</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation>Nedefinováno</translation>
    </message>
</context>
<context>
    <name>QuickCustomPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translation>Nastavení RAID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Tarnwell automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translation>Tarnwell automaticky vytvoří pole podle počtu dostupných disků:
2 disky = RAID 1
3 a více disků = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translation>Zvolte úroveň RAID a nastavení pole.</translation>
    </message>
</context>
<context>
    <name>QuilletDriverInstallationWizard</name>
    <message>
        <source>Install Driver</source>
        <translation>Instalace ovladače</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID porušen</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translation>Pole RAID selhalo kvůli chybějícím diskům nebo chybám disků.</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Tarnwell for the array&apos;s status.</source>
        <translation>Při selhání pole RAID se bohužel ztratí všechna data. Chcete-li ověřit, že je RAID porušen, zkuste zařízení vypnout a všechny disky znovu usadit. Zapněte zařízení a zkontrolujte stav pole v Tarnwell.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>RAIDChoice</name>
    <message>
        <source>Mirror, parity</source>
        <translation>Zrcadlení, parita</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlení</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parita</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translation>Dostupné</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlení</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parita</translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translation>Disk %1</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSparePage</name>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translation>Opravdu chcete odebrat disk %1 ze záložních disků?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translation>Odebrání disku %1 ze záložních</translation>
    </message>
</context>
<context>
    <name>RenameArrayPage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation>Přejmenovat %1</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translation>Pole</translation>
    </message>
</context>
<context>
    <name>RestartPage</name>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restartovat nyní</translation>
    </message>
    <message>
        <source>Restart Your Computer</source>
        <translation>Restartujte počítač</translation>
    </message>
    <message>
        <source>Restart your computer to complete the driver update.</source>
        <translation>Restartujte počítač, aby se dokončila aktualizace ovladače.</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translation>Zapnutí dotazování SMART může snížit výkon. Chcete SMART zapnout?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translation>Úprava plánu</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Nový plán</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Vítejte v %1</translation>
    </message>
    <message>
        <source>Sign into Tarnwell to review and manage settings.</source>
        <translation>Přihlaste se do Tarnwell a prohlížejte a spravujte nastavení.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>GLOBAL SPARES</source>
        <translation>GLOBÁLNÍ ZÁLOŽNÍ DISKY</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translation>GLOBÁLNÍ ZÁLOŽNÍ DISK</translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation>PŘEHLED</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translation>POLE</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disk %1 (záložní)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disk %1</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translation>DOSTUPNÉ DISKY</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translation>SPRÁVA</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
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
        <translation>ID zařízení</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translation>Aktuální rychlost</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translation>Podporované funkce</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Verze firmwaru</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoPage</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translation>Podrobnosti o disku %1</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Kelvor adapter</source>
        <translation>Adaptér Kelvor</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Režim spánku</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Button text, activate sleep mode on Kelvor Adappter</extracomment>
        <translation>Uspat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <extracomment>Placeholder is adapter name.</extracomment>
        <translation>Opravdu chcete uvést %1 do režimu spánku?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translation>Všechny probíhající přenosy dat budou ztraceny. Úlohy inicializace a synchronizace však po zapnutí zařízení budou pokračovat.</translation>
    </message>
</context>
<context>
    <name>SmartStatusInfo</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translation>Stav SMART – disk [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translation>SMART znamená Self-Monitoring, Analysis, and Reporting Technology (technologie vlastního sledování, analýzy a hlášení). Stav SMART používejte při diagnostice disků pouze pro informaci.</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STAV</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translation>ATRIBUT</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>HODNOTA</translation>
    </message>
    <message>
        <source>WORST</source>
        <translation>NEJHORŠÍ</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>PRÁH</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translation>SUROVÁ HODNOTA 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translation>SUROVÁ HODNOTA 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Hardware: Serious</source>
        <translation>Hardware: závažné</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translation>Hardware: upozornění</translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translation>Hardware: OK</translation>
    </message>
</context>
<context>
    <name>StorageView</name>
    <message>
        <source>Spare</source>
        <translation>Záložní</translation>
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
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <extracomment>placeholder is the type of file system</extracomment>
        <translation>Automaticky (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translation>Je nutné ruční formátování</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Název pole</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>Úroveň RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Počet disků</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Dostupná kapacita</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translation>Záložní disk</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translation>1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Redundance</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Mezipaměť disků</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Velikost prokládání</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicializace</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translation>Disky musíte naformátovat nástrojem pro formátování ve vašem operačním systému.</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translation>Zobrazit méně</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translation>Přerušeno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
</context>
<context>
    <name>TelemetryNotification</name>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translation>Povolením shromažďování anonymních dat nám pomůžete aplikaci vylepšit. Neshromažďujeme osobní údaje a nikdy nesledujeme vaši polohu.</translation>
    </message>
    <message>
        <source>Help us improve %1</source>
        <translation>Pomozte nám vylepšit %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translation>Odesílat anonymní údaje o používání</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translation>Kontrolu konzistence nelze provést.</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translation>Před kontrolou konzistence případně proveďte inicializaci na pozadí.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translation>Nelze provádět více kontrol disků současně. Počkejte na dokončení první kontroly disku.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translation>Úroveň RAID nelze zvýšit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translation>Při zvyšování úrovně RAID došlo k potížím. Zkontrolujte, zda pole neobsahuje chyby, a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>UnableToRenameArrayToExistsName</name>
    <message>
        <source>The array name already exists.</source>
        <translation>Pole s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Duplicitní název</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translation>Duplicitní název</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>Pole s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <extracomment>%1 is what can be updated, for example Tarnwell</extracomment>
        <translation>Je k dispozici aktualizace pro %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translation>Je k dispozici aktualizace</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressPage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translation>Probíhá aktualizace firmwaru. Před ukončením aplikace počkejte na její dokončení.</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translation>Probíhá aktualizace</translation>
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
        <translation>kontrola</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Je k dispozici aktualizace</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translation>Nelze se spojit s aktualizačním serverem</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualPage</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translation>Výběr firmwaru RAID</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Binární soubory (*.bin)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>Vybrán soubor &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Soubor firmwaru není platný.</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translation>Vyberte soubor firmwaru.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Aktualizace firmwaru RAID</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwarePage</name>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translation>Chyba při stahování firmwaru RAID. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>Soubor firmwaru RAID byl úspěšně stažen.&lt;br&gt;Pokračujte volbou Aktualizovat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>Vybrán soubor &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Soubor firmwaru není platný.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Aktualizace firmwaru RAID</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwarePage</name>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translation>Chyba při stahování systémového firmwaru. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>Soubor systémového firmwaru byl úspěšně stažen.&lt;br&gt;Pokračujte volbou Aktualizovat.</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translation>Aktualizace systémového firmwaru</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellPage</name>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translation>Chyba při stahování instalačního programu. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translation>Soubor instalačního programu je připraven. Pokračujte volbou Aktualizovat.</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellWizard</name>
    <message>
        <source>Update Tarnwell</source>
        <translation>Aktualizace Tarnwell</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwarePage</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Updating (%1%).</source>
        <translation>Aktualizace (%1 %).</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translation>Chyba při aktualizaci firmwaru.</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Kelvor volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.</source>
        <extracomment>%1 is the file browser&apos;s name, %2 the cable type</extracomment>
        <translation>Chcete-li aktualizaci dokončit, vysuňte svazky Kelvor v aplikaci %1 a poté odpojte kabel %2 na zadní straně zařízení. Počkejte 10 sekund, než se zařízení vypne, a kabel znovu připojte.</translation>
    </message>
    <message>
        <source>The firmware update is applied when the device powers on.</source>
        <translation>Aktualizace firmwaru se použije po zapnutí zařízení.</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Update firmware</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translation>Firmware byl úspěšně nainstalován</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Install</source>
        <translation>Instalovat</translation>
    </message>
    <message>
        <source>A driver must be installed to use Tarnwell. Please safely disconnect all devices before continuing with this installer.</source>
        <translation>Pro používání Tarnwell je nutné nainstalovat ovladač. Před pokračováním v instalaci bezpečně odpojte všechna zařízení.</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Kelvor adapter</source>
        <extracomment>Default string value</extracomment>
        <translation>Adaptér Kelvor</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <extracomment>Device name</extracomment>
        <translation>Nastavení pro %1 nelze použít.</translation>
    </message>
</context>
</TS>
