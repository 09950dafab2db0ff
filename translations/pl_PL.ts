<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Device details</source>
        <translation>Szczegóły urządzenia</translation>
    </message>
</context>
<context>
    <name>AdapterInfoPage</name>
    <message>
        <source>Firmware version</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Wersja programu rozruchowego</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translation>Wersja sterownika</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translation>Wersja dostawcy</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Identyfikator dostawcy</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translation>Identyfikator poddostawcy</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Identyfikator urządzenia</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translation>Identyfikator podurządzenia</translation>
    </message>
    <message>
        <source>Port count</source>
        <translation>Liczba portów</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translation>Obsługiwane poziomy RAID</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translation>Obsługiwane rozmiary paska</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translation>Maks. liczba dysków na urządzenie</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayPage</name>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translation>Czy na pewno usunąć dysk %1 z globalnych dysków zapasowych i dodać go do macierzy?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translation>Dodawanie globalnego dysku zapasowego do macierzy</translation>
    </message>
</context>
<context>
    <name>AddJobPhase</name>
    <message>
        <source>Mon</source>
        <comment>Abbreviation for the days</comment>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>Abbreviation for the days</comment>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>Abbreviation for the days</comment>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Abbreviation for the days</comment>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Abbreviation for the days</comment>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Abbreviation for the days</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Abbreviation for the days</comment>
        <translation>Nd</translation>
    </message>
    <message>
        <source>The device did not accept the schedule.</source>
        <translation>Urządzenie nie przyjęło harmonogramu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Powtarzaj: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Data rozpoczęcia</translation>
    </message>
    <message>
        <source>at</source>
        <translation>o</translation>
    </message>
</context>
<context>
    <name>AddSparePhase</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translation>Dodawanie dysku zapasowego</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translation>Kliknij dysk, aby dodać go jako dysk zapasowy.</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translation>Alarm dźwiękowy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translation>Czy wyciszyć alarm?</translation>
    </message>
</context>
<context>
    <name>AppPermissionPage</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>Wymagane uprawnienie aplikacji</translation>
    </message>
    <message>
        <source>Click Go to open System Preferences &gt; Security and Privacy and choose Allow for the Quillet driver.</source>
        <translation>Kliknij Przejdź, aby otworzyć Preferencje systemowe &gt; Ochrona i prywatność, i wybierz Zezwalaj dla sterownika Quillet.</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>Wymagane dane logowania administratora.</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch the Tarnwell manually after the computer has restarted</source>
        <translation>Jeśli wymagane jest ponowne uruchomienie, po restarcie komputera uruchom Tarnwell ręcznie</translation>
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
        <translation>Poziom RAID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translation>Blok dysku</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Rozmiar paska</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translation>Stan pamięci podręcznej macierzy</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translation>Stan pamięci podręcznej dysków</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ArrayIsNotOptimizedWarning</name>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translation>Macierz nie jest zoptymalizowana pod kątem wydajności. Wybierz wszystkie dyski do jednej macierzy albo utwórz macierz wyłącznie z dysków o numerach nieparzystych lub wyłącznie z dysków o numerach parzystych.</translation>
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
        <translation>Powtórzona nazwa</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>Macierz o tej nazwie już istnieje.</translation>
    </message>
</context>
<context>
    <name>AssigningDiskPhase</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translation>Przydzielanie dysków</translation>
    </message>
    <message>
        <source>4 TB</source>
        <extracomment>4 Terabytes abbreviation</extracomment>
        <translation>4 TB</translation>
    </message>
    <message>
        <source>For optimal performance, Kelvor recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translation>Aby uzyskać optymalną wydajność, Kelvor zaleca utworzenie jednej macierzy z 12 dysków albo z 11 dysków i dysku zapasowego. Jeśli tworzysz kilka macierzy, nie dodawaj sąsiednich dysków do jednej macierzy.</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translation>Na przykład nie używaj dysków 1 i 2 w tej samej macierzy. W mniejszych macierzach lepsze wyniki daje połączenie dysków o numerach parzystych w jedną macierz, a dysków o numerach nieparzystych w drugą.</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translation>Przykłady macierzy:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translation>Wyświetl wszystkie powiadomienia</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translation>Nie można zastosować ustawień z wybranego pliku.</translation>
    </message>
</context>
<context>
    <name>ChooseNamePhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Volume name</source>
        <translation>Nazwa woluminu</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>Nadaj nazwy woluminom widocznym w: %1.</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>Nadaj nazwę woluminowi widocznemu w: %1.</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translation>Nazwa woluminu 1</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translation>Nazwa woluminu 2</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translation>Wybierz poziom RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translation>1. Kliknij dysk, aby dodać go do macierzy lub go z niej usunąć.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Wybierz RAID</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhaseBivane</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Bieżąca konfiguracja:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translation>Zmiana RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translation>Usuwanie powiadomień</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translation>Usunąć wszystkie powiadomienia?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Pliki konfiguracji Kelvor (*.cfg)</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Load a file</source>
        <translation>Wczytaj plik</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translation>Zapisz plik</translation>
    </message>
</context>
<context>
    <name>ConfigureRAIDPhase</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translation>Konfiguracja RAID</translation>
    </message>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>Bez naprawy potencjalnych błędów sektorów. Macierz jest dostępna od razu, ale ta opcja nie jest zalecana ze względu na możliwość uszkodzenia danych.</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>Minimalna naprawa potencjalnych błędów sektorów. Macierz jest dostępna od razu, ale ta opcja nie jest zalecana ze względu na możliwość uszkodzenia danych.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translation>Naprawia błędy sektorów, które mogą prowadzić do uszkodzenia danych. Szybsza niż inicjalizacja w tle, ale w jej trakcie macierz jest niedostępna.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translation>Naprawia błędy sektorów, które mogą prowadzić do uszkodzenia danych. W zależności od pojemności macierzy inicjalizacja w tle może trwać godziny lub dni.</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translation>Zainicjalizuj macierz, aby zoptymalizować obsługę danych.</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Nazwa macierzy</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Automatyczne formatowanie</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translation>Automatycznie formatuj dyski podczas tworzenia macierzy RAID. Formatowanie jest optymalizowane dla systemu operacyjnego jako jeden wolumin.</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translation>Dysk zapasowy</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Pamięć podręczna dysków</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translation>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translation>Optymalizacja wydajności (domyślnie)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translation>Włączenie pamięci podręcznej zwiększa wydajność. Ochrona jest jednak mniejsza, ponieważ zanik zasilania lub błąd systemu powoduje utratę wszystkich danych w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translation>Optymalizacja ochrony</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translation>Aby zapobiec utracie danych w razie błędu systemu lub zaniku zasilania, wyłącz pamięć podręczną dysków. Może to wpłynąć na wydajność.</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Rozmiar paska</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translation>Duży rozmiar paska dla dużych plików (np. wideo)
