<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Device details</source>
        <translation>Dettagli del dispositivo</translation>
    </message>
</context>
<context>
    <name>AdapterInfoPage</name>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Versione bootloader</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translation>Versione driver</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translation>Versione del produttore</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID produttore</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translation>ID sottoproduttore</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translation>ID sottodispositivo</translation>
    </message>
    <message>
        <source>Port count</source>
        <translation>Numero di porte</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translation>Livelli RAID supportati</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translation>Dimensioni stripe supportate</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translation>Max dischi / dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayPage</name>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translation>Rimuovere il disco %1 come disco di riserva globale e aggiungerlo all&apos;array?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translation>Aggiungi disco di riserva globale all&apos;array</translation>
    </message>
</context>
<context>
    <name>AddJobPhase</name>
    <message>
        <source>Mon</source>
        <comment>Abbreviation for the days</comment>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Abbreviation for the days</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Abbreviation for the days</comment>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Abbreviation for the days</comment>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Abbreviation for the days</comment>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Abbreviation for the days</comment>
        <translation>sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Abbreviation for the days</comment>
        <translation>dom</translation>
    </message>
    <message>
        <source>The device did not accept the schedule.</source>
        <translation>Il dispositivo non ha accettato la pianificazione.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Ripeti: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>at</source>
        <translation>alle</translation>
    </message>
</context>
<context>
    <name>AddSparePhase</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translation>Aggiungi un disco di riserva</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translation>Fai clic su un disco per aggiungerlo come disco di riserva.</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translation>Allarme acustico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translation>Vuoi disattivare l&apos;allarme?</translation>
    </message>
</context>
<context>
    <name>AppPermissionPage</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>Autorizzazione dell&apos;app richiesta</translation>
    </message>
    <message>
        <source>Click Go to open System Preferences &gt; Security and Privacy and choose Allow for the Quillet driver.</source>
        <translation>Fai clic su Vai per aprire Preferenze di Sistema &gt; Sicurezza e privacy e scegli Consenti per il driver Quillet.</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>Credenziali di amministratore richieste.</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch the Tarnwell manually after the computer has restarted</source>
        <translation>Se è necessario un riavvio, riapri manualmente Tarnwell dopo il riavvio del computer</translation>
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
        <translation>Livello RAID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translation>Blocco del disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Dimensione stripe</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translation>Stato della cache dell&apos;array</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translation>Stato della cache del disco</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ArrayIsNotOptimizedWarning</name>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translation>L&apos;array non è ottimizzato per le prestazioni. Seleziona tutti i dischi per un unico array oppure crea un array composto solo da dischi dispari o solo da dischi pari.</translation>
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
        <translation>Nome duplicato</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>Esiste già un array con questo nome.</translation>
    </message>
</context>
<context>
    <name>AssigningDiskPhase</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translation>Assegnazione dei dischi</translation>
    </message>
    <message>
        <source>4 TB</source>
        <extracomment>4 Terabytes abbreviation</extracomment>
        <translation>4 TB</translation>
    </message>
    <message>
        <source>For optimal performance, Kelvor recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translation>Per prestazioni ottimali, Kelvor consiglia di creare un unico array con 12 dischi, oppure con 11 dischi e un disco di riserva. Se crei più array, evita di aggiungere dischi adiacenti allo stesso array.</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translation>Ad esempio, non usare i dischi 1 e 2 nello stesso array. Con array più piccoli otterrai risultati migliori combinando i dischi pari in un array e quelli dispari in un altro.</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translation>Esempi di array:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translation>Mostra tutte le notifiche</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translation>Impossibile applicare le impostazioni dal file selezionato.</translation>
    </message>
</context>
<context>
    <name>ChooseNamePhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Volume name</source>
        <translation>Nome del volume</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>Assegna un nome ai volumi che compaiono in %1.</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>Assegna un nome al volume che compare in %1.</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translation>Nome del volume 1</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translation>Nome del volume 2</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translation>Scegli il livello RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translation>1. Fai clic su un disco per selezionarlo o deselezionarlo per l&apos;array.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Seleziona il RAID</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhaseBivane</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Configurazione attuale:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translation>Modifica RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translation>Elimina notifiche</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translation>Eliminare tutte le notifiche?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>File di configurazione Kelvor (*.cfg)</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Load a file</source>
        <translation>Carica un file</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translation>Salva un file</translation>
    </message>
</context>
<context>
    <name>ConfigureRAIDPhase</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translation>Configura RAID</translation>
    </message>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>Nessuna correzione dei possibili errori di settore. Array subito disponibile, ma sconsigliato per il rischio di dati danneggiati.</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>Correzione minima dei possibili errori di settore. Array subito disponibile, ma sconsigliato per il rischio di dati danneggiati.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translation>Corregge gli errori di settore che possono danneggiare i dati. Più veloce che in background, ma l&apos;array non è disponibile durante l&apos;inizializzazione.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translation>Corregge gli errori di settore che possono danneggiare i dati. Un&apos;inizializzazione in background può durare ore o giorni in base alla capacità dell&apos;array.</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translation>Inizializza l&apos;array per ottimizzare la gestione dei dati.</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Nome dell&apos;array</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Formattazione automatica</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translation>Formatta automaticamente i dischi quando crei un array RAID. La formattazione è ottimizzata per il sistema operativo con un unico volume.</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translation>Disco di riserva</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Cache del disco</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translation>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translation>Ottimizza prestazioni (predefinito)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translation>La cache ottimizza le prestazioni. La protezione però diminuisce, poiché un&apos;interruzione di corrente o un errore di sistema cancella tutti i dati nella cache.</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translation>Ottimizza protezione</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translation>Per evitare la perdita di dati in caso di errore di sistema o interruzione di corrente, disattiva la cache dei dischi. Le prestazioni potrebbero risentirne.</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Dimensione stripe</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translation>Usa una dimensione stripe grande per file grandi (es. video)