Mały rozmiar paska dla mniejszych plików (np. baz danych)</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicjalizacja</translation>
    </message>
</context>
<context>
    <name>ConfirmationPhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translation>Czy na pewno zmienić macierz? Wszystkie pliki zostaną usunięte.</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>RAID setup</source>
        <translation>Konfiguracja RAID</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
</context>
<context>
    <name>DEXTPermissionPage</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>Wymagane uprawnienie aplikacji</translation>
    </message>
    <message>
        <source>Go to %1. 
Click on the information icon %2.
Find the %3 and enable it.</source>
        <translation>Przejdź do: %1. 
Kliknij ikonę informacji %2.
Znajdź %3 i włącz.</translation>
    </message>
    <message>
        <source>Please go to Privacy and Security settings to allow Tarnwell to install the driver. The installer cannot continue without permission.</source>
        <translation>Przejdź do ustawień Prywatność i ochrona, aby zezwolić Tarnwell na zainstalowanie sterownika. Bez tego uprawnienia instalator nie może kontynuować.</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>Wymagane dane logowania administratora.</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch Tarnwell manually after the computer has restarted</source>
        <translation>Jeśli wymagane jest ponowne uruchomienie, po restarcie komputera uruchom Tarnwell ręcznie</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Please read Kelvor&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translation>Zapoznaj się z zasadami firmy Kelvor dotyczącymi korzystania z aplikacji i prywatności. Aby kontynuować, należy zaakceptować zasady.</translation>
    </message>
    <message>
        <source>Kelvor&apos;s application and data policies</source>
        <translation>Zasady firmy Kelvor dotyczące aplikacji i danych</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Umowa licencyjna użytkownika końcowego</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Oświadczenie o ochronie prywatności</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translation>Akceptuję</translation>
    </message>
</context>
<context>
    <name>DeleteArray</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Czy na pewno usunąć %1?</translation>
    </message>
</context>
<context>
    <name>DisableSchedulingNotification</name>
    <message>
        <source>Scheduling Option Removed</source>
        <translation>Usunięto opcję planowania</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>Opcja planowania kontroli i napraw konserwacyjnych została usunięta z Tarnwell. Nadal możesz jednak ręcznie uruchamiać kontrole konserwacyjne w razie potrzeby.</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Utility</source>
        <comment>MacOS Disk Utility application</comment>
        <translation>Narzędzie dyskowe</translation>
    </message>
</context>
<context>
    <name>DownloadWizardPage</name>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>EmailSettingsWizard</name>
    <message>
        <source>Email Settings</source>
        <translation>Ustawienia poczty e-mail</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Email server</source>
        <translation>Serwer poczty</translation>
    </message>
    <message>
        <source>Kelvor</source>
        <translation>Kelvor</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom E-Mail server type</comment>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Zawartość:</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informacyjne</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Serwer SMTP</translation>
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
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>EventsLogNotSavedWarning</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Unable to save the events log to the selected file.</source>
        <translation>Nie można zapisać dziennika zdarzeń w wybranym pliku.</translation>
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
        <translation>Formatowanie pamięci masowej Kelvor</translation>
    </message>
    <message>
        <source>Please do not disconnect your Kelvor storage device during the format and do not connect another storage device.</source>
        <translation>Nie odłączaj urządzenia pamięci masowej Kelvor podczas formatowania i nie podłączaj innego urządzenia pamięci masowej.</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translation>Brak urządzenia</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translation>Wyszukaj nowe urządzenia</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translation>Wyciszenie wł./wył.</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identyfikuj</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uśpij</translation>
    </message>