Usa una dimensione stripe piccola per file più piccoli (es. database)</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inizializzazione</translation>
    </message>
</context>
<context>
    <name>ConfirmationPhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translation>Modificare l&apos;array? Tutti i file verranno eliminati.</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>RAID setup</source>
        <translation>Configurazione RAID</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
</context>
<context>
    <name>DEXTPermissionPage</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>Autorizzazione dell&apos;app richiesta</translation>
    </message>
    <message>
        <source>Go to %1. 
Click on the information icon %2.
Find the %3 and enable it.</source>
        <translation>Vai a %1. 
Fai clic sull&apos;icona delle informazioni %2.
Trova %3 e attivalo.</translation>
    </message>
    <message>
        <source>Please go to Privacy and Security settings to allow Tarnwell to install the driver. The installer cannot continue without permission.</source>
        <translation>Vai alle impostazioni Privacy e sicurezza per consentire a Tarnwell di installare il driver. Senza autorizzazione l&apos;installazione non può continuare.</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>Credenziali di amministratore richieste.</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch Tarnwell manually after the computer has restarted</source>
        <translation>Se è necessario un riavvio, riapri manualmente Tarnwell dopo il riavvio del computer</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Please read Kelvor&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translation>Leggi le normative di Kelvor sull&apos;uso dell&apos;app e sulla privacy. Per continuare è necessario accettarle.</translation>
    </message>
    <message>
        <source>Kelvor&apos;s application and data policies</source>
        <translation>Normative di Kelvor su applicazione e dati</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translation>Accetto:</translation>
    </message>
</context>
<context>
    <name>DeleteArray</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Eliminare %1?</translation>
    </message>
</context>
<context>
    <name>DisableSchedulingNotification</name>
    <message>
        <source>Scheduling Option Removed</source>
        <translation>Opzione di pianificazione rimossa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>L&apos;opzione per pianificare controlli e riparazioni di manutenzione è stata rimossa da Tarnwell. Puoi comunque continuare ad avviare manualmente i controlli di manutenzione quando necessario.</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Utility</source>
        <comment>MacOS Disk Utility application</comment>
        <translation>Utility Disco</translation>
    </message>
</context>
<context>
    <name>DownloadWizardPage</name>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>EmailSettingsWizard</name>
    <message>
        <source>Email Settings</source>
        <translation>Impostazioni e-mail</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Email server</source>
        <translation>Server e-mail</translation>
    </message>
    <message>
        <source>Kelvor</source>
        <translation>Kelvor</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom E-Mail server type</comment>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informative</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>EventsLogNotSavedWarning</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Unable to save the events log to the selected file.</source>
        <translation>Impossibile salvare il registro eventi nel file selezionato.</translation>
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
        <translation>Formattazione dello storage Kelvor</translation>
    </message>
    <message>
        <source>Please do not disconnect your Kelvor storage device during the format and do not connect another storage device.</source>
        <translation>Non scollegare il dispositivo di storage Kelvor durante la formattazione e non collegare altri dispositivi di storage.</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translation>Nessun dispositivo</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translation>Cerca nuovi dispositivi</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translation>Audio on/off</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifica</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Standby</translation>
    </message>
</context>
<context>
    <name>Helpers</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translation>Potrai eseguire il controllo del disco al termine dell&apos;operazione in corso.</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translation>Ricostruzione in corso</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translation>Verifica e correzione di coerenza in corso</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translation>Verifica di coerenza in corso</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translation>Inizializzazione in corso</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translation>Controllo del disco in corso</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translation>Mai</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translation>Controllo del disco (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translation>Controllo del disco %1</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Background initialization</source>
        <translation>Inizializzazione in background</translation>
    </message>
    <message>
        <source>Initialize %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation>Inizializza %1</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translation>L&apos;inizializzazione dell&apos;array aiuta a prevenire errori nella gestione dei dati. Inoltre, le verifiche di coerenza per controllare e correggere gli errori dei dati sono disponibili solo per gli array inizializzati.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; esegui il backup dell&apos;array prima di iniziare, perché i dati esistenti vengono eliminati durante l&apos;inizializzazione. Puoi comunque scrivere e leggere nuovi dati in sicurezza mentre l&apos;inizializzazione è in corso.</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Impossibile installare il driver</translation>
    </message>
    <message>
        <source>Quit Tarnwell and launch it again. Make certain to disconnect all storage devices from the computer before relaunching Tarnwell.</source>
        <translation>Chiudi Tarnwell e riaprilo. Assicurati di scollegare tutti i dispositivi di storage dal computer prima di riaprire Tarnwell.</translation>
    </message>
    <message>
        <source>If you continue to receive this message, try uninstalling Tarnwell and download the most recent version from our support site.</source>
        <translation>Se continui a ricevere questo messaggio, disinstalla Tarnwell e scarica la versione più recente dal nostro sito di assistenza.</translation>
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
        <translation>Installazione riuscita</translation>
    </message>
    <message>
        <source>Driver is successfully installed. If the device is not detected, please re-connect it to the host.</source>
        <translation>Il driver è stato installato. Se il dispositivo non viene rilevato, ricollegalo al computer.</translation>
    </message>
</context>
<context>
    <name>InstallationInProgressPage</name>
    <message>
        <source>Installation in progress</source>
        <translation>Installazione in corso</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendi</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translation>Dettagli della licenza</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translation>Note legali del software</translation>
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
        <translation>Accedi a %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translation>Inserisci nome utente e password di un amministratore del computer.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translation>Amministratore del computer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translation>Notifiche e-mail</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Tarnwell users did not enable email notifications.</source>
        <translation>La funzione di notifica via e-mail è stata rimossa. Ci scusiamo per l&apos;inconveniente, ma dai nostri dati risulta che gli utenti di Tarnwell non attivavano le notifiche e-mail.</translation>
    </message>
</context>
<context>
    <name>ManageArrayWizard</name>
    <message>
        <source>Manage array</source>
        <translation>Gestisci array</translation>
    </message>
</context>
<context>
    <name>ManageMenuPhase</name>
    <message>
        <source>Manage array</source>
        <translation>Gestisci array</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translation>AGGIORNA LIVELLO RAID</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translation>Migliora la protezione dei dati.</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translation>AGGIUNGI DISCO DI RISERVA</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translation>Un disco di riserva sostituisce automaticamente un disco guasto.</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translation>ELIMINA ARRAY</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translation>Avviso: eliminando l&apos;array vengono eliminati tutti i suoi dati. L&apos;operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDPage</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translation>SALUTE:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translation>Controllo del disco in corso...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>Esegui controllo del disco</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translation>DIMENSIONE:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Rimuovi come disco di riserva</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. </source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation>Impossibile avviare %1 perché è in corso un controllo del disco. </translation>
    </message>
    <message>
        <source>You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation>Puoi pianificare %1 per un altro giorno o tornare qui al termine del controllo del disco.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translation>Aggiorna livello RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translation>1. Fai clic su un disco per selezionarlo o deselezionarlo per l&apos;array.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Seleziona il RAID</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDSummaryPhase</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Nome dell&apos;array</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>Livello RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Numero di dischi</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Capacità disponibile</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Ridondanza</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Cache del disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Dimensione stripe</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inizializzazione</translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translation>adesso</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translation>secondi fa</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation>minuti fa</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translation>ore fa</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translation>giorni fa</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translation>Nessuna funzione trovata</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID guasto</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translation>OK (non inizializzato)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degradato</translation>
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
        <translation>16 K</translation>
    </message>
    <message>
        <source>32 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>32 K</translation>
    </message>
    <message>
        <source>64 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>64 K</translation>
    </message>
    <message>
        <source>128 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>128 K</translation>
    </message>
    <message>
        <source>256 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>256 K</translation>
    </message>
    <message>
        <source>512 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>512 K</translation>
    </message>
    <message>
        <source>1024 K</source>
        <comment>Quillet Bridge API: Stripe size enum description</comment>
        <translation>1024 K</translation>
    </message>
    <message>
        <source>Performance</source>
        <comment>Quillet Bridge API: Virtual disk cache enum description</comment>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quillet Bridge API: Virtual disk cache enum description</comment>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quillet Bridge API: Init type cache enum description</comment>
        <translation>Rapida</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Background</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>Solo verifica</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>Verifica e correzione</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Ricostruzione</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Verifica e correzione di coerenza</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Verifica di coerenza</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inizializzazione rapida</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inizializzazione in background</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inizializzazione in primo piano</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Controllo del disco</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>Controllo del disco</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>In pausa automatica</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Pronto ma non inizializzato</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Degradato</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Parzialmente ottimizzato</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Esterno importabile</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Esterno non importabile</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Conflitto</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Conflitto di plug-in</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Pronto e inizializzato</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Assegnato</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Riserva</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Offline (libero)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Offline (assegnato)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>SMART in esecuzione</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Controllo del disco</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Controllo del disco (assegnato)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Controllo del disco (riserva)</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quillet Bridge API: File type enum description</comment>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Array</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Disco rigido</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Memoria flash</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Varie</translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Minore</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Maggiore</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Irreversibile</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Giornaliera</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Blocco ad accesso diretto</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Accesso sequenziale</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Scrittura singola</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Memoria ottica</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Caricatore di supporti</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Controller di array di storage</translation>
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
        <translation>Cache dell&apos;array</translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>48 bit</translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>SMART</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Basso consumo selezionato.</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Allarme acustico disattivato.</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Identificazione del dispositivo.</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Allarme acustico riattivato.</translation>
    </message>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>Connessione Thunderbolt</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>Connessione USB</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Non avviata</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Pianificazione non supportata</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Esegui</translation>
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
        <translation>Nessun arrotondamento GB</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Arrotondamento a 1 GB</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Arrotondamento a 10 GB</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nessun errore.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Non riuscito.</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Risorsa non disponibile.</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dati fuori intervallo.</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Richiesta non valida.</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Parametro della richiesta non valido.</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID array non valido.</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID disco non valido.</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID expander non valido.</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID moltiplicatore di porte non valido.</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID disco a blocchi non valido.</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID dispositivo non valido.</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Modalità RAID non valida.</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Non supportato.</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Impossibile inoltrare il comando perché la destinazione è occupata.</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Il disco fa parte dell&apos;array ed è funzionante.</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La dimensione di destinazione non può essere inferiore all&apos;origine.</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Il disco non è un disco di riserva.</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Il disco è un disco di riserva.</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Il disco richiesto non esiste.</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Il disco è già assegnato.</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Il numero di dischi non soddisfa i requisiti del livello RAID specificato.</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>L&apos;array non è pronto a ricevere richieste.</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>L&apos;array non esiste.</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>L&apos;array è pronto.</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Sull&apos;array è in corso un&apos;attività in background.</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Sull&apos;array non è ancora stata eseguita alcuna attività in background.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>È in corso un&apos;attività in background.</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Errore interno. ID array non disponibile.</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Impossibile creare un array con un disco ATAPI.</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Numero di dischi di parità RAID 6 non valido.</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dimensione del blocco non valida.</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Non è necessario alcun aggiornamento.</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dimensione del blocco di stripe non corrispondente.</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>L&apos;aggiornamento non è supportato.</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>L&apos;array non è completamente inizializzato.</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nome dell&apos;array non valido.</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>I dischi non sono dello stesso tipo.</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>I dischi non hanno la stessa dimensione di blocco.</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>È in corso l&apos;aggiornamento di un altro array. Puoi aggiornare un solo array alla volta.</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>L&apos;array sta eseguendo un&apos;attività in background.</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Impossibile eseguire più di un controllo del disco alla volta.</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Gli ID di dispositivo e prodotto non corrispondono.</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Numero di dischi non valido.</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Attività in background non valida.</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>I dischi selezionati fanno parte di un altro dispositivo.</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Tipo di flash non valido.</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Azione flash non valida.</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Sull&apos;array è in esecuzione un sistema operativo.</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Sul disco è in esecuzione un sistema operativo.</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Il dispositivo è occupato.</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dati del descrittore flash non validi.</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Impossibile eseguire più controlli del disco. Attendi il termine del controllo in corso prima di avviarne un altro.</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Il disco di riserva è in uso.</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>SMART è stato attivato su %1.</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>SMART è stato disattivato su %1.</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>L&apos;allarme è stato attivato su %1.</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>L&apos;allarme è stato disattivato su %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>La ricostruzione automatica è stata attivata su %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>La ricostruzione automatica è stata disattivata su %1.</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>La velocità del controllo del disco è stata modificata su %1.</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 ha perso %2 evento/i / %3 copre %4 evento/i.</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 è bloccato e non accessibile.</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 è sbloccato e pronto all&apos;uso.</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 è offline.</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 è online.</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 creato.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 eliminato.</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 è degradato.</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Manca il disco di ridondanza di %1.</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>La modalità cache di %1 è stata modificata.</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sincronizzazione di %1 riuscita.</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 avviata.</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 riavviata.</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 in pausa.</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 ripresa.</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 interrotta.</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 completata.</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 completata al %2%.</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 non riuscita.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 in pausa automatica.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Verifica di coerenza su %1 ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 avviata.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 riavviata.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 in pausa.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 ripresa.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 interrotta.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 completata.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 completata al %2%.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 non riuscita.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 in pausa automatica.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Correzione di coerenza su %1 ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 avviata.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 riavviata.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 in pausa.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 ripresa.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 interrotta.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 completata.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 completata al %2%.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 non riuscita.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 in pausa automatica.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione rapida su %1 ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 avviata.</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 riavviata.</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 in pausa.</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 ripresa.</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 interrotta.</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 completata.</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 completata al %2%.</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 non riuscita.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 in pausa automatica.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione completa su %1 ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 avviata.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 riavviata.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 in pausa.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 ripresa.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 interrotta.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 completata.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 completata al %2%.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 non riuscita.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 in pausa automatica.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inizializzazione in primo piano su %1 ripresa automaticamente.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 avviata.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 riavviata.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 in pausa.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 ripresa.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 interrotta.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 completata.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 completata al %2%.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 non riuscita.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 in pausa automatica.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Ricostruzione del disco su %1 ripresa automaticamente.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 avviato.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 riavviato.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 in pausa.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 ripreso.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 interrotto.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 completato.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 completato al %2%.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 non riuscito.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 in pausa automatica.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Aggiornamento RAID su %1 ripreso automaticamente.</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>La verifica di coerenza ha rilevato errori gravi su %1 (LBA incoerente %2 %3).</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translation>%1 modificato in %2.</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 è bloccato.</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 è sbloccato.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è offline.</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è online.</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è mancante.</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Timeout del disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Errore di lettura/scrittura sul disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>SMART avviato sul disco %1.</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Correzione dell&apos;errore del disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è collegato.</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 non è collegato.</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è stato assegnato come disco di riserva.</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è stato rimosso come disco di riserva.</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>SMART ha superato la soglia sul disco %1.</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Polling SMART non riuscito sul disco %1.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>La tabella dei blocchi danneggiati del disco %1 è piena all&apos;80%.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>La tabella dei blocchi danneggiati del disco %1 è piena.</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Blocco danneggiato riassegnato sul disco %1.</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>La modalità cache del disco %1 è stata modificata.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 avviato.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 riavviato.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 in pausa.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 ripreso.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 interrotto.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 completato.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 completato al %2%.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 non riuscito.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 in pausa automatica.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Controllo del disco %1 ripreso automaticamente.</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comando [0x%2] sul disco %1 non riuscito. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Settore danneggiato rilevato sul disco %1 a LBA 0x%2%08x, conteggio=%3.</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Settore danneggiato corretto sul disco %1 a LBA 0x%2%08x, conteggio=%3.</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è diventato un disco libero.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è offline: disco non crittografato su una porta con AES attivato.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è offline: disco crittografato su una porta con AES disattivato.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è offline: la crittografia del disco e quella della porta non corrispondono.</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Disco di riserva %1 usato dall&apos;array %2.</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Settore danneggiato rilevato durante la lettura del disco %1 a LBA 0x%2%08x, conteggio=%3.</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Settore danneggiato rilevato durante la scrittura sul disco %1 a LBA 0x%2%08x, conteggio=%3.</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è bloccato.</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Il disco %1 è sbloccato.</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>L&apos;immagine flash scaricata è danneggiata.</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Errore di cancellazione della memoria flash.</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Timeout durante la cancellazione della memoria flash.</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Errore flash.</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Scrittura dell&apos;immagine: %1.</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Scrittura delle nuove immagini firmware completata.</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Errore di programmazione della memoria flash.</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Timeout durante la programmazione della memoria flash.</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Tipo di chip flash sconosciuto.</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Set di comandi flash sconosciuto.</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Verifica della memoria flash non riuscita.</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Frequenza flash modificata a %1 secondi.</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Operazione normale di scrittura su flash non riuscita.</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Operazione normale di lettura da flash non riuscita.</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Aggiornamento dell&apos;immagine riuscito.</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Backup dell&apos;immagine riuscito.</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Aggiornamento dell&apos;immagine non riuscito.</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Backup dell&apos;immagine non riuscito.</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Generazione dell&apos;immagine non valida.</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Generazione dell&apos;immagine doppia non valida.</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Intestazione dell&apos;immagine danneggiata (firma non valida).</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Dati dell&apos;immagine flash non validi.</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Dati e intestazione dell&apos;immagine non validi.</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Configurazione cancellata.</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocità delle attività in background modificata al %1%.</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Errore irreversibile del firmware: %1.</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Impostazioni di fabbrica ripristinate.</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Comando di ibernazione ricevuto dall&apos;host.</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Errore ECC multi-bit: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Errore ECC a singolo bit: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Comando di spegnimento ricevuto dall&apos;host.</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Ora impostata su %1; (%2 secondi dall&apos;accensione).</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>L&apos;utente è entrato nel debugger del firmware.</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Formattazione completata su %1.</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Formattazione avviata su %1.</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Scrittura di riassegnazione su %1 al %2%.</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Sense imprevisto: %1, CDB%2, Sense: %3.</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Disco mancante sostituito come %1 nell&apos;array %2, riga %3.</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>%1 non è un dispositivo compatibile.</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Disco mancante nella configurazione dell&apos;array %1 all&apos;avvio.</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>L&apos;array %1 andrà offline all&apos;avvio per disco/dischi mancanti.</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Array %1 mancante all&apos;avvio.</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>La configurazione precedente è mancante all&apos;avvio.</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Il disco %1 è troppo piccolo per la ricostruzione automatica.</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocità di sincronizzazione modificata al %1%.</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocità di inizializzazione modificata al %1%.</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocità di ricostruzione modificata al %1%.</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocità di aggiornamento modificata al %1%.</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocità del controllo del disco modificata al %1%.</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Allarme dell&apos;adattatore disattivato.</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di creazione del RAID %1 (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di creazione del RAID %1 confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di creazione del RAID %1 annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di creazione del RAID %1 scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di creazione del RAID %1 completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di eliminazione del RAID %1 (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di eliminazione del RAID %1 confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di eliminazione del RAID %1 annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di eliminazione del RAID %1 scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di eliminazione del RAID %1 completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione confermata.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione annullata.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione scaduta.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione completata.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione confermata.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione annullata.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione scaduta.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione completata.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione confermata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione annullata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione scaduta (pulsante di accensione).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Richiesta di modifica della configurazione completata (pulsante di accensione).</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: controllo della temperatura superato.</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: temperatura elevata.</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: temperatura critica. Intervento immediato necessario.</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: controllo della ventola %2 superato.</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: rilevata ventola %2 difettosa.</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: rilevata ventola %2 mancante.</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: avviso dell&apos;alimentatore %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: l&apos;alimentatore %2 è pronto.</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: disattivazione audio selezionata.</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identificazione selezionata.</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identificazione attiva.</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identificazione disattivata.</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: il case è aperto.</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: il case è chiuso.</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: alimentazione insufficiente.</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 è inattivo.</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 è stato collegato.</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 è stato scollegato.</translation>
    </message>
</context>
<context>
    <name>ModifyArrayWizardBivane</name>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequest</name>
    <message>
        <source>Push to confirm</source>
        <translation>Premi per confermare</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translation>Modifica dell&apos;array</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequestPage</name>
    <message>
        <source>Use the end of a small pointed object to push the RAID confirmation button.</source>
        <translation>Premi il pulsante di conferma RAID con la punta di un piccolo oggetto appuntito.</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translation>Premi il pulsante di accensione per confermare la modifica dell&apos;array.</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendi</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translation>La richiesta è stata annullata per timeout.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Autorizzazione richiesta</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tarnwell requires permission to manage compatible Kelvor storage devices. Please go to Privacy &amp; Security Preferences to allow Tarnwell access removable volumes.</source>
        <translation>Tarnwell richiede l&apos;autorizzazione per gestire i dispositivi di storage Kelvor compatibili. Vai alle preferenze Privacy e sicurezza per consentire a Tarnwell di accedere ai volumi rimovibili.</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translation>Nuovo dispositivo rilevato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <extracomment>Placeholder is adapter name, for example: Kelvor Pentvane.</extracomment>
        <translation>Vuoi passare a %1?</translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translation>Nessuna protezione</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translation>Un disco è mancante o presenta errori. Nessun dato è andato perso, ma la protezione RAID non è più disponibile. Sostituisci il disco mancante il prima possibile per evitare una possibile perdita di dati.</translation>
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
        <translation>Nessuna protezione</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translation>Il RAID 0 non protegge i dati dell&apos;array.</translation>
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
        <translation>Portare più cursori su Alta può influire sulle prestazioni.</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translation>Impostazioni app</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translation>Invia informazioni di utilizzo</translation>
    </message>
    <message>
        <source>Help Kelvor improve your user experience.</source>
        <translation>Aiuta Kelvor a migliorare la tua esperienza d&apos;uso.</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translation>I dati di utilizzo anonimi vengono inviati quando sei connesso a Internet.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Tarnwell is built with Qt framework under LGPL v.3 license.</source>
        <translation>Tarnwell è realizzato con il framework Qt con licenza LGPL v.3.</translation>
    </message>
    <message>
        <source>License details</source>
        <translation>Dettagli della licenza</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translation>Dischi</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disco</numerusform>
            <numerusform>%n dischi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translation>
            <numerusform>%n disco di riserva</numerusform>
            <numerusform>%n dischi di riserva</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translation>riserva</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disco %1 (riserva)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mancante</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Controllo del disco</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translation>SMART in esecuzione</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacità</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(Non inizializzato)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Array details</source>
        <translation>Dettagli dell&apos;array</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translation>RAID guasto.</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translation>Nessuna protezione.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>Ulteriori informazioni.</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>DISCO</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>CAPACITÀ</translation>
    </message>
    <message>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATO</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translation>Inizializzazione in background</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translation>Non disponibile per uno dei seguenti motivi: l&apos;array è già stato inizializzato oppure è in corso un&apos;altra attività del disco.</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translation>Cancella l&apos;array e corregge gli errori di settore che possono danneggiare i dati. Un&apos;inizializzazione può durare ore o giorni in base alla capacità dell&apos;array. Durante l&apos;inizializzazione puoi scrivere nuovi dati in sicurezza.</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Verifica di coerenza</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translation>Non disponibile per uno o più dei seguenti motivi: è necessario prima eseguire un&apos;inizializzazione in background; è in corso un&apos;altra attività del disco; il RAID è degradato, guasto o solo parzialmente ottimizzato.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translation>Analizza l&apos;array per verificare l&apos;integrità dei dati. Esegui questo test per controllare lo stato dell&apos;array senza correggere gli errori.</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translation>Verifica e correzione di coerenza</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translation>Analizza l&apos;array per verificare l&apos;integrità dei dati e correggere eventuali errori. Esiste il rischio di perdere dati, poiché l&apos;array viene modificato.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Important Note:</source>
        <translation>Nota importante:</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>L&apos;opzione per pianificare controlli e riparazioni di manutenzione è stata rimossa da Tarnwell. Puoi comunque continuare ad avviare manualmente i controlli di manutenzione quando necessario.</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translation>Disco %1 (riserva globale)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disco %1 (riserva)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translation>Disco di riserva globale</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translation>Controlla disco</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>Esegui controllo del disco</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Aggiungi disco di riserva</translation>
    </message>
    <message>
        <source>please choose</source>
        <translation>scegli</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translation>Aggiungi all&apos;array</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translation>Rimuovi come disco di riserva globale</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Rimuovi come disco di riserva</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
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
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translation>Scarica registro eventi</translation>
    </message>
    <message>
        <source>%1 (*.log)</source>
        <translation>%1 (*.log)</translation>
    </message>
    <message>
        <source>Kelvor log files</source>
        <translation>File di registro Kelvor</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Scarica registro</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informative</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORIA</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>(Non inizializzato)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Aggiungi disco di riserva</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Cache del disco</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translation>Cache dell&apos;array</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translation>Ricostruisci array</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>RAID ARRAYS</source>
        <translation>ARRAY RAID</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>CAPACITÀ</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translation>DISTRIBUZIONE</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATO</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Crea array</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <extracomment>Placeholder is PC or Mac keyword</extracomment>
        <translation>Puoi creare più array, ma una connessione USB limita l&apos;accesso all&apos;array che include il disco 1. Una connessione Thunderbolt consente al tuo %1 di accedere a più array.</translation>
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
        <translation>Per dettagli sulla capacità dei dischi, consulta</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translation>Adattatore</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <extracomment>First placeholder is adapter name, second - Pellum download link</extracomment>
        <translation>Il tuo %1 è bloccato e non accessibile. Sblocca il dispositivo con %2.</translation>
    </message>
    <message>
        <source>Pellum</source>
        <translation>Pellum</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translation>Il dispositivo è bloccato.</translation>
    </message>
    <message>
        <source>Unlock with Pellum.</source>
        <translation>Sblocca con Pellum.</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translation>Crea un array per iniziare</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Crea array</translation>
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
        <translation>Firmware di sistema</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Tarnwell.</source>
        <extracomment>%1 is the kind of firmware, %2 the device&apos;s model</extracomment>
        <translation>La versione di %1 sul tuo %2 non è compatibile con questa versione di Tarnwell.</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adattatore</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translation>Firmware non compatibile</translation>
    </message>
    <message>
        <source>To use Tarnwell, please</source>
        <extracomment>The link &quot;update the firmware&quot; follows the word &quot;please&quot;</extracomment>
        <translation>Per usare Tarnwell,</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <extracomment>Leads to the Update page</extracomment>
        <translation>aggiorna il firmware</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>Il tuo &lt;b&gt;%1&lt;/b&gt; è in modalità di inattività. Per accedere allo storage, premi brevemente il pulsante di accensione.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>Il tuo &lt;b&gt;%1&lt;/b&gt; è in modalità di inattività. Puoi collegare in cascata dispositivi Thunderbolt 3 quando il tuo &lt;b&gt;%1&lt;/b&gt; è inattivo. Per accedere allo storage, premi brevemente il pulsante di accensione.</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translation>Modalità a basso consumo.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>Ulteriori informazioni.</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Kelvor storage device to get started.</source>
        <translation>Collega il dispositivo di storage Kelvor per iniziare.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Ripeti scansione</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendi...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>%1 characters max</source>
        <translation>Max %1 caratteri</translation>
    </message>
    <message>
        <source>Letters and numbers</source>
        <translation>Lettere e numeri</translation>
    </message>
    <message>
        <source>Limited symbols: %1</source>
        <translation>Simboli consentiti: %1</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translation>PRESTAZIONI</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Dettagli del dispositivo</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translation>Sposta il cursore per assegnare il livello di CPU. Un livello di CPU più alto può rallentare le prestazioni.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Ricostruzione</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Controllo del disco</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translation>Interroga stato SMART</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translation>Ricostruzione automatica</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translation>Allarme acustico</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translation>Disattiva allarme</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translation>Salva impostazioni del dispositivo</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translation>Registra il dispositivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verifica ora</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Aggiornamento manuale</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Usa le impostazioni proxy di sistema</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translation>Scarica il programma di installazione</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translation>FIRMWARE DI SISTEMA</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translation>FIRMWARE RAID</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translation>Scarica e aggiorna</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translation>Successiva</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n processo pronto</numerusform>
            <numerusform>%n processi pronti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n processo in esecuzione</numerusform>
            <numerusform>%n processi in esecuzione</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n processo in pausa</numerusform>
            <numerusform>%n processi in pausa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n processo interrotto</numerusform>
            <numerusform>%n processi interrotti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n processo non riuscito</numerusform>
            <numerusform>%n processi non riusciti</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostra altro</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tarnwell is already open. Do you want to close the current session and then open Tarnwell again?</source>
        <translation>Tarnwell è già aperto. Vuoi chiudere la sessione corrente e riaprire Tarnwell?</translation>
    </message>
    <message>
        <source>Unable to close Tarnwell. Check the current session to see if there is a problem.</source>
        <translation>Impossibile chiudere Tarnwell. Controlla se la sessione corrente presenta un problema.</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translation>Evento non definito</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translation>Parametri dell&apos;evento non validi</translation>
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
        <translation>Minimo 2 dischi.</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translation>Sono richiesti 2 dischi.</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translation>Minimo 3 dischi.</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translation>Minimo 4 dischi.</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translation>Minimo 6 dischi.</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translation>Minimo 8 dischi.</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation>Non definito</translation>
    </message>
</context>
<context>
    <name>QuickCustomPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translation>Configurazione RAID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rapida</translation>
    </message>
    <message>
        <source>Tarnwell automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translation>Tarnwell crea automaticamente l&apos;array in base al numero di dischi disponibili:
2 dischi = RAID 1
3 o più dischi = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translation>Scegli il livello RAID e le impostazioni dell&apos;array.</translation>
    </message>
</context>
<context>
    <name>QuilletDriverInstallationWizard</name>
    <message>
        <source>Install Driver</source>
        <translation>Installa driver</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID guasto</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translation>L&apos;array RAID si è guastato a causa di dischi mancanti o errori del disco.</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Tarnwell for the array&apos;s status.</source>
        <translation>Purtroppo, quando un array RAID si guasta tutti i dati vanno persi. Per confermare che il RAID è guasto, spegni il dispositivo e reinserisci tutti i dischi. Riaccendi il dispositivo e controlla lo stato dell&apos;array in Tarnwell.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>RAIDChoice</name>
    <message>
        <source>Mirror, parity</source>
        <translation>Mirroring, parità</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirroring</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translation>Disco %1</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSparePage</name>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translation>Rimuovere il disco %1 come disco di riserva?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translation>Rimuovi il disco %1 come disco di riserva</translation>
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
        <translation>Rinomina %1</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translation>Array</translation>
    </message>
</context>
<context>
    <name>RestartPage</name>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Restart Your Computer</source>
        <translation>Riavvia il computer</translation>
    </message>
    <message>
        <source>Restart your computer to complete the driver update.</source>
        <translation>Riavvia il computer per completare l&apos;aggiornamento del driver.</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translation>Il polling SMART può ridurre le prestazioni. Vuoi attivare SMART?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translation>Modifica pianificazione</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Nuova pianificazione</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Benvenuto in %1</translation>
    </message>
    <message>
        <source>Sign into Tarnwell to review and manage settings.</source>
        <translation>Accedi a Tarnwell per rivedere e gestire le impostazioni.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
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
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>GLOBAL SPARES</source>
        <translation>DISCHI DI RISERVA GLOBALI</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translation>DISCO DI RISERVA GLOBALE</translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation>PANORAMICA</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translation>ARRAY</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disco %1 (riserva)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translation>DISCHI DISPONIBILI</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translation>GESTIONE</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Impostazioni app</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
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
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translation>Velocità attuale</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translation>Funzioni supportate</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoPage</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translation>Dettagli del disco %1</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Kelvor adapter</source>
        <translation>Adattatore Kelvor</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Modalità standby</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Button text, activate sleep mode on Kelvor Adappter</extracomment>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <extracomment>Placeholder is adapter name.</extracomment>
        <translation>Vuoi mettere %1 in standby?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translation>Tutti i trasferimenti di dati in corso andranno persi. Le attività di inizializzazione e sincronizzazione riprenderanno però all&apos;accensione del dispositivo.</translation>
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
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translation>Stato SMART - Disco [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translation>SMART sta per Self-Monitoring, Analysis and Reporting Technology. Usa lo stato SMART solo a scopo informativo per diagnosticare i dischi.</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STATO</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translation>ATTRIBUTO</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALORE</translation>
    </message>
    <message>
        <source>WORST</source>
        <translation>PEGGIORE</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>SOGLIA</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translation>VALORE GREZZO 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translation>VALORE GREZZO 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Hardware: Serious</source>
        <translation>Hardware: grave</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translation>Hardware: avviso</translation>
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
        <translation>Riserva</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <extracomment>placeholder is the type of file system</extracomment>
        <translation>Automatico (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translation>Formattazione manuale richiesta</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Nome dell&apos;array</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>Livello RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Numero di dischi</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Capacità disponibile</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translation>Disco di riserva</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translation>1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Ridondanza</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Cache del disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Dimensione stripe</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translation>Devi formattare i dischi con l&apos;utility di formattazione del sistema operativo.</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>TelemetryNotification</name>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translation>Consentendo la raccolta di dati anonimi, ci aiuti a creare un&apos;applicazione migliore. Non raccogliamo dati personali e non tracciamo mai la tua posizione.</translation>
    </message>
    <message>
        <source>Help us improve %1</source>
        <translation>Aiutaci a migliorare %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translation>Invia dati di utilizzo anonimi</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translation>Impossibile eseguire la verifica di coerenza.</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translation>Se necessario, esegui un&apos;inizializzazione in background prima di tentare una verifica di coerenza.</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translation>Impossibile eseguire più di un controllo del disco alla volta. Attendi il termine del primo controllo.</translation>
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
        <translation>Impossibile aggiornare il RAID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translation>Si è verificato un problema durante l&apos;aggiornamento del RAID. Controlla che l&apos;array non presenti errori e riprova.</translation>
    </message>
</context>
<context>
    <name>UnableToRenameArrayToExistsName</name>
    <message>
        <source>The array name already exists.</source>
        <translation>Esiste già un array con questo nome.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Nome duplicato</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translation>Nome duplicato</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>Esiste già un array con questo nome.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <extracomment>%1 is what can be updated, for example Tarnwell</extracomment>
        <translation>È disponibile un aggiornamento per %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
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
        <translation>È in corso un aggiornamento del firmware. Attendi il termine dell&apos;aggiornamento prima di chiudere l&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translation>Aggiornamento in corso</translation>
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
        <translation>verifica in corso</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translation>Impossibile raggiungere il server degli aggiornamenti</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualPage</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translation>Seleziona firmware RAID</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>File binari (*.bin)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; selezionato</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Il file del firmware non è valido.</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translation>Seleziona il file del firmware.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Aggiorna firmware RAID</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwarePage</name>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translation>Errore durante il download del firmware RAID. Riprova.</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>Il file del firmware RAID è stato scaricato.&lt;br&gt;Scegli Aggiorna per continuare.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; selezionato</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Il file del firmware non è valido.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Aggiorna firmware RAID</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwarePage</name>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translation>Errore durante il download del firmware di sistema. Riprova.</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>Il file del firmware di sistema è stato scaricato.&lt;br&gt;Scegli Aggiorna per continuare.</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translation>Aggiorna firmware di sistema</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellPage</name>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translation>Errore durante il download del programma di installazione. Riprova.</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translation>Il programma di installazione è pronto. Scegli Aggiorna per continuare.</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellWizard</name>
    <message>
        <source>Update Tarnwell</source>
        <translation>Aggiorna Tarnwell</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwarePage</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Updating (%1%).</source>
        <translation>Aggiornamento (%1%).</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translation>Errore durante l&apos;aggiornamento del firmware.</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Kelvor volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.</source>
        <extracomment>%1 is the file browser&apos;s name, %2 the cable type</extracomment>
        <translation>Per completare l&apos;aggiornamento, espelli i volumi Kelvor in %1 e scollega il cavo %2 sul retro del dispositivo. Attendi 10 secondi mentre il dispositivo si spegne, quindi ricollega il cavo.</translation>
    </message>
    <message>
        <source>The firmware update is applied when the device powers on.</source>
        <translation>L&apos;aggiornamento del firmware viene applicato all&apos;accensione del dispositivo.</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Update firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translation>Firmware installato correttamente</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>A driver must be installed to use Tarnwell. Please safely disconnect all devices before continuing with this installer.</source>
        <translation>Per usare Tarnwell è necessario installare un driver. Scollega in sicurezza tutti i dispositivi prima di continuare con l&apos;installazione.</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Kelvor adapter</source>
        <extracomment>Default string value</extracomment>
        <translation>Adattatore Kelvor</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <extracomment>Device name</extracomment>
        <translation>Impossibile applicare le impostazioni per %1.</translation>
    </message>
</context>
</TS>