</context>
<context>
    <name>Helpers</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translation>Sprawdzanie dysku możesz uruchomić po zakończeniu bieżącej operacji.</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translation>Trwa odbudowa</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translation>Trwa sprawdzanie i naprawa spójności</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translation>Trwa sprawdzanie spójności</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translation>Trwa inicjalizacja</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translation>Trwa podnoszenie poziomu RAID</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translation>Trwa sprawdzanie dysku</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translation>Nigdy</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translation>Sprawdzanie dysku (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translation>Sprawdzanie dysku %1</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Background initialization</source>
        <translation>Inicjalizacja w tle</translation>
    </message>
    <message>
        <source>Initialize %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation>Inicjalizacja %1</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translation>Inicjalizacja macierzy pomaga zapobiegać błędom podczas obsługi danych. Ponadto sprawdzanie spójności, które wykrywa i naprawia błędy danych, jest dostępne tylko dla zainicjalizowanych macierzy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translation>&lt;b&gt;Uwaga:&lt;/b&gt; Przed rozpoczęciem utwórz kopię zapasową macierzy, ponieważ podczas inicjalizacji istniejące dane są usuwane. W trakcie inicjalizacji można jednak bezpiecznie zapisywać nowe dane i uzyskiwać do nich dostęp.</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicjalizuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Nie można zainstalować sterownika</translation>
    </message>
    <message>
        <source>Quit Tarnwell and launch it again. Make certain to disconnect all storage devices from the computer before relaunching Tarnwell.</source>
        <translation>Zamknij Tarnwell i uruchom go ponownie. Przed ponownym uruchomieniem Tarnwell odłącz od komputera wszystkie urządzenia pamięci masowej.</translation>
    </message>
    <message>
        <source>If you continue to receive this message, try uninstalling Tarnwell and download the most recent version from our support site.</source>
        <translation>Jeśli ten komunikat nadal się pojawia, odinstaluj Tarnwell i pobierz najnowszą wersję z naszej witryny pomocy technicznej.</translation>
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
        <translation>Instalacja zakończona pomyślnie</translation>
    </message>
    <message>
        <source>Driver is successfully installed. If the device is not detected, please re-connect it to the host.</source>
        <translation>Sterownik został zainstalowany. Jeśli urządzenie nie zostanie wykryte, podłącz je ponownie do komputera.</translation>
    </message>
</context>
<context>
    <name>InstallationInProgressPage</name>
    <message>
        <source>Installation in progress</source>
        <translation>Trwa instalacja</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Czekaj</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translation>Szczegóły licencji</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translation>Informacje prawne dotyczące oprogramowania</translation>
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
        <translation>Logowanie do %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translation>Wprowadź nazwę użytkownika i hasło administratora komputera.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translation>Administrator komputera</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translation>Powiadomienia e-mail</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Tarnwell users did not enable email notifications.</source>
        <translation>Funkcja powiadomień e-mail została usunięta. Przepraszamy za niedogodności, ale według naszych danych użytkownicy Tarnwell nie włączali powiadomień e-mail.</translation>
    </message>
</context>
<context>
    <name>ManageArrayWizard</name>
    <message>
        <source>Manage array</source>
        <translation>Zarządzanie macierzą</translation>
    </message>
</context>
<context>
    <name>ManageMenuPhase</name>
    <message>
        <source>Manage array</source>
        <translation>Zarządzanie macierzą</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translation>PODNIEŚ POZIOM RAID</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translation>Lepsza ochrona danych.</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translation>DODAJ DYSK ZAPASOWY</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translation>Dysk zapasowy automatycznie zastępuje uszkodzony dysk.</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translation>USUŃ MACIERZ</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translation>Ostrzeżenie: usunięcie macierzy powoduje usunięcie wszystkich jej danych. Tej operacji nie można cofnąć.</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDPage</name>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translation>KONDYCJA:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translation>Trwa sprawdzanie dysku...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>Sprawdź dysk</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translation>ROZMIAR:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Usuń z dysków zapasowych</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDWizard</name>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPdIsRunningWarning</name>
    <message>
        <source>Unable to start %1 due to a Disk check in progress. </source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation>Nie można rozpocząć operacji %1, ponieważ trwa sprawdzanie dysku. </translation>
    </message>
    <message>
        <source>You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation>Możesz zaplanować operację %1 na inny dzień lub wrócić tutaj po zakończeniu sprawdzania dysku.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zaplanuj</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translation>Podnoszenie poziomu RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translation>1. Kliknij dysk, aby dodać go do macierzy lub go z niej usunąć.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Wybierz RAID</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDSummaryPhase</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Nazwa macierzy</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>Poziom RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Liczba dysków</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Dostępna pojemność</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Nadmiarowość</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Pamięć podręczna dysków</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Rozmiar paska</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicjalizacja</translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translation>przed chwilą</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translation>kilka sekund temu</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation>kilka minut temu</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translation>kilka godzin temu</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translation>kilka dni temu</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translation>Nie znaleziono funkcji</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID uszkodzony</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translation>OK (niezainicjalizowana)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID zdegradowany</translation>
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
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quillet Bridge API: Virtual disk cache enum description</comment>
        <translation>Ochrona</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quillet Bridge API: Init type cache enum description</comment>
        <translation>Szybka</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Pierwszoplanowa</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>W tle</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>Tylko sprawdzanie</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>Sprawdzanie i naprawa</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Odbudowa</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Sprawdzanie i naprawa spójności</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Sprawdzanie spójności</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Szybka inicjalizacja</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inicjalizacja w tle</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Podnoszenie poziomu RAID</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inicjalizacja pierwszoplanowa</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>W toku</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Przerwano</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Wstrzymano automatycznie</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Gotowa, niezainicjalizowana</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Zdegradowana</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Częściowo zoptymalizowana</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Obca</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Obca, możliwa do zaimportowania</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Obca, niemożliwa do zaimportowania</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Konflikt wtyczki</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Gotowa i zainicjalizowana</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Wolny</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Przydzielony</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Zapasowy</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Offline (wolny)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Offline (przydzielony)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Trwa SMART</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Sprawdzanie dysku (przydzielony)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Sprawdzanie dysku (zapasowy)</translation>
    </message>
    <message>
        <source>Firmware</source>
        <comment>Quillet Bridge API: File type enum description</comment>
        <translation>Oprogramowanie układowe</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Array</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Macierz</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Pamięć flash</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Różne</translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Drobne</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Poważne</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Krytyczne</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Krytyczny błąd</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Urządzenie blokowe o dostępie bezpośrednim</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Urządzenie o dostępie sekwencyjnym</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Procesor</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Jednokrotny zapis</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Pamięć optyczna</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Zmieniacz nośników</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Kontroler macierzy dyskowej</translation>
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
        <translation>Pamięć podręczna macierzy</translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>48 bitów</translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>SMART</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Wybrano tryb niskiego poboru mocy.</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Alarm dźwiękowy wyciszony.</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Identyfikacja urządzenia.</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Alarm dźwiękowy włączony.</translation>
    </message>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>Połączenie Thunderbolt</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>Połączenie USB</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Nie rozpoczęto</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Nieobsługiwany harmonogram</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Uruchomiono</translation>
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
        <translation>Bez zaokrąglania GB</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Zaokrąglanie do 1 GB</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Zaokrąglanie do 10 GB</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Brak błędu.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Niepowodzenie.</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Zasób niedostępny.</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dane poza zakresem.</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowe żądanie.</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy parametr żądania.</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy identyfikator macierzy.</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy identyfikator dysku.</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy identyfikator ekspandera.</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy identyfikator multipleksera portów.</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy identyfikator dysku blokowego.</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy identyfikator urządzenia.</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy tryb RAID.</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieobsługiwane.</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nie można przekazać polecenia, ponieważ urządzenie docelowe jest zajęte.</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dysk należy do macierzy i działa prawidłowo.</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Rozmiar docelowy nie może być mniejszy niż źródłowy.</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dysk nie jest dyskiem zapasowym.</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dysk jest dyskiem zapasowym.</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Żądany dysk nie istnieje.</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dysk jest już przydzielony.</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Liczba dysków nie spełnia wymagań dla wybranego poziomu RAID.</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Macierz nie jest gotowa do przyjmowania żądań.</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Macierz nie istnieje.</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Macierz jest gotowa.</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Na macierzy trwa operacja w tle.</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Na macierzy nie wykonano jeszcze operacji w tle.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Trwa operacja w tle.</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Błąd wewnętrzny. Identyfikator macierzy niedostępny.</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nie można utworzyć macierzy z dyskiem ATAPI.</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowa liczba dysków parzystości dla RAID 6.</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy rozmiar bloku.</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Podniesienie poziomu RAID nie jest wymagane.</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Niezgodny rozmiar bloku paska.</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Podniesienie poziomu RAID nie jest obsługiwane.</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Macierz nie jest w pełni zainicjalizowana.</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowa nazwa macierzy.</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dyski są różnego typu.</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dyski mają różne rozmiary bloku.</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Trwa podnoszenie poziomu RAID innej macierzy. Naraz można przetwarzać tylko jedną macierz.</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Na macierzy wykonywana jest operacja w tle.</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nie można jednocześnie wykonywać więcej niż jednego sprawdzania dysku.</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Identyfikatory urządzenia i produktu nie są zgodne.</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowa liczba dysków.</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowa operacja w tle.</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Wybrane dyski należą do innego urządzenia.</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowy typ pamięci flash.</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowa operacja na pamięci flash.</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Na macierzy działa system operacyjny.</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Na dysku działa system operacyjny.</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Urządzenie jest zajęte.</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nieprawidłowe dane deskryptora pamięci flash.</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nie można wykonywać kilku sprawdzeń dysków jednocześnie. Zaczekaj na zakończenie bieżącego sprawdzania dysku, zanim uruchomisz kolejne.</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Dysk zapasowy jest w użyciu.</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Włączono SMART w urządzeniu %1.</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Wyłączono SMART w urządzeniu %1.</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Włączono alarm w urządzeniu %1.</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Wyłączono alarm w urządzeniu %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Włączono automatyczną odbudowę w urządzeniu %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Wyłączono automatyczną odbudowę w urządzeniu %1.</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Zmieniono szybkość sprawdzania dysków w urządzeniu %1.</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: utracone zdarzenia: %2 / %3 obejmuje zdarzenia: %4.</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Urządzenie %1 jest zablokowane i niedostępne.</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Urządzenie %1 jest odblokowane i gotowe do użycia.</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 jest w trybie offline.</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 jest w trybie online.</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Utworzono %1.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Usunięto %1.</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 jest zdegradowana.</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Brak dysku nadmiarowego dla %1.</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Zmieniono tryb pamięci podręcznej dla %1.</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Synchronizacja %1 zakończona powodzeniem.</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: rozpoczęto.</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: uruchomiono ponownie.</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: wstrzymano.</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: wznowiono.</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: przerwano.</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: zakończono.</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: ukończono %2%.</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: niepowodzenie.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: automatycznie wstrzymano.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności macierzy %1: automatycznie wznowiono.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: rozpoczęto.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: uruchomiono ponownie.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: wstrzymano.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: wznowiono.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: przerwano.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: zakończono.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: ukończono %2%.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: niepowodzenie.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: automatycznie wstrzymano.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Naprawa spójności macierzy %1: automatycznie wznowiono.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: rozpoczęto.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: uruchomiono ponownie.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: wstrzymano.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: wznowiono.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: przerwano.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: zakończono.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: ukończono %2%.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: niepowodzenie.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: automatycznie wstrzymano.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Szybka inicjalizacja macierzy %1: automatycznie wznowiono.</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: rozpoczęto.</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: uruchomiono ponownie.</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: wstrzymano.</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: wznowiono.</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: przerwano.</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: zakończono.</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: ukończono %2%.</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: niepowodzenie.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: automatycznie wstrzymano.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Pełna inicjalizacja macierzy %1: automatycznie wznowiono.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: rozpoczęto.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: uruchomiono ponownie.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: wstrzymano.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: wznowiono.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: przerwano.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: zakończono.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: ukończono %2%.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: niepowodzenie.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: automatycznie wstrzymano.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicjalizacja pierwszoplanowa macierzy %1: automatycznie wznowiono.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: rozpoczęto.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: uruchomiono ponownie.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: wstrzymano.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: wznowiono.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: przerwano.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: zakończono.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: ukończono %2%.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: niepowodzenie.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: automatycznie wstrzymano.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Odbudowa dysku w macierzy %1: automatycznie wznowiono.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: rozpoczęto.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: uruchomiono ponownie.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: wstrzymano.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: wznowiono.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: przerwano.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: zakończono.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: ukończono %2%.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: niepowodzenie.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: automatycznie wstrzymano.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Podniesienie poziomu RAID macierzy %1: automatycznie wznowiono.</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sprawdzanie spójności wykryło poważne błędy w %1 (niespójny LBA %2 %3).</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translation>Zmieniono %1 na %2.</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 jest zablokowana.</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 jest odblokowana.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 jest w trybie offline.</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 jest w trybie online.</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Brak dysku %1.</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Przekroczono limit czasu dysku %1.</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Błąd odczytu/zapisu dysku %1.</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Uruchomiono SMART na dysku %1.</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Naprawianie błędu dysku %1.</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 jest podłączony.</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 nie jest podłączony.</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 został przydzielony jako dysk zapasowy.</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 nie jest już dyskiem zapasowym.</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Przekroczono próg SMART na dysku %1.</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Odpytywanie SMART na dysku %1 nie powiodło się.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Tabela uszkodzonych bloków na dysku %1 jest zapełniona w 80%.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Tabela uszkodzonych bloków na dysku %1 jest pełna.</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Ponownie przydzielono uszkodzony blok na dysku %1.</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Zmieniono tryb pamięci podręcznej dysku %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: rozpoczęto.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: uruchomiono ponownie.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: wstrzymano.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: wznowiono.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: przerwano.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: zakończono.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: ukończono %2%.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: niepowodzenie.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: automatycznie wstrzymano.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sprawdzanie dysku %1: automatycznie wznowiono.</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Polecenie [0x%2] na dysku %1 nie powiodło się. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Wykryto uszkodzony sektor na dysku %1 w LBA 0x%2%08x, liczba=%3.</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Naprawiono uszkodzony sektor na dysku %1 w LBA 0x%2%08x, liczba=%3.</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 stał się dyskiem wolnym.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 jest w trybie offline: zwykły dysk w porcie z włączonym AES.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 jest w trybie offline: zaszyfrowany dysk w porcie z wyłączonym AES.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 jest w trybie offline: niezgodność szyfrów dysku i portu.</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk zapasowy %1 został użyty przez macierz %2.</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Wykryto uszkodzony sektor podczas odczytu dysku %1 w LBA 0x%2%08x, liczba=%3.</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Wykryto uszkodzony sektor podczas zapisu na dysk %1 w LBA 0x%2%08x, liczba=%3.</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 jest zablokowany.</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Dysk %1 jest odblokowany.</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Pobrany obraz pamięci flash jest uszkodzony.</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Błąd kasowania pamięci flash.</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Przekroczono limit czasu kasowania pamięci flash.</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Błąd pamięci flash.</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Zapisywanie obrazu w pamięci flash: %1.</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Zakończono zapisywanie nowych obrazów oprogramowania układowego w pamięci flash.</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Błąd programowania pamięci flash.</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Przekroczono limit czasu programowania pamięci flash.</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Nieznany typ układu pamięci flash.</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Nieznany zestaw poleceń pamięci flash.</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Weryfikacja pamięci flash nie powiodła się.</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Zmieniono częstotliwość zapisu pamięci flash na %1 s.</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Zwykła operacja zapisu w pamięci flash nie powiodła się.</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Zwykła operacja odczytu pamięci flash nie powiodła się.</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Aktualizacja obrazu zakończona powodzeniem.</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Kopia zapasowa obrazu wykonana pomyślnie.</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Aktualizacja obrazu nie powiodła się.</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Kopia zapasowa obrazu nie powiodła się.</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Nieprawidłowa generacja obrazu.</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Nieprawidłowa generacja podwójnego obrazu.</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Uszkodzony nagłówek obrazu (nieprawidłowy podpis).</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Nieprawidłowe dane obrazu pamięci flash.</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Nieprawidłowe dane i nagłówek obrazu.</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Wyczyszczono konfigurację.</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Zmieniono szybkość operacji w tle na %1%.</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Krytyczny błąd oprogramowania układowego: %1.</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Przywrócono ustawienia fabryczne.</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Otrzymano od komputera polecenie hibernacji.</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Wielobitowy błąd ECC: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Jednobitowy błąd ECC: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Otrzymano od komputera polecenie wyłączenia.</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Ustawiono czas na %1 (%2 s od włączenia zasilania).</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Użytkownik uruchomił debuger oprogramowania układowego.</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Zakończono formatowanie %1.</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Rozpoczęto formatowanie %1.</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Operacja zapisu z ponownym przydziałem na %1: %2%.</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Nieoczekiwany sense: %1, CDB%2, sense: %3.</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Brakujący dysk zastąpiono dyskiem %1 w macierzy %2, wiersz %3.</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>%1 nie jest zgodnym urządzeniem.</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Podczas rozruchu brak dysku w konfiguracji macierzy %1.</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Macierz %1 przejdzie w tryb offline podczas rozruchu z powodu brakujących dysków.</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Brak macierzy %1 podczas rozruchu.</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Brak poprzedniej konfiguracji podczas rozruchu.</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Dysk %1 jest za mały, aby użyć go do automatycznej odbudowy.</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Zmieniono szybkość synchronizacji na %1%.</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Zmieniono szybkość inicjalizacji na %1%.</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Zmieniono szybkość odbudowy na %1%.</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Zmieniono szybkość podnoszenia poziomu RAID na %1%.</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Zmieniono szybkość sprawdzania dysków na %1%.</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Alarm adaptera wyciszony.</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie utworzenia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie utworzenia RAID %1 potwierdzone (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie utworzenia RAID %1 anulowane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Przekroczono limit czasu żądania utworzenia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie utworzenia RAID %1 wykonane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie usunięcia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie usunięcia RAID %1 potwierdzone (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie usunięcia RAID %1 anulowane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Przekroczono limit czasu żądania usunięcia RAID %1 (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie usunięcia RAID %1 wykonane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji potwierdzone (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji anulowane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Przekroczono limit czasu żądania zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji wykonane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji potwierdzone.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji anulowane.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Przekroczono limit czasu żądania zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji wykonane.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji potwierdzone (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji anulowane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Przekroczono limit czasu żądania zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji wykonane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji potwierdzone.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji anulowane.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Przekroczono limit czasu żądania zmiany konfiguracji.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji wykonane.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji potwierdzone (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji anulowane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Przekroczono limit czasu żądania zmiany konfiguracji (przycisk zasilania).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Żądanie zmiany konfiguracji wykonane (przycisk zasilania).</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: temperatura prawidłowa.</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: wysoka temperatura.</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: krytyczna temperatura. Wymagane natychmiastowe działanie.</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: wentylator %2 sprawny.</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: wykryto uszkodzony wentylator %2.</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: brak wentylatora %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: alarm zasilacza %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: zasilacz %2 gotowy.</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: wybrano wyciszenie.</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: wybrano identyfikację.</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identyfikacja włączona.</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identyfikacja wyłączona.</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: obudowa otwarta.</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: obudowa zamknięta.</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: niski poziom zasilania.</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 jest w stanie bezczynności.</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Podłączono %1.</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Odłączono %1.</translation>
    </message>
</context>
<context>
    <name>ModifyArrayWizardBivane</name>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequest</name>
    <message>
        <source>Push to confirm</source>
        <translation>Naciśnij, aby potwierdzić</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translation>Zmiana macierzy</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequestPage</name>
    <message>
        <source>Use the end of a small pointed object to push the RAID confirmation button.</source>
        <translation>Naciśnij przycisk potwierdzenia RAID końcówką małego, ostro zakończonego przedmiotu.</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translation>Naciśnij przycisk zasilania, aby potwierdzić zmianę macierzy.</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Czekaj</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translation>Żądanie zostało anulowane z powodu przekroczenia limitu czasu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Wymagane uprawnienie</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tarnwell requires permission to manage compatible Kelvor storage devices. Please go to Privacy &amp; Security Preferences to allow Tarnwell access removable volumes.</source>
        <translation>Tarnwell wymaga uprawnienia do zarządzania zgodnymi urządzeniami pamięci masowej Kelvor. Przejdź do preferencji Prywatność i ochrona, aby zezwolić Tarnwell na dostęp do woluminów wymiennych.</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translation>Wykryto nowe urządzenie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <extracomment>Placeholder is adapter name, for example: Kelvor Pentvane.</extracomment>
        <translation>Czy przejść do %1?</translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translation>Brak ochrony</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translation>Brakuje dysku lub występują na nim błędy. Dane nie zostały utracone, ale ochrona RAID nie jest już dostępna. Jak najszybciej wymień brakujący dysk, aby uniknąć utraty danych.</translation>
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
        <translation>Brak ochrony</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translation>RAID 0 nie chroni danych w macierzy.</translation>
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
        <translation>Ustawienie kilku suwaków na Wysoki może wpłynąć na wydajność.</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translation>Wysyłaj informacje o użytkowaniu</translation>
    </message>
    <message>
        <source>Help Kelvor improve your user experience.</source>
        <translation>Pomóż Kelvor ulepszać Twoje wrażenia z użytkowania.</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translation>Anonimowe dane o użytkowaniu są wysyłane, gdy masz połączenie z internetem.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Tarnwell is built with Qt framework under LGPL v.3 license.</source>
        <translation>Tarnwell powstał z użyciem frameworka Qt na licencji LGPL v.3.</translation>
    </message>
    <message>
        <source>License details</source>
        <translation>Szczegóły licencji</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translation>Dyski</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n dysk</numerusform>
            <numerusform>%n dyski</numerusform>
            <numerusform>%n dysków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translation>
            <numerusform>%n zapasowy</numerusform>
            <numerusform>%n zapasowe</numerusform>
            <numerusform>%n zapasowych</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translation>zapasowy</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Dysk %1 (zapasowy)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translation>Trwa SMART</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Pojemność</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(Niezainicjalizowana)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Zarządzaj</translation>
    </message>
    <message>
        <source>Array details</source>
        <translation>Szczegóły macierzy</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translation>RAID uszkodzony.</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translation>Brak ochrony.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>Więcej informacji.</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>DYSK</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>POJEMNOŚĆ</translation>
    </message>
    <message>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STAN</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translation>Inicjalizacja w tle</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translation>Niedostępne z jednego z powodów: macierz została już zainicjalizowana lub trwa inna operacja dyskowa.</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translation>Kasuje macierz i naprawia błędy sektorów, które mogą prowadzić do uszkodzenia danych. W zależności od pojemności macierzy inicjalizacja może trwać godziny lub dni. W trakcie inicjalizacji można bezpiecznie zapisywać nowe dane.</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Sprawdzanie spójności</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translation>Niedostępne z jednego lub kilku powodów: najpierw należy wykonać inicjalizację w tle; trwa inna operacja dyskowa; RAID jest zdegradowany, uszkodzony lub tylko częściowo zoptymalizowany.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translation>Skanuje macierz w celu sprawdzenia integralności danych. Pozwala ocenić kondycję macierzy bez naprawiania błędów.</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translation>Sprawdzanie i naprawa spójności</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translation>Skanuje macierz w celu sprawdzenia integralności danych i naprawia wszystkie błędy. Ponieważ macierz jest modyfikowana, istnieje ryzyko utraty danych.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Important Note:</source>
        <translation>Ważne:</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>Opcja planowania kontroli i napraw konserwacyjnych została usunięta z Tarnwell. Nadal możesz jednak ręcznie uruchamiać kontrole konserwacyjne w razie potrzeby.</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translation>Dysk %1 (globalny zapasowy)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Dysk %1 (zapasowy)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translation>Globalny dysk zapasowy</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Czynności</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translation>Sprawdź dysk</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>Sprawdź dysk</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Dodaj dysk zapasowy</translation>
    </message>
    <message>
        <source>please choose</source>
        <translation>wybierz</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translation>Dodaj do macierzy</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translation>Usuń z globalnych dysków zapasowych</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Usuń z dysków zapasowych</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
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
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translation>Pobieranie dziennika zdarzeń</translation>
    </message>
    <message>
        <source>%1 (*.log)</source>
        <translation>%1 (*.log)</translation>
    </message>
    <message>
        <source>Kelvor log files</source>
        <translation>Pliki dziennika Kelvor</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Pobierz dziennik</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informacyjne</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORIA</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>(Niezainicjalizowana)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Podnieś poziom</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Dodaj dysk zapasowy</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Pamięć podręczna dysków</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translation>Pamięć podręczna macierzy</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translation>Odbuduj macierz</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Macierz</translation>
    </message>
    <message>
        <source>RAID ARRAYS</source>
        <translation>MACIERZE RAID</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>POJEMNOŚĆ</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translation>ROZKŁAD</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STAN</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Utwórz macierz</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <extracomment>Placeholder is PC or Mac keyword</extracomment>
        <translation>Możesz utworzyć kilka macierzy, ale połączenie USB ogranicza dostęp do macierzy zawierającej dysk 1. Połączenie Thunderbolt umożliwia komputerowi %1 dostęp do wielu macierzy.</translation>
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
        <translation>Szczegóły dotyczące pojemności dysków:</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <extracomment>First placeholder is adapter name, second - Pellum download link</extracomment>
        <translation>Urządzenie %1 jest zablokowane i niedostępne. Odblokuj je za pomocą %2.</translation>
    </message>
    <message>
        <source>Pellum</source>
        <translation>Pellum</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translation>Urządzenie jest zablokowane.</translation>
    </message>
    <message>
        <source>Unlock with Pellum.</source>
        <translation>Odblokuj za pomocą Pellum.</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translation>Utwórz macierz, aby rozpocząć</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Utwórz macierz</translation>
    </message>
</context>
<context>
    <name>PageOverviewFirmwareOutOfDate</name>
    <message>
        <source>RAID Firmware</source>
        <translation>Oprogramowanie układowe RAID</translation>
    </message>
    <message>
        <source>System Firmware</source>
        <translation>Oprogramowanie układowe systemu</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Oprogramowanie układowe</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Tarnwell.</source>
        <extracomment>%1 is the kind of firmware, %2 the device&apos;s model</extracomment>
        <translation>Wersja %1 w urządzeniu %2 nie jest zgodna z tą wersją Tarnwell.</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adapter</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translation>Niezgodne oprogramowanie układowe</translation>
    </message>
    <message>
        <source>To use Tarnwell, please</source>
        <extracomment>The link &quot;update the firmware&quot; follows the word &quot;please&quot;</extracomment>
        <translation>Aby korzystać z Tarnwell,</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <extracomment>Leads to the Update page</extracomment>
        <translation>zaktualizuj oprogramowanie układowe</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>Urządzenie &lt;b&gt;%1&lt;/b&gt; jest w trybie bezczynności. Aby uzyskać dostęp do pamięci masowej, krótko naciśnij przycisk zasilania.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>Urządzenie &lt;b&gt;%1&lt;/b&gt; jest w trybie bezczynności. Gdy urządzenie &lt;b&gt;%1&lt;/b&gt; jest bezczynne, możesz łączyć urządzenia Thunderbolt 3 szeregowo. Aby uzyskać dostęp do pamięci masowej, krótko naciśnij przycisk zasilania.</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translation>Tryb niskiego poboru mocy.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>Więcej informacji.</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Kelvor storage device to get started.</source>
        <translation>Podłącz urządzenie pamięci masowej Kelvor, aby rozpocząć.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Wyszukaj ponownie</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Czekaj...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nazwa urządzenia</translation>
    </message>
    <message>
        <source>%1 characters max</source>
        <translation>Maks. %1 znaków</translation>
    </message>
    <message>
        <source>Letters and numbers</source>
        <translation>Litery i cyfry</translation>
    </message>
    <message>
        <source>Limited symbols: %1</source>
        <translation>Dozwolone symbole: %1</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translation>WYDAJNOŚĆ</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Szczegóły urządzenia</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translation>Przesuń suwak, aby przydzielić poziom obciążenia procesora. Wyższy poziom może spowolnić działanie.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicjalizacja</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Odbudowa</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Podnieś poziom</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Sprawdzanie dysku</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translation>Odpytuj stan SMART</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translation>Automatyczna odbudowa</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translation>Alarm dźwiękowy</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translation>Wycisz alarm</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translation>Zapisywanie ustawień urządzenia</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translation>Zarejestruj urządzenie</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
</context>
<context>
    <name>PageUpdates</name>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Aktualizacja ręczna</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Użyj systemowych ustawień serwera proxy</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translation>Pobierz instalator</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translation>OPROGRAMOWANIE UKŁADOWE SYSTEMU</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translation>OPROGRAMOWANIE UKŁADOWE RAID</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translation>Pobierz i zaktualizuj</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translation>Następna</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n zadanie gotowe</numerusform>
            <numerusform>%n zadania gotowe</numerusform>
            <numerusform>%n zadań gotowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n zadanie w toku</numerusform>
            <numerusform>%n zadania w toku</numerusform>
            <numerusform>%n zadań w toku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n zadanie wstrzymane</numerusform>
            <numerusform>%n zadania wstrzymane</numerusform>
            <numerusform>%n zadań wstrzymanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n zadanie przerwane</numerusform>
            <numerusform>%n zadania przerwane</numerusform>
            <numerusform>%n zadań przerwanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n zadanie zakończone niepowodzeniem</numerusform>
            <numerusform>%n zadania zakończone niepowodzeniem</numerusform>
            <numerusform>%n zadań zakończonych niepowodzeniem</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Pokaż więcej</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tarnwell is already open. Do you want to close the current session and then open Tarnwell again?</source>
        <translation>Tarnwell jest już otwarty. Czy zamknąć bieżącą sesję i otworzyć Tarnwell ponownie?</translation>
    </message>
    <message>
        <source>Unable to close Tarnwell. Check the current session to see if there is a problem.</source>
        <translation>Nie można zamknąć Tarnwell. Sprawdź, czy w bieżącej sesji nie występuje problem.</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translation>Niezdefiniowane zdarzenie</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Macierz</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translation>Nieprawidłowe parametry zdarzenia</translation>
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
        <translation>Co najmniej 2 dyski.</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translation>Wymagane 2 dyski.</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translation>Co najmniej 3 dyski.</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translation>Co najmniej 4 dyski.</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translation>Co najmniej 6 dysków.</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translation>Co najmniej 8 dysków.</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation>Niezdefiniowane</translation>
    </message>
</context>
<context>
    <name>QuickCustomPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translation>Konfiguracja RAID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Tarnwell automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translation>Tarnwell automatycznie tworzy macierz w zależności od liczby dostępnych dysków:
2 dyski = RAID 1
3 dyski lub więcej = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowo</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translation>Wybierz poziom RAID i ustawienia macierzy.</translation>
    </message>
</context>
<context>
    <name>QuilletDriverInstallationWizard</name>
    <message>
        <source>Install Driver</source>
        <translation>Instalacja sterownika</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID uszkodzony</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translation>Macierz RAID uległa awarii z powodu brakujących dysków lub błędów dysków.</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Tarnwell for the array&apos;s status.</source>
        <translation>Niestety w przypadku awarii macierzy RAID wszystkie dane zostają utracone. Aby potwierdzić uszkodzenie RAID, wyłącz urządzenie i ponownie osadź wszystkie dyski. Następnie włącz urządzenie i sprawdź stan macierzy w Tarnwell.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>RAIDChoice</name>
    <message>
        <source>Mirror, parity</source>
        <translation>Odbicie lustrzane, parzystość</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parzystość</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parzystość</translation>
    </message>
</context>
<context>
    <name>RAIDSelectorV2</name>
    <message>
        <source>Disk %1</source>
        <extracomment>placeholder is the disk ID</extracomment>
        <translation>Dysk %1</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSparePage</name>
    <message>
        <source>Are you sure you want to remove Disk %1 as a spare drive?</source>
        <translation>Czy na pewno usunąć dysk %1 z dysków zapasowych?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translation>Usuwanie dysku %1 z dysków zapasowych</translation>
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
        <translation>Zmiana nazwy %1</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translation>Macierz</translation>
    </message>
</context>
<context>
    <name>RestartPage</name>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Restart Your Computer</source>
        <translation>Uruchom ponownie komputer</translation>
    </message>
    <message>
        <source>Restart your computer to complete the driver update.</source>
        <translation>Uruchom ponownie komputer, aby zakończyć aktualizację sterownika.</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translation>Włączenie odpytywania SMART może zmniejszyć wydajność. Czy włączyć SMART?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translation>Edycja harmonogramu</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Nowy harmonogram</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Witamy w %1</translation>
    </message>
    <message>
        <source>Sign into Tarnwell to review and manage settings.</source>
        <translation>Zaloguj się do Tarnwell, aby przeglądać ustawienia i nimi zarządzać.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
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
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>GLOBAL SPARES</source>
        <translation>GLOBALNE DYSKI ZAPASOWE</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translation>GLOBALNY DYSK ZAPASOWY</translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation>PRZEGLĄD</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translation>MACIERZE</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Dysk %1 (zapasowy)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Dysk %1</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translation>DOSTĘPNE DYSKI</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translation>ZARZĄDZANIE</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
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
        <translation>Identyfikator urządzenia</translation>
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
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translation>Bieżąca szybkość</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translation>Obsługiwane funkcje</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoPage</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translation>Szczegóły dysku %1</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Kelvor adapter</source>
        <translation>Adapter Kelvor</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Tryb uśpienia</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Button text, activate sleep mode on Kelvor Adappter</extracomment>
        <translation>Uśpij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <extracomment>Placeholder is adapter name.</extracomment>
        <translation>Czy na pewno przełączyć %1 w tryb uśpienia?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translation>Wszystkie trwające transfery danych zostaną utracone. Zadania inicjalizacji i synchronizacji będą jednak kontynuowane po włączeniu urządzenia.</translation>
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
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translation>Stan SMART – dysk [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translation>SMART to skrót od Self-Monitoring, Analysis, and Reporting Technology (technologia samodzielnego monitorowania, analizy i raportowania). Stan SMART służy wyłącznie do celów informacyjnych przy diagnozowaniu dysków.</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>STAN</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translation>ATRYBUT</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WARTOŚĆ</translation>
    </message>
    <message>
        <source>WORST</source>
        <translation>NAJGORSZA</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>PRÓG</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translation>WARTOŚĆ SUROWA 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translation>WARTOŚĆ SUROWA 1</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Hardware: Serious</source>
        <translation>Sprzęt: poważny problem</translation>
    </message>
    <message>
        <source>Hardware: Warning</source>
        <translation>Sprzęt: ostrzeżenie</translation>
    </message>
    <message>
        <source>Hardware: OK</source>
        <translation>Sprzęt: OK</translation>
    </message>
</context>
<context>
    <name>StorageView</name>
    <message>
        <source>Spare</source>
        <translation>Zapasowy</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <extracomment>placeholder is the type of file system</extracomment>
        <translation>Automatycznie (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translation>Wymagane ręczne formatowanie</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Nazwa macierzy</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>Poziom RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Liczba dysków</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Dostępna pojemność</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translation>Dysk zapasowy</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translation>1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Nadmiarowość</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Pamięć podręczna dysków</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Rozmiar paska</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicjalizacja</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translation>Sformatuj dyski za pomocą narzędzia do formatowania w systemie operacyjnym.</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translation>Pokaż mniej</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
</context>
<context>
    <name>TelemetryNotification</name>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translation>Włączając zbieranie anonimowych danych, pomagasz nam ulepszać aplikację. Nie zbieramy danych osobowych i nigdy nie śledzimy Twojej lokalizacji.</translation>
    </message>
    <message>
        <source>Help us improve %1</source>
        <translation>Pomóż nam ulepszyć %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translation>Wysyłaj anonimowe dane o użytkowaniu</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translation>Nie można wykonać sprawdzania spójności.</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translation>W razie potrzeby przed sprawdzaniem spójności wykonaj inicjalizację w tle.</translation>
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
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translation>Nie można wykonywać więcej niż jednego sprawdzania dysku naraz. Zaczekaj na zakończenie pierwszego sprawdzania dysku.</translation>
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
        <translation>Nie można podnieść poziomu RAID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translation>Wystąpił problem podczas podnoszenia poziomu RAID. Sprawdź macierz pod kątem błędów i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>UnableToRenameArrayToExistsName</name>
    <message>
        <source>The array name already exists.</source>
        <translation>Macierz o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Powtórzona nazwa</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translation>Powtórzona nazwa</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>Macierz o tej nazwie już istnieje.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <extracomment>%1 is what can be updated, for example Tarnwell</extracomment>
        <translation>Dostępna jest aktualizacja dla %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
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
        <translation>Trwa aktualizacja oprogramowania układowego. Zaczekaj na jej zakończenie przed zamknięciem aplikacji.</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translation>Trwa aktualizacja</translation>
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
        <translation>sprawdzanie</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktualne</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translation>Brak połączenia z serwerem aktualizacji</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualPage</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translation>Wybór oprogramowania układowego RAID</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Pliki binarne (*.bin)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>Wybrano &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Plik oprogramowania układowego jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translation>Wybierz plik oprogramowania układowego.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Aktualizacja oprogramowania układowego RAID</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwarePage</name>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translation>Błąd pobierania oprogramowania układowego RAID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>Plik oprogramowania układowego RAID został pobrany.&lt;br&gt;Wybierz Aktualizuj, aby kontynuować.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>Wybrano &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>Plik oprogramowania układowego jest nieprawidłowy.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Aktualizacja oprogramowania układowego RAID</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwarePage</name>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translation>Błąd pobierania oprogramowania układowego systemu. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>Plik oprogramowania układowego systemu został pobrany.&lt;br&gt;Wybierz Aktualizuj, aby kontynuować.</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translation>Aktualizacja oprogramowania układowego systemu</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellPage</name>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translation>Błąd pobierania instalatora. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translation>Plik instalatora jest gotowy. Wybierz Aktualizuj, aby kontynuować.</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellWizard</name>
    <message>
        <source>Update Tarnwell</source>
        <translation>Aktualizacja Tarnwell</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwarePage</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Updating (%1%).</source>
        <translation>Aktualizowanie (%1%).</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translation>Błąd aktualizacji oprogramowania układowego.</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Kelvor volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.</source>
        <extracomment>%1 is the file browser&apos;s name, %2 the cable type</extracomment>
        <translation>Aby zakończyć aktualizację, wysuń woluminy Kelvor w: %1, a następnie odłącz kabel %2 z tyłu urządzenia. Odczekaj 10 sekund, aż urządzenie się wyłączy, i ponownie podłącz kabel.</translation>
    </message>
    <message>
        <source>The firmware update is applied when the device powers on.</source>
        <translation>Aktualizacja oprogramowania układowego zostanie zastosowana po włączeniu urządzenia.</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Update firmware</source>
        <translation>Aktualizacja oprogramowania układowego</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translation>Oprogramowanie układowe zostało zainstalowane</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>A driver must be installed to use Tarnwell. Please safely disconnect all devices before continuing with this installer.</source>
        <translation>Aby korzystać z Tarnwell, należy zainstalować sterownik. Przed kontynuowaniem instalacji bezpiecznie odłącz wszystkie urządzenia.</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Kelvor adapter</source>
        <extracomment>Default string value</extracomment>
        <translation>Adapter Kelvor</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <extracomment>Device name</extracomment>
        <translation>Nie można zastosować ustawień dla %1.</translation>
    </message>
</context>
</TS>
