<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdapterInfo</name>
    <message>
        <source>Device details</source>
        <translation>Detalles del dispositivo</translation>
    </message>
</context>
<context>
    <name>AdapterInfoPage</name>
    <message>
        <source>Firmware version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>Bootloader version</source>
        <translation>Versión del cargador de arranque</translation>
    </message>
    <message>
        <source>Driver version</source>
        <translation>Versión del controlador</translation>
    </message>
    <message>
        <source>Vendor version</source>
        <translation>Versión del fabricante</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID del fabricante</translation>
    </message>
    <message>
        <source>Subvendor ID</source>
        <translation>ID del subfabricante</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Subdevice ID</source>
        <translation>ID del subdispositivo</translation>
    </message>
    <message>
        <source>Port count</source>
        <translation>Número de puertos</translation>
    </message>
    <message>
        <source>Supported RAID</source>
        <translation>Niveles RAID compatibles</translation>
    </message>
    <message>
        <source>Supported stripe size</source>
        <translation>Tamaños de franja compatibles</translation>
    </message>
    <message>
        <source>Max disks / Device</source>
        <translation>Máx. discos / dispositivo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayPage</name>
    <message>
        <source>Are you sure you want to remove disk %1 as a global spare and add it to the array?</source>
        <translation>¿Seguro que quiere quitar el disco %1 como disco de reserva global y añadirlo a la matriz?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>AddGlobalSpareToArrayWizard</name>
    <message>
        <source>Add global spare to array</source>
        <translation>Añadir disco de reserva global a la matriz</translation>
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
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>Abbreviation for the days</comment>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>Abbreviation for the days</comment>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>Abbreviation for the days</comment>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>Abbreviation for the days</comment>
        <translation>dom</translation>
    </message>
    <message>
        <source>The device did not accept the schedule.</source>
        <translation>El dispositivo no ha aceptado la programación.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Repetir: </translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>at</source>
        <translation>a las</translation>
    </message>
</context>
<context>
    <name>AddSparePhase</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add a spare drive</source>
        <translation>Añadir un disco de reserva</translation>
    </message>
    <message>
        <source>Click a hard drive to add it as a spare.</source>
        <translation>Haga clic en un disco para añadirlo como disco de reserva.</translation>
    </message>
</context>
<context>
    <name>AlarmMute</name>
    <message>
        <source>Audible alarm</source>
        <translation>Alarma sonora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Do you want to mute the alarm?</source>
        <translation>¿Quiere silenciar la alarma?</translation>
    </message>
</context>
<context>
    <name>AppPermissionPage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>Se necesita permiso para la aplicación</translation>
    </message>
    <message>
        <source>Click Go to open System Preferences &gt; Security and Privacy and choose Allow for the Quillet driver.</source>
        <translation>Haga clic en Ir para abrir Preferencias del Sistema &gt; Seguridad y privacidad y elija Permitir para el controlador Quillet.</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>Se necesitan credenciales de administrador.</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch the Tarnwell manually after the computer has restarted</source>
        <translation>Si es necesario reiniciar, vuelva a abrir Tarnwell manualmente cuando el ordenador se haya reiniciado</translation>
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
        <translation>Nivel RAID</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Disk block</source>
        <translation>Bloque de disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Tamaño de franja</translation>
    </message>
    <message>
        <source>Array cache status</source>
        <translation>Estado de la caché de la matriz</translation>
    </message>
    <message>
        <source>Disk cache status</source>
        <translation>Estado de la caché del disco</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ArrayIsNotOptimizedWarning</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The array is not optimized for performance. Select all disks for a single array or, create an array comprised of all odd number disks or all even number disks.</source>
        <translation>La matriz no está optimizada para el rendimiento. Seleccione todos los discos para una sola matriz o cree una matriz solo con discos impares o solo con discos pares.</translation>
    </message>
</context>
<context>
    <name>ArrayNameAlreadyExistsWarning</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Nombre duplicado</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>Ya existe una matriz con ese nombre.</translation>
    </message>
</context>
<context>
    <name>AssigningDiskPhase</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Assigning disks</source>
        <translation>Asignación de discos</translation>
    </message>
    <message>
        <source>4 TB</source>
        <extracomment>4 Terabytes abbreviation</extracomment>
        <translation>4 TB</translation>
    </message>
    <message>
        <source>For optimal performance, Kelvor recommends creating a single array with 12 hard drives or, 11 hard drives with a spare disk. If you create multiple arrays, avoid adding neighbor hard drives to a single array.</source>
        <translation>Para un rendimiento óptimo, Kelvor recomienda crear una sola matriz con 12 discos, o con 11 discos y un disco de reserva. Si crea varias matrices, no añada discos contiguos a la misma matriz.</translation>
    </message>
    <message>
        <source>For example, do not use disks 1 and 2 in the same array. With smaller arrays, you will have better results by combining even number hard drives in one array and odd number hard drives in another array.</source>
        <translation>Por ejemplo, no use los discos 1 y 2 en la misma matriz. Con matrices más pequeñas obtendrá mejores resultados si combina los discos pares en una matriz y los impares en otra.</translation>
    </message>
    <message>
        <source>Array examples:</source>
        <translation>Ejemplos de matrices:</translation>
    </message>
</context>
<context>
    <name>BellNotificationsPopup</name>
    <message>
        <source>View all notifications</source>
        <translation>Ver todas las notificaciones</translation>
    </message>
</context>
<context>
    <name>BrokenAdapterSettingsFile</name>
    <message>
        <source>Unable to apply settings from the selected file.</source>
        <translation>No se pueden aplicar los ajustes del archivo seleccionado.</translation>
    </message>
</context>
<context>
    <name>ChooseNamePhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Volume name</source>
        <translation>Nombre del volumen</translation>
    </message>
    <message>
        <source>Name the volumes that appear in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>Asigne un nombre a los volúmenes que aparecen en %1.</translation>
    </message>
    <message>
        <source>Name the volume that appears in %1.</source>
        <extracomment>The placeholder is the default file browser name (Explorer/Finder).</extracomment>
        <translation>Asigne un nombre al volumen que aparece en %1.</translation>
    </message>
    <message>
        <source>Volume 1 name</source>
        <translation>Nombre del volumen 1</translation>
    </message>
    <message>
        <source>Volume 2 name</source>
        <translation>Nombre del volumen 2</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Choose RAID level</source>
        <translation>Elegir nivel RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect it for the array.</source>
        <translation>1. Haga clic en un disco para seleccionarlo o deseleccionarlo para la matriz.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Seleccionar RAID</translation>
    </message>
</context>
<context>
    <name>ChooseRAIDPhaseBivane</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Current configuration:</source>
        <translation>Configuración actual:</translation>
    </message>
    <message>
        <source>Modify RAID</source>
        <translation>Modificar RAID</translation>
    </message>
</context>
<context>
    <name>ClearAllNotificationsWarning</name>
    <message>
        <source>Delete notifications</source>
        <translation>Eliminar notificaciones</translation>
    </message>
    <message>
        <source>Delete all notifications?</source>
        <translation>¿Eliminar todas las notificaciones?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Archivos de configuración de Kelvor (*.cfg)</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Load a file</source>
        <translation>Cargar un archivo</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translation>Guardar un archivo</translation>
    </message>
</context>
<context>
    <name>ConfigureRAIDPhase</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Configure RAID</source>
        <translation>Configurar RAID</translation>
    </message>
    <message>
        <source>No effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>No se corrigen los posibles errores de sector. La matriz está disponible al instante, pero no se recomienda por el riesgo de datos dañados.</translation>
    </message>
    <message>
        <source>Minimum effort to fix potential sector errors. Immediate array availability but not recommended due to possibility of corrupt data.</source>
        <translation>Corrección mínima de los posibles errores de sector. La matriz está disponible al instante, pero no se recomienda por el riesgo de datos dañados.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.</source>
        <translation>Corrige errores de sector que pueden dañar los datos. Más rápida que en segundo plano, pero la matriz no está disponible durante la inicialización.</translation>
    </message>
    <message>
        <source>Fixes sector errors that can lead to corrupt data. A background initialization can run for hours or days based upon the array&apos;s capacity.</source>
        <translation>Corrige errores de sector que pueden dañar los datos. Una inicialización en segundo plano puede durar horas o días según la capacidad de la matriz.</translation>
    </message>
    <message>
        <source>Initialize the array to optimize data handling.</source>
        <translation>Inicialice la matriz para optimizar el manejo de los datos.</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Nombre de la matriz</translation>
    </message>
    <message>
        <source>Auto format</source>
        <translation>Formato automático</translation>
    </message>
    <message>
        <source>Automatically format the hard drives when creating a RAID array. Formatting is optimized for the operation system via a single volume.</source>
        <translation>Formatea automáticamente los discos al crear una matriz RAID. El formato se optimiza para el sistema operativo con un único volumen.</translation>
    </message>
    <message>
        <source>Spare drive</source>
        <translation>Disco de reserva</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Caché de disco</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</source>
        <translation>&lt;b&gt;%1: &lt;/b&gt;%2&lt;br&gt;&lt;b&gt;%3: &lt;/b&gt;%4</translation>
    </message>
    <message>
        <source>Optimize performance (default)</source>
        <translation>Optimizar rendimiento (predeterminado)</translation>
    </message>
    <message>
        <source>Enabling the cache optimizes performance. However, protection is decreased since a power loss or system error clears all cached data.</source>
        <translation>La caché optimiza el rendimiento. Sin embargo, la protección disminuye, ya que un corte de corriente o un error del sistema borra todos los datos en caché.</translation>
    </message>
    <message>
        <source>Optimize protection</source>
        <translation>Optimizar protección</translation>
    </message>
    <message>
        <source>To prevent data loss in case of system error or power loss, disable the cache on the disks. Performance can be affected.</source>
        <translation>Para evitar la pérdida de datos en caso de error del sistema o corte de corriente, desactive la caché de los discos. El rendimiento puede verse afectado.</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Tamaño de franja</translation>
    </message>
    <message>
        <source>Use a large stripe size for big files (e.g. video)
Use a small stripe size for smaller files (e.g. databases)</source>
        <translation>Use un tamaño de franja grande para archivos grandes (p. ej., vídeo)
Use un tamaño de franja pequeño para archivos pequeños (p. ej., bases de datos)</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicialización</translation>
    </message>
</context>
<context>
    <name>ConfirmationPhaseBivane</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the array? All files will be deleted.</source>
        <translation>¿Seguro que quiere modificar la matriz? Se eliminarán todos los archivos.</translation>
    </message>
</context>
<context>
    <name>CreateArrayWizard</name>
    <message>
        <source>RAID setup</source>
        <translation>Configuración de RAID</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>App permission required</source>
        <translation>Se necesita permiso para la aplicación</translation>
    </message>
    <message>
        <source>Go to %1. 
Click on the information icon %2.
Find the %3 and enable it.</source>
        <translation>Vaya a %1. 
Haga clic en el icono de información %2.
Busque %3 y actívelo.</translation>
    </message>
    <message>
        <source>Please go to Privacy and Security settings to allow Tarnwell to install the driver. The installer cannot continue without permission.</source>
        <translation>Vaya a los ajustes de Privacidad y seguridad para permitir que Tarnwell instale el controlador. La instalación no puede continuar sin permiso.</translation>
    </message>
    <message>
        <source>Admin credentials required.</source>
        <translation>Se necesitan credenciales de administrador.</translation>
    </message>
    <message>
        <source>If a reboot is required, please relaunch Tarnwell manually after the computer has restarted</source>
        <translation>Si es necesario reiniciar, vuelva a abrir Tarnwell manualmente cuando el ordenador se haya reiniciado</translation>
    </message>
</context>
<context>
    <name>DataUsePolicies</name>
    <message>
        <source>Please read Kelvor&apos;s policies regarding app use and privacy. Policies must be accepted to continue.</source>
        <translation>Lea las políticas de Kelvor sobre el uso de la aplicación y la privacidad. Debe aceptarlas para continuar.</translation>
    </message>
    <message>
        <source>Kelvor&apos;s application and data policies</source>
        <translation>Políticas de aplicación y datos de Kelvor</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>Declaración de privacidad</translation>
    </message>
    <message>
        <source>I accept the</source>
        <translation>Acepto:</translation>
    </message>
</context>
<context>
    <name>DeleteArray</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>¿Seguro que quiere eliminar %1?</translation>
    </message>
</context>
<context>
    <name>DisableSchedulingNotification</name>
    <message>
        <source>Scheduling Option Removed</source>
        <translation>Opción de programación eliminada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>La opción de programar comprobaciones y reparaciones de mantenimiento se ha eliminado de Tarnwell. No obstante, puede seguir iniciando comprobaciones de mantenimiento manualmente cuando lo necesite.</translation>
    </message>
</context>
<context>
    <name>DiskManagementLauncher</name>
    <message>
        <source>Disk Utility</source>
        <comment>MacOS Disk Utility application</comment>
        <translation>Utilidad de Discos</translation>
    </message>
</context>
<context>
    <name>DownloadWizardPage</name>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>EmailSettingsWizard</name>
    <message>
        <source>Email Settings</source>
        <translation>Ajustes de correo electrónico</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Email server</source>
        <translation>Servidor de correo</translation>
    </message>
    <message>
        <source>Kelvor</source>
        <translation>Kelvor</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom E-Mail server type</comment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informativas</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>EventsLogNotSavedWarning</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Unable to save the events log to the selected file.</source>
        <translation>No se puede guardar el registro de eventos en el archivo seleccionado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FormattingStoragePopup</name>
    <message>
        <source>Formatting Kelvor storage</source>
        <translation>Formateando el almacenamiento Kelvor</translation>
    </message>
    <message>
        <source>Please do not disconnect your Kelvor storage device during the format and do not connect another storage device.</source>
        <translation>No desconecte su dispositivo de almacenamiento Kelvor durante el formateo ni conecte otro dispositivo de almacenamiento.</translation>
    </message>
</context>
<context>
    <name>HamburgerButton</name>
    <message>
        <source>No Device</source>
        <translation>Ningún dispositivo</translation>
    </message>
    <message>
        <source>Scan for new devices</source>
        <translation>Buscar dispositivos nuevos</translation>
    </message>
    <message>
        <source>Mute on/off</source>
        <translation>Silencio sí/no</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Reposo</translation>
    </message>
</context>
<context>
    <name>Helpers</name>
    <message>
        <source>You can run disk check after the current operation is complete.</source>
        <translation>Podrá comprobar el disco cuando termine la operación en curso.</translation>
    </message>
    <message>
        <source>Rebuild in progress</source>
        <translation>Reconstrucción en curso</translation>
    </message>
    <message>
        <source>Consistency check and fix in progress</source>
        <translation>Comprobación y corrección de coherencia en curso</translation>
    </message>
    <message>
        <source>Consistency check in progress</source>
        <translation>Comprobación de coherencia en curso</translation>
    </message>
    <message>
        <source>Initialization in progress</source>
        <translation>Inicialización en curso</translation>
    </message>
    <message>
        <source>Upgrade in progress</source>
        <translation>Actualización en curso</translation>
    </message>
    <message>
        <source>Disk check in progress</source>
        <translation>Comprobación de disco en curso</translation>
    </message>
</context>
<context>
    <name>Helpers::ActualVersionHelper</name>
    <message>
        <source>Never</source>
        <comment>Last update checking date time format</comment>
        <translation>Nunca</translation>
    </message>
</context>
<context>
    <name>Helpers::PDItemManageFunctionHelper</name>
    <message>
        <source>Checking disk (%1%)</source>
        <comment>For example: Checking disk (85%)</comment>
        <translation>Comprobando disco (%1%)</translation>
    </message>
    <message>
        <source>Checking disk %1</source>
        <translation>Comprobando disco %1</translation>
    </message>
</context>
<context>
    <name>InitializeArraySingleWizard</name>
    <message>
        <source>Background initialization</source>
        <translation>Inicialización en segundo plano</translation>
    </message>
    <message>
        <source>Initialize %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation>Inicializar %1</translation>
    </message>
    <message>
        <source>Initializing the array helps to prevent errors while handling data. Also, consistency checks to review and repair data errors are only available for initialized arrays.</source>
        <translation>Inicializar la matriz ayuda a evitar errores al manejar los datos. Además, las comprobaciones de coherencia para revisar y reparar errores de datos solo están disponibles en matrices inicializadas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Back up the array before you start since existing data is deleted during the initialization. However, you can safely write and access new data while the initialization is in progress.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; haga una copia de seguridad de la matriz antes de empezar, ya que los datos existentes se eliminan durante la inicialización. No obstante, puede escribir y acceder a datos nuevos con seguridad mientras la inicialización está en curso.</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InstallationFailedPage</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Unable to install driver</source>
        <translation>No se puede instalar el controlador</translation>
    </message>
    <message>
        <source>Quit Tarnwell and launch it again. Make certain to disconnect all storage devices from the computer before relaunching Tarnwell.</source>
        <translation>Salga de Tarnwell y vuelva a abrirlo. Asegúrese de desconectar todos los dispositivos de almacenamiento del ordenador antes de volver a abrir Tarnwell.</translation>
    </message>
    <message>
        <source>If you continue to receive this message, try uninstalling Tarnwell and download the most recent version from our support site.</source>
        <translation>Si sigue recibiendo este mensaje, desinstale Tarnwell y descargue la versión más reciente de nuestro sitio de soporte.</translation>
    </message>
</context>
<context>
    <name>InstallationFinishedPage</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Installation successful</source>
        <translation>Instalación correcta</translation>
    </message>
    <message>
        <source>Driver is successfully installed. If the device is not detected, please re-connect it to the host.</source>
        <translation>El controlador se ha instalado correctamente. Si no se detecta el dispositivo, vuelva a conectarlo al ordenador.</translation>
    </message>
</context>
<context>
    <name>InstallationInProgressPage</name>
    <message>
        <source>Installation in progress</source>
        <translation>Instalación en curso</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
</context>
<context>
    <name>LicenseDetails</name>
    <message>
        <source>Licence details</source>
        <translation>Detalles de la licencia</translation>
    </message>
    <message>
        <source>Software Legal Notices</source>
        <translation>Avisos legales del software</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LoginWizard</name>
    <message>
        <source>Log into %1</source>
        <translation>Iniciar sesión en %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Enter the computer&apos;s administrator username and password.</source>
        <translation>Introduzca el nombre de usuario y la contraseña de un administrador del ordenador.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Computer administrator</source>
        <translation>Administrador del ordenador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>MailServerUnreachable</name>
    <message>
        <source>Email notifications</source>
        <translation>Notificaciones por correo</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Tarnwell users did not enable email notifications.</source>
        <translation>La función de notificaciones por correo se ha eliminado. Disculpe las molestias; según nuestros datos, los usuarios de Tarnwell no activaban las notificaciones por correo.</translation>
    </message>
</context>
<context>
    <name>ManageArrayWizard</name>
    <message>
        <source>Manage array</source>
        <translation>Gestionar matriz</translation>
    </message>
</context>
<context>
    <name>ManageMenuPhase</name>
    <message>
        <source>Manage array</source>
        <translation>Gestionar matriz</translation>
    </message>
    <message>
        <source>UPGRADE RAID LEVEL</source>
        <translation>ACTUALIZAR NIVEL RAID</translation>
    </message>
    <message>
        <source>Improve data protection.</source>
        <translation>Mejore la protección de los datos.</translation>
    </message>
    <message>
        <source>ADD A SPARE DRIVE</source>
        <translation>AÑADIR DISCO DE RESERVA</translation>
    </message>
    <message>
        <source>A spare drive automatically replaces a failed hard drive.</source>
        <translation>Un disco de reserva sustituye automáticamente a un disco averiado.</translation>
    </message>
    <message>
        <source>DELETE ARRAY</source>
        <translation>ELIMINAR MATRIZ</translation>
    </message>
    <message>
        <source>Warning: Deleting the array deletes all of its data. It cannot be undone.</source>
        <translation>Advertencia: al eliminar la matriz se eliminan todos sus datos. No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>MediaPatrolPDPage</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>HEALTH:</source>
        <translation>ESTADO DE SALUD:</translation>
    </message>
    <message>
        <source>Running disk check...</source>
        <translation>Comprobando el disco...</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>Comprobar disco</translation>
    </message>
    <message>
        <source>SIZE:</source>
        <translation>TAMAÑO:</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Quitar como disco de reserva</translation>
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
        <translation>No se puede iniciar %1 porque hay una comprobación de disco en curso. </translation>
    </message>
    <message>
        <source>You can schedule the %1 for another day or return here once the disk check is complete.</source>
        <extracomment>The placeholder is the name of the operation</extracomment>
        <translation>Puede programar %1 para otro día o volver aquí cuando termine la comprobación del disco.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Upgrade RAID level</source>
        <translation>Actualizar nivel RAID</translation>
    </message>
    <message>
        <source>1. Click a hard drive to select/deselect for the array.</source>
        <translation>1. Haga clic en un disco para seleccionarlo o deseleccionarlo para la matriz.</translation>
    </message>
    <message>
        <source>2. Select RAID</source>
        <translation>2. Seleccionar RAID</translation>
    </message>
</context>
<context>
    <name>MigratePackageVDSummaryPhase</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Nombre de la matriz</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>Nivel RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Número de discos</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Capacidad disponible</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Redundancia</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Caché de disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Tamaño de franja</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicialización</translation>
    </message>
</context>
<context>
    <name>Models::EventItem</name>
    <message>
        <source>just now</source>
        <comment>Elapsed event time</comment>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>seconds ago</source>
        <comment>Elapsed event time</comment>
        <translation>segundos atrás</translation>
    </message>
    <message>
        <source>minutes ago</source>
        <comment>Elapsed event time</comment>
        <translation>minutos atrás</translation>
    </message>
    <message>
        <source>hours ago</source>
        <comment>Elapsed event time</comment>
        <translation>horas atrás</translation>
    </message>
    <message>
        <source>days ago</source>
        <comment>Elapsed event time</comment>
        <translation>días atrás</translation>
    </message>
</context>
<context>
    <name>Models::PDItem</name>
    <message>
        <source>No features found</source>
        <comment>Physical disk features not found</comment>
        <translation>No se han encontrado funciones</translation>
    </message>
</context>
<context>
    <name>Models::PackageVDItem</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID averiado</translation>
    </message>
    <message>
        <source>OK (Not initialized)</source>
        <translation>OK (sin inicializar)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>RAID degraded</source>
        <translation>RAID degradado</translation>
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
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Protection</source>
        <comment>Quillet Bridge API: Virtual disk cache enum description</comment>
        <translation>Protección</translation>
    </message>
    <message>
        <source>Disable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <comment>Quillet Bridge API: Physical disk cache enum description</comment>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Fast</source>
        <comment>Quillet Bridge API: Init type cache enum description</comment>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Foreground</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Background</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Init type enum description</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Check only</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>Solo comprobar</translation>
    </message>
    <message>
        <source>Check and fix</source>
        <comment>Quillet Bridge API: Check type enum description</comment>
        <translation>Comprobar y corregir</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Reconstruyendo</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Comprobación y corrección de coherencia</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Comprobación de coherencia</translation>
    </message>
    <message>
        <source>Quick initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inicialización rápida</translation>
    </message>
    <message>
        <source>Background initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inicialización en segundo plano</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Foreground initialization</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Inicialización en primer plano</translation>
    </message>
    <message>
        <source>Checking the disk</source>
        <comment>Quillet Bridge API: Virtual disk BGA type enum description</comment>
        <translation>Comprobando el disco</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk BGA type enum description</comment>
        <translation>Comprobación de disco</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Running</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Aborted</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Auto paused</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>En pausa automática</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Con errores</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Quillet Bridge API: BGA status type enum description</comment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Quillet Bridge API: BGA control type enum description</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ready but not initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Lista pero sin inicializar</translation>
    </message>
    <message>
        <source>Degraded</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Degradada</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Partially optimized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Parcialmente optimizada</translation>
    </message>
    <message>
        <source>Foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Externa</translation>
    </message>
    <message>
        <source>Importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Externa importable</translation>
    </message>
    <message>
        <source>Not importable foreign</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Externa no importable</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Conflicto</translation>
    </message>
    <message>
        <source>Plugin conflict</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Conflicto de complemento</translation>
    </message>
    <message>
        <source>Ready and initialized</source>
        <comment>Quillet Bridge API: Virtual disk status type enum description</comment>
        <translation>Lista e inicializada</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Assigned</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Asignado</translation>
    </message>
    <message>
        <source>Spare</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Offline</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Offline (free)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Sin conexión (libre)</translation>
    </message>
    <message>
        <source>Offline (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Sin conexión (asignado)</translation>
    </message>
    <message>
        <source>SMART running</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>SMART en curso</translation>
    </message>
    <message>
        <source>Disk check</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Comprobación de disco</translation>
    </message>
    <message>
        <source>Disk check (assigned)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Comprobación de disco (asignado)</translation>
    </message>
    <message>
        <source>Disk check (spare)</source>
        <comment>Quillet Bridge API: Physical disk status type enum description</comment>
        <translation>Comprobación de disco (reserva)</translation>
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
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Hard drive</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Disco duro</translation>
    </message>
    <message>
        <source>Flash memory</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Memoria flash</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>Varios</translation>
    </message>
    <message>
        <source>OEM</source>
        <comment>Quillet Bridge API: Event class type enum description</comment>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Info</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Minor</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Major</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Grave</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Fatal</source>
        <comment>Quillet Bridge API: Event severity type enum description</comment>
        <translation>Fatal</translation>
    </message>
    <message>
        <source>Once</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Daily</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Weekly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <comment>Quillet Bridge API: Schedule type enum description</comment>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Direct access block</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Bloque de acceso directo</translation>
    </message>
    <message>
        <source>Sequential access</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Acceso secuencial</translation>
    </message>
    <message>
        <source>Printer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Processor</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Write once</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Escritura única</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>Optical memory</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Memoria óptica</translation>
    </message>
    <message>
        <source>Media changer</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Cambiador de soportes</translation>
    </message>
    <message>
        <source>Storage array controller</source>
        <comment>Quillet Bridge API: Device type enum description</comment>
        <translation>Controladora de matriz de almacenamiento</translation>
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
        <translation>Caché de la matriz</translation>
    </message>
    <message>
        <source>48Bits</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>48 bits</translation>
    </message>
    <message>
        <source>SMART</source>
        <comment>Quillet Bridge API: Physical disk feature type enum description</comment>
        <translation>SMART</translation>
    </message>
    <message>
        <source>Low power selected.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Modo de bajo consumo seleccionado.</translation>
    </message>
    <message>
        <source>Alarm sound muted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Alarma sonora silenciada.</translation>
    </message>
    <message>
        <source>Device identification.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Identificación del dispositivo.</translation>
    </message>
    <message>
        <source>Alarm sound unmuted.</source>
        <comment>Quillet Bridge API: OEM value type enum description</comment>
        <translation>Alarma sonora reactivada.</translation>
    </message>
    <message>
        <source>Thunderbolt connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>Conexión Thunderbolt</translation>
    </message>
    <message>
        <source>USB connection</source>
        <comment>Quillet Bridge API: Adapter link type enum description</comment>
        <translation>Conexión USB</translation>
    </message>
    <message>
        <source>Not started</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>No iniciada</translation>
    </message>
    <message>
        <source>Unsupported schedule</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Programación no compatible</translation>
    </message>
    <message>
        <source>Run</source>
        <comment>Quillet Bridge API: Schedule status type enum description</comment>
        <translation>Ejecutar</translation>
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
        <translation>Sin redondeo de GB</translation>
    </message>
    <message>
        <source>1 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Redondeo a 1 GB</translation>
    </message>
    <message>
        <source>10 GB rounding</source>
        <comment>Kelvor adapter name, which will be used in project and other strings</comment>
        <translation>Redondeo a 10 GB</translation>
    </message>
    <message>
        <source>No error.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Sin errores.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Error.</translation>
    </message>
    <message>
        <source>Resource not available.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Recurso no disponible.</translation>
    </message>
    <message>
        <source>Data out of range.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Datos fuera de rango.</translation>
    </message>
    <message>
        <source>Invalid request.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Solicitud no válida.</translation>
    </message>
    <message>
        <source>Invalid request parameter.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Parámetro de solicitud no válido.</translation>
    </message>
    <message>
        <source>Invalid array ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID de matriz no válido.</translation>
    </message>
    <message>
        <source>Invalid disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID de disco no válido.</translation>
    </message>
    <message>
        <source>Invalid expander ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID de expansor no válido.</translation>
    </message>
    <message>
        <source>Invalid port multiplexer ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID de multiplicador de puertos no válido.</translation>
    </message>
    <message>
        <source>Invalid block disk ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID de disco de bloques no válido.</translation>
    </message>
    <message>
        <source>Invalid device ID.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>ID de dispositivo no válido.</translation>
    </message>
    <message>
        <source>Invalid RAID mode.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Modo RAID no válido.</translation>
    </message>
    <message>
        <source>Not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>No compatible.</translation>
    </message>
    <message>
        <source>Failed to pass the command because the target is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>No se ha podido enviar el comando porque el destino está ocupado.</translation>
    </message>
    <message>
        <source>The disk is part of the array and functional.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El disco forma parte de la matriz y funciona.</translation>
    </message>
    <message>
        <source>Target size cannot be less than the source.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El tamaño de destino no puede ser menor que el de origen.</translation>
    </message>
    <message>
        <source>The disk is not a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El disco no es un disco de reserva.</translation>
    </message>
    <message>
        <source>The disk is a spare drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El disco es un disco de reserva.</translation>
    </message>
    <message>
        <source>The requested disk does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El disco solicitado no existe.</translation>
    </message>
    <message>
        <source>The disk has already been assigned.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El disco ya está asignado.</translation>
    </message>
    <message>
        <source>The number of disks does not meet the requirements for the specified RAID level.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El número de discos no cumple los requisitos del nivel RAID indicado.</translation>
    </message>
    <message>
        <source>The array is not ready to receive requests.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La matriz no está preparada para recibir solicitudes.</translation>
    </message>
    <message>
        <source>The array does not exist.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La matriz no existe.</translation>
    </message>
    <message>
        <source>The array is ready.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La matriz está lista.</translation>
    </message>
    <message>
        <source>The array is currently having BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La matriz tiene una actividad en segundo plano en curso.</translation>
    </message>
    <message>
        <source>The array has not had a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La matriz aún no ha tenido ninguna actividad en segundo plano.</translation>
    </message>
    <message>
        <source>BGA is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Hay una actividad en segundo plano en curso.</translation>
    </message>
    <message>
        <source>Internal error. Array ID unavailable.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Error interno. ID de matriz no disponible.</translation>
    </message>
    <message>
        <source>Cannot create an array with an ATAPI hard drive.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>No se puede crear una matriz con un disco ATAPI.</translation>
    </message>
    <message>
        <source>Invalid RAID 6 parity disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Número de discos de paridad de RAID 6 no válido.</translation>
    </message>
    <message>
        <source>Invalid block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Tamaño de bloque no válido.</translation>
    </message>
    <message>
        <source>An upgrade is not required.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>No es necesaria ninguna actualización.</translation>
    </message>
    <message>
        <source>Stripe block size mismatch.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El tamaño de bloque de franja no coincide.</translation>
    </message>
    <message>
        <source>An upgrade is not supported.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La actualización no es compatible.</translation>
    </message>
    <message>
        <source>The array is not fully initialized.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La matriz no está inicializada por completo.</translation>
    </message>
    <message>
        <source>Invalid array name.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Nombre de matriz no válido.</translation>
    </message>
    <message>
        <source>The disks are not the same type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Los discos no son del mismo tipo.</translation>
    </message>
    <message>
        <source>The disks are not the same block size.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Los discos no tienen el mismo tamaño de bloque.</translation>
    </message>
    <message>
        <source>Another array is upgrading. You can upgrade one array at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Otra matriz se está actualizando. Solo puede actualizar una matriz a la vez.</translation>
    </message>
    <message>
        <source>The array is performing a BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La matriz está realizando una actividad en segundo plano.</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>No se puede realizar más de una comprobación de disco a la vez.</translation>
    </message>
    <message>
        <source>The device and product IDs do not match.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Los ID de dispositivo y de producto no coinciden.</translation>
    </message>
    <message>
        <source>Invalid disk count.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Número de discos no válido.</translation>
    </message>
    <message>
        <source>Invalid BGA.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Actividad en segundo plano no válida.</translation>
    </message>
    <message>
        <source>The selected disks are part of another device.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Los discos seleccionados forman parte de otro dispositivo.</translation>
    </message>
    <message>
        <source>Invalid flash type.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Tipo de flash no válido.</translation>
    </message>
    <message>
        <source>Invalid flash action.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Acción de flash no válida.</translation>
    </message>
    <message>
        <source>The array has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>La matriz tiene un sistema operativo en ejecución.</translation>
    </message>
    <message>
        <source>The disk has an operating system that is running.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El disco tiene un sistema operativo en ejecución.</translation>
    </message>
    <message>
        <source>The device is busy.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El dispositivo está ocupado.</translation>
    </message>
    <message>
        <source>Invalid flash descriptor data.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>Datos del descriptor de flash no válidos.</translation>
    </message>
    <message>
        <source>Unable to perform multiple disk checks. Wait for the current disk check to finish before running another disk check.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>No se pueden realizar varias comprobaciones de disco. Espere a que termine la comprobación actual antes de iniciar otra.</translation>
    </message>
    <message>
        <source>The spare disk is in use.</source>
        <comment>Quillet Bridge API: Error type enum description</comment>
        <translation>El disco de reserva está en uso.</translation>
    </message>
    <message>
        <source>SMART has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>SMART se ha activado en %1.</translation>
    </message>
    <message>
        <source>SMART has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>SMART se ha desactivado en %1.</translation>
    </message>
    <message>
        <source>Alarm has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>La alarma se ha activado en %1.</translation>
    </message>
    <message>
        <source>Alarm has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>La alarma se ha desactivado en %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been enabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>La reconstrucción automática se ha activado en %1.</translation>
    </message>
    <message>
        <source>Auto rebuild has been disabled on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>La reconstrucción automática se ha desactivado en %1.</translation>
    </message>
    <message>
        <source>Disk check rate has been changed on %1.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>Se ha cambiado la velocidad de comprobación de disco en %1.</translation>
    </message>
    <message>
        <source>%1 lost %2 event(s) / %3 cover %4 event(s).</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 ha perdido %2 evento(s) / %3 abarca %4 evento(s).</translation>
    </message>
    <message>
        <source>%1 is locked and cannot be accessed.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 está bloqueado y no se puede acceder a él.</translation>
    </message>
    <message>
        <source>%1 is unlocked and ready to use.</source>
        <comment>Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 está desbloqueado y listo para usar.</translation>
    </message>
    <message>
        <source>%1 is offline.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 está sin conexión.</translation>
    </message>
    <message>
        <source>%1 is online.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 está en línea.</translation>
    </message>
    <message>
        <source>%1 created.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 creada.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 eliminada.</translation>
    </message>
    <message>
        <source>%1 is degraded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 está degradada.</translation>
    </message>
    <message>
        <source>Redundancy disk for %1 is missing.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Falta el disco de redundancia de %1.</translation>
    </message>
    <message>
        <source>Cache mode on %1 has been changed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Se ha cambiado el modo de caché de %1.</translation>
    </message>
    <message>
        <source>Synchronization on %1 succeeded.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Sincronización de %1 correcta.</translation>
    </message>
    <message>
        <source>Consistency check on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 iniciada.</translation>
    </message>
    <message>
        <source>Consistency check on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 reiniciada.</translation>
    </message>
    <message>
        <source>Consistency check on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 en pausa.</translation>
    </message>
    <message>
        <source>Consistency check on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 reanudada.</translation>
    </message>
    <message>
        <source>Consistency check on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 cancelada.</translation>
    </message>
    <message>
        <source>Consistency check on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 completada.</translation>
    </message>
    <message>
        <source>Consistency check on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 al %2%.</translation>
    </message>
    <message>
        <source>Consistency check on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 con errores.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 en pausa automática.</translation>
    </message>
    <message>
        <source>Consistency check on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Comprobación de coherencia de %1 reanudada automáticamente.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 iniciada.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 reiniciada.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 en pausa.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 reanudada.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 cancelada.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 completada.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 al %2%.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 con errores.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 en pausa automática.</translation>
    </message>
    <message>
        <source>Consistency fix on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Corrección de coherencia de %1 reanudada automáticamente.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 iniciada.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 reiniciada.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 en pausa.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 reanudada.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 cancelada.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 completada.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 al %2%.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 con errores.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 en pausa automática.</translation>
    </message>
    <message>
        <source>Fast initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización rápida de %1 reanudada automáticamente.</translation>
    </message>
    <message>
        <source>Full initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 iniciada.</translation>
    </message>
    <message>
        <source>Full initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 reiniciada.</translation>
    </message>
    <message>
        <source>Full initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 en pausa.</translation>
    </message>
    <message>
        <source>Full initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 reanudada.</translation>
    </message>
    <message>
        <source>Full initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 cancelada.</translation>
    </message>
    <message>
        <source>Full initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 completada.</translation>
    </message>
    <message>
        <source>Full initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 al %2%.</translation>
    </message>
    <message>
        <source>Full initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 con errores.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 en pausa automática.</translation>
    </message>
    <message>
        <source>Full initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización completa de %1 reanudada automáticamente.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 iniciada.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 reiniciada.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 en pausa.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 reanudada.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 cancelada.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 completada.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 al %2%.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 con errores.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 en pausa automática.</translation>
    </message>
    <message>
        <source>Foreground initialization on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Inicialización en primer plano de %1 reanudada automáticamente.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 iniciada.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 reiniciada.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 en pausa.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 reanudada.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 cancelada.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 completada.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 al %2%.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 con errores.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 en pausa automática.</translation>
    </message>
    <message>
        <source>Rebuild disk on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Reconstrucción de disco en %1 reanudada automáticamente.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 started.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 iniciada.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 restarted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 reiniciada.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 en pausa.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 reanudada.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 aborted.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 cancelada.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 completed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 completada.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 is %2% done.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 al %2%.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 failed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 con errores.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto paused.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 en pausa automática.</translation>
    </message>
    <message>
        <source>RAID upgrade on %1 auto resumed.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>Actualización de RAID de %1 reanudada automáticamente.</translation>
    </message>
    <message>
        <source>Consistency check found serious errors on %1 (inconsistent LBA %2 %3).</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>La comprobación de coherencia ha encontrado errores graves en %1 (LBA incoherente %2 %3).</translation>
    </message>
    <message>
        <source>%1 modified to %2.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk name. Placeholder %2 will be replaced with destination RAID type name</comment>
        <translation>%1 modificada a %2.</translation>
    </message>
    <message>
        <source>%1 is locked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 está bloqueada.</translation>
    </message>
    <message>
        <source>%1 is unlocked.</source>
        <comment>Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk name, for example Arch_Linux_Array</comment>
        <translation>%1 está desbloqueada.</translation>
    </message>
    <message>
        <source>Disk %1 is offline.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 está sin conexión.</translation>
    </message>
    <message>
        <source>Disk %1 is online.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 está en línea.</translation>
    </message>
    <message>
        <source>Disk %1 is missing.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Falta el disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 timed out.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Tiempo de espera agotado en el disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 read/write error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Error de lectura/escritura en el disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 SMART started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>SMART iniciado en el disco %1.</translation>
    </message>
    <message>
        <source>Fixing disk %1 error.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Corrigiendo un error del disco %1.</translation>
    </message>
    <message>
        <source>Disk %1 is connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 está conectado.</translation>
    </message>
    <message>
        <source>Disk %1 is not connected.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 no está conectado.</translation>
    </message>
    <message>
        <source>Disk %1 has been assigned as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 se ha asignado como disco de reserva.</translation>
    </message>
    <message>
        <source>Disk %1 has been removed as a spare drive.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 se ha quitado como disco de reserva.</translation>
    </message>
    <message>
        <source>SMART was over the threshold on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>SMART ha superado el umbral en el disco %1.</translation>
    </message>
    <message>
        <source>SMART polling failed on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Error en el sondeo SMART del disco %1.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is 80% full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>La tabla de bloques defectuosos del disco %1 está llena al 80%.</translation>
    </message>
    <message>
        <source>Bad block table on disk %1 is full.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>La tabla de bloques defectuosos del disco %1 está llena.</translation>
    </message>
    <message>
        <source>Bad block reassigned on disk %1.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Bloque defectuoso reasignado en el disco %1.</translation>
    </message>
    <message>
        <source>The cache mode for disk %1 has been changed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Se ha cambiado el modo de caché del disco %1.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 started.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 iniciada.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 restarted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 reiniciada.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 en pausa.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 reanudada.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 aborted.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 cancelada.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 completed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 completada.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 is %2% done.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 al %2%.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 failed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 con errores.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto paused.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 en pausa automática.</translation>
    </message>
    <message>
        <source>Disk check on disk %1 auto resumed.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Comprobación del disco %1 reanudada automáticamente.</translation>
    </message>
    <message>
        <source>Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Error del comando [0x%2] en el disco %1. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.</translation>
    </message>
    <message>
        <source>Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sector defectuoso detectado en el disco %1 en LBA 0x%2%08x, recuento=%3.</translation>
    </message>
    <message>
        <source>Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sector defectuoso corregido en el disco %1 en LBA 0x%2%08x, recuento=%3.</translation>
    </message>
    <message>
        <source>Disk %1 has been changed to a free disk.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 ha pasado a ser un disco libre.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a plain disk on the AES enabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 está sin conexión: disco sin cifrar en un puerto con AES activado.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a crypto disk on the AES disabled port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 está sin conexión: disco cifrado en un puerto con AES desactivado.</translation>
    </message>
    <message>
        <source>Disk %1 is offline due to a cipher mismatch between the disk and port.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 está sin conexión: el cifrado del disco y el del puerto no coinciden.</translation>
    </message>
    <message>
        <source>Spare disk %1 used by array %2.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>La matriz %2 usa el disco de reserva %1.</translation>
    </message>
    <message>
        <source>Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sector defectuoso detectado al leer el disco %1 en LBA 0x%2%08x, recuento=%3.</translation>
    </message>
    <message>
        <source>Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>Sector defectuoso detectado al escribir en el disco %1 en LBA 0x%2%08x, recuento=%3.</translation>
    </message>
    <message>
        <source>Disk %1 is locked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 está bloqueado.</translation>
    </message>
    <message>
        <source>Disk %1 is unlocked.</source>
        <comment>Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID</comment>
        <translation>El disco %1 está desbloqueado.</translation>
    </message>
    <message>
        <source>Downloaded flash image is corrupt.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>La imagen flash descargada está dañada.</translation>
    </message>
    <message>
        <source>Flash erase error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Error al borrar la memoria flash.</translation>
    </message>
    <message>
        <source>Flash timeout during erase.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Tiempo de espera agotado al borrar la memoria flash.</translation>
    </message>
    <message>
        <source>Flash error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Error de flash.</translation>
    </message>
    <message>
        <source>Flashing image: %1.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Grabando imagen: %1.</translation>
    </message>
    <message>
        <source>Flash of new firmware image(s) complete.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Grabación de las nuevas imágenes de firmware completada.</translation>
    </message>
    <message>
        <source>Flash programming error.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Error al programar la memoria flash.</translation>
    </message>
    <message>
        <source>Flash timeout during programming.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Tiempo de espera agotado al programar la memoria flash.</translation>
    </message>
    <message>
        <source>Flash chip type unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Tipo de chip flash desconocido.</translation>
    </message>
    <message>
        <source>Flash command set unknown.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Conjunto de comandos flash desconocido.</translation>
    </message>
    <message>
        <source>Flash verify failure.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Error al verificar la memoria flash.</translation>
    </message>
    <message>
        <source>Flash rate changed to %1 seconds.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Frecuencia de flash cambiada a %1 segundos.</translation>
    </message>
    <message>
        <source>Normal flash write operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Error en la operación normal de escritura en flash.</translation>
    </message>
    <message>
        <source>Normal flash read operation failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Error en la operación normal de lectura de flash.</translation>
    </message>
    <message>
        <source>Update image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Imagen actualizada correctamente.</translation>
    </message>
    <message>
        <source>Backup image succeeded.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Copia de seguridad de la imagen correcta.</translation>
    </message>
    <message>
        <source>Update image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Error al actualizar la imagen.</translation>
    </message>
    <message>
        <source>Backup image failed.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Error al hacer la copia de seguridad de la imagen.</translation>
    </message>
    <message>
        <source>Invalid image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Generación de imagen no válida.</translation>
    </message>
    <message>
        <source>Invalid dual image generation.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Generación de imagen doble no válida.</translation>
    </message>
    <message>
        <source>Corrupt image header (invalid signature).</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Encabezado de imagen dañado (firma no válida).</translation>
    </message>
    <message>
        <source>Invalid flash image data.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Datos de imagen flash no válidos.</translation>
    </message>
    <message>
        <source>Invalid data and header image.</source>
        <comment>Quillet Bridge API: Flash event type</comment>
        <translation>Datos y encabezado de imagen no válidos.</translation>
    </message>
    <message>
        <source>Configuration cleared.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Configuración borrada.</translation>
    </message>
    <message>
        <source>Background activity rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocidad de la actividad en segundo plano cambiada a %1%.</translation>
    </message>
    <message>
        <source>Fatal firmware error: %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Error grave de firmware: %1.</translation>
    </message>
    <message>
        <source>Factory defaults restored.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Valores de fábrica restaurados.</translation>
    </message>
    <message>
        <source>Hibernation command received from host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Comando de hibernación recibido del host.</translation>
    </message>
    <message>
        <source>Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Error ECC de varios bits: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Single-bit ECC error: ECAR=%x ELOG=%x, (%1).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Error ECC de un bit: ECAR=%x ELOG=%x, (%1).</translation>
    </message>
    <message>
        <source>Shutdown command received from the host.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Comando de apagado recibido del host.</translation>
    </message>
    <message>
        <source>Time established as %1; (%2 seconds since power on).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Hora establecida en %1; (%2 segundos desde el encendido).</translation>
    </message>
    <message>
        <source>User entered firmware debugger.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>El usuario ha entrado en el depurador del firmware.</translation>
    </message>
    <message>
        <source>Format complete on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Formateo completado en %1.</translation>
    </message>
    <message>
        <source>Format started on %1.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Formateo iniciado en %1.</translation>
    </message>
    <message>
        <source>Reassign write operation on %1 is %2%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Escritura de reasignación en %1 al %2%.</translation>
    </message>
    <message>
        <source>Unexpected sense: %1, CDB%2, Sense: %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Sense inesperado: %1, CDB%2, Sense: %3.</translation>
    </message>
    <message>
        <source>Replaced missing as %1 on array %2 row %3.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Disco ausente sustituido como %1 en la matriz %2, fila %3.</translation>
    </message>
    <message>
        <source>%1 is not a compatible device.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>%1 no es un dispositivo compatible.</translation>
    </message>
    <message>
        <source>Disk missing from array %1 configuration on boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Falta un disco en la configuración de la matriz %1 al arrancar.</translation>
    </message>
    <message>
        <source>Array %1 will go offline at boot due to missing disk(s).</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>La matriz %1 quedará sin conexión al arrancar porque falta(n) disco(s).</translation>
    </message>
    <message>
        <source>Array %1 missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Falta la matriz %1 al arrancar.</translation>
    </message>
    <message>
        <source>The previous configuration is missing at boot.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Falta la configuración anterior al arrancar.</translation>
    </message>
    <message>
        <source>Disk %1 is too small to be used for auto rebuild.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>El disco %1 es demasiado pequeño para la reconstrucción automática.</translation>
    </message>
    <message>
        <source>Synchronize rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocidad de sincronización cambiada a %1%.</translation>
    </message>
    <message>
        <source>Initialization rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocidad de inicialización cambiada a %1%.</translation>
    </message>
    <message>
        <source>Rebuild rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocidad de reconstrucción cambiada a %1%.</translation>
    </message>
    <message>
        <source>Upgrade rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocidad de actualización cambiada a %1%.</translation>
    </message>
    <message>
        <source>Disk check rate changed to %1%.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Velocidad de comprobación de disco cambiada a %1%.</translation>
    </message>
    <message>
        <source>Adapter alarm set to mute.</source>
        <comment>Quillet Bridge API: Miscellaneous event type</comment>
        <translation>Alarma del adaptador silenciada.</translation>
    </message>
    <message>
        <source>Request to create RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para crear RAID %1 (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para crear RAID %1 aceptada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para crear RAID %1 cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Se agotó el tiempo de espera de la solicitud para crear RAID %1 (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to create RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para crear RAID %1 finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para eliminar RAID %1 (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para eliminar RAID %1 aceptada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para eliminar RAID %1 cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Se agotó el tiempo de espera de la solicitud para eliminar RAID %1 (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to delete RAID %1 finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para eliminar RAID %1 finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración aceptada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Se agotó el tiempo de espera de la solicitud para modificar la configuración (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Alder Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración aceptada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración cancelada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Se agotó el tiempo de espera de la solicitud para modificar la configuración.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Hazel Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración finalizada.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración aceptada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Se agotó el tiempo de espera de la solicitud para modificar la configuración (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Birch Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración.</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración aceptada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración cancelada.</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Se agotó el tiempo de espera de la solicitud para modificar la configuración.</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished.</source>
        <comment>Juniper Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración finalizada.</translation>
    </message>
    <message>
        <source>Request to modify configuration (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is acknowledged (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración aceptada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is canceled (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración cancelada (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is timed out (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Se agotó el tiempo de espera de la solicitud para modificar la configuración (botón de encendido).</translation>
    </message>
    <message>
        <source>Request to modify configuration is finished (power button).</source>
        <comment>Cedar Bridge API: Miscellaneous event type</comment>
        <translation>Solicitud para modificar la configuración finalizada (botón de encendido).</translation>
    </message>
    <message>
        <source>%1 temperature check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: comprobación de temperatura superada.</translation>
    </message>
    <message>
        <source>%1 high temperature.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: temperatura alta.</translation>
    </message>
    <message>
        <source>%1 critical temperature. Immediate action required.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: temperatura crítica. Se requiere una acción inmediata.</translation>
    </message>
    <message>
        <source>%1 fan %2 check pass.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: comprobación del ventilador %2 superada.</translation>
    </message>
    <message>
        <source>%1 defective fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: se ha detectado el ventilador %2 defectuoso.</translation>
    </message>
    <message>
        <source>%1 missing fan %2 found.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: se ha detectado que falta el ventilador %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 alert.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: alerta de la fuente de alimentación %2.</translation>
    </message>
    <message>
        <source>%1 power supply %2 is ready.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: la fuente de alimentación %2 está lista.</translation>
    </message>
    <message>
        <source>%1 mute selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: silencio seleccionado.</translation>
    </message>
    <message>
        <source>%1 identification selected.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identificación seleccionada.</translation>
    </message>
    <message>
        <source>%1 identification is on.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identificación activada.</translation>
    </message>
    <message>
        <source>%1 identification is off.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: identificación desactivada.</translation>
    </message>
    <message>
        <source>%1 casing is open.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: la carcasa está abierta.</translation>
    </message>
    <message>
        <source>%1 casing is closed.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: la carcasa está cerrada.</translation>
    </message>
    <message>
        <source>%1 experiencing low power status.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1: alimentación baja.</translation>
    </message>
    <message>
        <source>%1 is idle.</source>
        <comment>Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 está en reposo.</translation>
    </message>
    <message>
        <source>%1 has been connected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 se ha conectado.</translation>
    </message>
    <message>
        <source>%1 has been disconnected.</source>
        <comment>Quillet Bridge API: Internal event type. Placeholder %1 will be replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3</comment>
        <translation>%1 se ha desconectado.</translation>
    </message>
</context>
<context>
    <name>ModifyArrayWizardBivane</name>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequest</name>
    <message>
        <source>Push to confirm</source>
        <translation>Pulse para confirmar</translation>
    </message>
    <message>
        <source>Modifying the array</source>
        <translation>Modificando la matriz</translation>
    </message>
</context>
<context>
    <name>ModifyRAIDRequestPage</name>
    <message>
        <source>Use the end of a small pointed object to push the RAID confirmation button.</source>
        <translation>Pulse el botón de confirmación de RAID con la punta de un objeto pequeño y puntiagudo.</translation>
    </message>
    <message>
        <source>Push the power button to confirm the modification to the array.</source>
        <translation>Pulse el botón de encendido para confirmar la modificación de la matriz.</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>The request has been canceled due to a timeout.</source>
        <translation>La solicitud se ha cancelado porque se agotó el tiempo de espera.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NeedPermissions</name>
    <message>
        <source>Permission Required</source>
        <translation>Se necesita permiso</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tarnwell requires permission to manage compatible Kelvor storage devices. Please go to Privacy &amp; Security Preferences to allow Tarnwell access removable volumes.</source>
        <translation>Tarnwell necesita permiso para gestionar los dispositivos de almacenamiento Kelvor compatibles. Vaya a las preferencias de Privacidad y seguridad para permitir que Tarnwell acceda a los volúmenes extraíbles.</translation>
    </message>
</context>
<context>
    <name>NewDeviceDetected</name>
    <message>
        <source>New device detected</source>
        <translation>Nuevo dispositivo detectado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Do you want to go to %1?</source>
        <extracomment>Placeholder is adapter name, for example: Kelvor Pentvane.</extracomment>
        <translation>¿Quiere ir a %1?</translation>
    </message>
</context>
<context>
    <name>NoProtectionOneDiskFailsWarning</name>
    <message>
        <source>No protection</source>
        <translation>Sin protección</translation>
    </message>
    <message>
        <source>A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.</source>
        <translation>Falta un disco o tiene errores. No se han perdido datos, pero la protección RAID ya no está disponible. Sustituya el disco ausente lo antes posible para evitar una posible pérdida de datos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NoProtectionRAID0Warning</name>
    <message>
        <source>No protection</source>
        <translation>Sin protección</translation>
    </message>
    <message>
        <source>RAID 0 does not protect data on the array.</source>
        <translation>RAID 0 no protege los datos de la matriz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NotOptimalSlidersSetting</name>
    <message>
        <source>Moving multiple sliders to High can affect performance.</source>
        <translation>Subir varios controles deslizantes a Alta puede afectar al rendimiento.</translation>
    </message>
</context>
<context>
    <name>PageApplicationSettings</name>
    <message>
        <source>App Settings</source>
        <translation>Ajustes de la aplicación</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Send usage information</source>
        <translation>Enviar información de uso</translation>
    </message>
    <message>
        <source>Help Kelvor improve your user experience.</source>
        <translation>Ayude a Kelvor a mejorar su experiencia de usuario.</translation>
    </message>
    <message>
        <source>Anonymous usage data is reported when you are connected to the internet.</source>
        <translation>Los datos de uso anónimos se envían cuando está conectado a Internet.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Tarnwell is built with Qt framework under LGPL v.3 license.</source>
        <translation>Tarnwell se ha creado con el framework Qt bajo la licencia LGPL v.3.</translation>
    </message>
    <message>
        <source>License details</source>
        <translation>Detalles de la licencia</translation>
    </message>
</context>
<context>
    <name>PageArray</name>
    <message>
        <source>Disks</source>
        <translation>Discos</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
</context>
<context>
    <name>PageArrayDisks</name>
    <message numerus="yes">
        <source>%n disk(s)</source>
        <translation>
            <numerusform>%n disco</numerusform>
            <numerusform>%n discos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spare(s)</source>
        <translation>
            <numerusform>%n disco de reserva</numerusform>
            <numerusform>%n discos de reserva</numerusform>
        </translation>
    </message>
    <message>
        <source>spare</source>
        <translation>reserva</translation>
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
        <translation>Disco %1 (reserva)</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>%1 (%2%)</source>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Comprobación de disco</translation>
    </message>
    <message>
        <source>SMART running</source>
        <translation>SMART en curso</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(Sin inicializar)</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestionar</translation>
    </message>
    <message>
        <source>Array details</source>
        <translation>Detalles de la matriz</translation>
    </message>
    <message>
        <source>RAID broken.</source>
        <translation>RAID averiado.</translation>
    </message>
    <message>
        <source>No protection.</source>
        <translation>Sin protección.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>Más información.</translation>
    </message>
    <message>
        <source>DISK</source>
        <translation>DISCO</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>CAPACIDAD</translation>
    </message>
    <message>
        <source>SMART</source>
        <translation>SMART</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>PageArrayMaintenance</name>
    <message>
        <source>Background initialization</source>
        <translation>Inicialización en segundo plano</translation>
    </message>
    <message>
        <source>Unavailable due to one of the following: the array has already been initialized or another disk activity is in progress.</source>
        <translation>No disponible por uno de estos motivos: la matriz ya se ha inicializado o hay otra actividad de disco en curso.</translation>
    </message>
    <message>
        <source>Erases the array and fixes sector errors that can lead to corrupt data. An initialization can run for hours or days based upon the array&apos;s capacity. You can safely write new data during the initialization.</source>
        <translation>Borra la matriz y corrige los errores de sector que pueden dañar los datos. Una inicialización puede durar horas o días según la capacidad de la matriz. Puede escribir datos nuevos con seguridad durante la inicialización.</translation>
    </message>
    <message>
        <source>Consistency check</source>
        <translation>Comprobación de coherencia</translation>
    </message>
    <message>
        <source>Unavailable due to one or some of the following: a background initialization must be run first; another disk activity is in progress; the RAID is degraded, broken or only partially optimized.</source>
        <translation>No disponible por uno o varios de estos motivos: primero debe ejecutarse una inicialización en segundo plano; hay otra actividad de disco en curso; el RAID está degradado, averiado o solo parcialmente optimizado.</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity. Run this test to check the health of the array without fixing errors.</source>
        <translation>Analiza la matriz para comprobar la integridad de los datos. Ejecute esta prueba para comprobar el estado de la matriz sin corregir errores.</translation>
    </message>
    <message>
        <source>Consistency check and fix</source>
        <translation>Comprobación y corrección de coherencia</translation>
    </message>
    <message>
        <source>Scan the array to check data integrity and repair any errors. There is a risk of losing data since changes are made to the array.</source>
        <translation>Analiza la matriz para comprobar la integridad de los datos y corrige los errores. Existe riesgo de pérdida de datos, ya que se realizan cambios en la matriz.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Important Note:</source>
        <translation>Nota importante:</translation>
    </message>
    <message>
        <source>The option to schedule maintenance checks and repairs has been removed from Tarnwell. However, you can continue to manually launch maintenance checks as needed.</source>
        <translation>La opción de programar comprobaciones y reparaciones de mantenimiento se ha eliminado de Tarnwell. No obstante, puede seguir iniciando comprobaciones de mantenimiento manualmente cuando lo necesite.</translation>
    </message>
</context>
<context>
    <name>PageDisk</name>
    <message>
        <source>Disk %1 (Global spare)</source>
        <translation>Disco %1 (reserva global)</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disco %1 (reserva)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>Global spare</source>
        <translation>Disco de reserva global</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Check disk</source>
        <translation>Comprobar disco</translation>
    </message>
    <message>
        <source>Run disk check</source>
        <translation>Comprobar disco</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Añadir disco de reserva</translation>
    </message>
    <message>
        <source>please choose</source>
        <translation>elija una opción</translation>
    </message>
    <message>
        <source>Add to array</source>
        <translation>Añadir a la matriz</translation>
    </message>
    <message>
        <source>Remove as global spare</source>
        <translation>Quitar como disco de reserva global</translation>
    </message>
    <message>
        <source>Remove as spare</source>
        <translation>Quitar como disco de reserva</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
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
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Download events log</source>
        <translation>Descargar registro de eventos</translation>
    </message>
    <message>
        <source>%1 (*.log)</source>
        <translation>%1 (*.log)</translation>
    </message>
    <message>
        <source>Kelvor log files</source>
        <translation>Archivos de registro de Kelvor</translation>
    </message>
    <message>
        <source>%1 (*.*)</source>
        <translation>%1 (*.*)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Download log</source>
        <translation>Descargar registro</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Informativas</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORÍA</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>PageOverview</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>(Not initialized)</source>
        <translation>(Sin inicializar)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add spare</source>
        <translation>Añadir disco de reserva</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Caché de disco</translation>
    </message>
    <message>
        <source>Array Cache</source>
        <translation>Caché de la matriz</translation>
    </message>
    <message>
        <source>Rebuild array</source>
        <translation>Reconstruir matriz</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>RAID ARRAYS</source>
        <translation>MATRICES RAID</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>CAPACITY</source>
        <translation>CAPACIDAD</translation>
    </message>
    <message>
        <source>RAID</source>
        <translation>RAID</translation>
    </message>
    <message>
        <source>DISTRIBUTION</source>
        <translation>DISTRIBUCIÓN</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Crear matriz</translation>
    </message>
    <message>
        <source>You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your %1 to access multiple arrays.</source>
        <extracomment>Placeholder is PC or Mac keyword</extracomment>
        <translation>Puede crear varias matrices, pero con una conexión USB solo se puede acceder a la matriz que incluye el disco 1. Con una conexión Thunderbolt, su %1 puede acceder a varias matrices.</translation>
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
        <translation>Para más información sobre la capacidad de los discos, consulte</translation>
    </message>
</context>
<context>
    <name>PageOverviewDeviceEncrypted</name>
    <message>
        <source>Adapter</source>
        <translation>Adaptador</translation>
    </message>
    <message>
        <source>Your %1 is locked and cannot be accessed. Unlock the device with %2.</source>
        <extracomment>First placeholder is adapter name, second - Pellum download link</extracomment>
        <translation>Su %1 está bloqueado y no se puede acceder a él. Desbloquee el dispositivo con %2.</translation>
    </message>
    <message>
        <source>Pellum</source>
        <translation>Pellum</translation>
    </message>
    <message>
        <source>Your device is locked.</source>
        <translation>Su dispositivo está bloqueado.</translation>
    </message>
    <message>
        <source>Unlock with Pellum.</source>
        <translation>Desbloquéelo con Pellum.</translation>
    </message>
</context>
<context>
    <name>PageOverviewEmpty</name>
    <message>
        <source>Create an array to get started</source>
        <translation>Cree una matriz para empezar</translation>
    </message>
    <message>
        <source>Create array</source>
        <translation>Crear matriz</translation>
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
        <translation>Firmware del sistema</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>The version of %1 on your %2 is not compatible with this version of Tarnwell.</source>
        <extracomment>%1 is the kind of firmware, %2 the device&apos;s model</extracomment>
        <translation>La versión de %1 de su %2 no es compatible con esta versión de Tarnwell.</translation>
    </message>
    <message>
        <source>Adapter</source>
        <translation>Adaptador</translation>
    </message>
    <message>
        <source>Incompatible firmware</source>
        <translation>Firmware incompatible</translation>
    </message>
    <message>
        <source>To use Tarnwell, please</source>
        <extracomment>The link &quot;update the firmware&quot; follows the word &quot;please&quot;</extracomment>
        <translation>Para usar Tarnwell,</translation>
    </message>
    <message>
        <source>update the firmware</source>
        <extracomment>Leads to the Update page</extracomment>
        <translation>actualice el firmware</translation>
    </message>
</context>
<context>
    <name>PageOverviewLowPower</name>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>Su &lt;b&gt;%1&lt;/b&gt; está en modo de reposo. Para acceder al almacenamiento, pulse brevemente el botón de encendido.</translation>
    </message>
    <message>
        <source>Your &lt;b&gt;%1&lt;/b&gt; is in idle mode. You can daisy chain Thunderbolt 3 devices when your &lt;b&gt;%1&lt;/b&gt; is idle. To access your storage, apply a short push to the power button.</source>
        <extracomment>Placeholder is adapter name</extracomment>
        <translation>Su &lt;b&gt;%1&lt;/b&gt; está en modo de reposo. Puede conectar en cadena dispositivos Thunderbolt 3 mientras su &lt;b&gt;%1&lt;/b&gt; está en reposo. Para acceder al almacenamiento, pulse brevemente el botón de encendido.</translation>
    </message>
    <message>
        <source>Low power mode.</source>
        <translation>Modo de bajo consumo.</translation>
    </message>
    <message>
        <source>More info.</source>
        <translation>Más información.</translation>
    </message>
</context>
<context>
    <name>PageOverviewRescan</name>
    <message>
        <source>Connect your Kelvor storage device to get started.</source>
        <translation>Conecte su dispositivo de almacenamiento Kelvor para empezar.</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a buscar</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>%1 characters max</source>
        <translation>Máx. %1 caracteres</translation>
    </message>
    <message>
        <source>Letters and numbers</source>
        <translation>Letras y números</translation>
    </message>
    <message>
        <source>Limited symbols: %1</source>
        <translation>Símbolos permitidos: %1</translation>
    </message>
    <message>
        <source>PERFORMANCE</source>
        <translation>RENDIMIENTO</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Detalles del dispositivo</translation>
    </message>
    <message>
        <source>Move the slider to assign the CPU level. A higher CPU level can result in slower performance.</source>
        <translation>Mueva el control deslizante para asignar el nivel de CPU. Un nivel de CPU más alto puede ralentizar el rendimiento.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicialización</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Rebuild</source>
        <translation>Reconstrucción</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Disk check</source>
        <translation>Comprobación de disco</translation>
    </message>
    <message>
        <source>Poll SMART status</source>
        <translation>Sondear estado SMART</translation>
    </message>
    <message>
        <source>Auto rebuild</source>
        <translation>Reconstrucción automática</translation>
    </message>
    <message>
        <source>Audible alarm</source>
        <translation>Alarma sonora</translation>
    </message>
    <message>
        <source>Mute alarm</source>
        <translation>Silenciar alarma</translation>
    </message>
    <message>
        <source>Save device settings</source>
        <translation>Guardar ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Register your device</source>
        <translation>Registrar su dispositivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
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
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Manual update</source>
        <translation>Actualización manual</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Usar los ajustes de proxy del sistema</translation>
    </message>
    <message>
        <source>Download installer</source>
        <translation>Descargar instalador</translation>
    </message>
    <message>
        <source>SYSTEM FIRMWARE</source>
        <translation>FIRMWARE DEL SISTEMA</translation>
    </message>
    <message>
        <source>RAID FIRMWARE</source>
        <translation>FIRMWARE RAID</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translation>Descargar y actualizar</translation>
    </message>
</context>
<context>
    <name>Paginator</name>
    <message>
        <source>Previous</source>
        <comment>Previous notification page</comment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Next notification page</comment>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message numerus="yes">
        <source>%n job(s) ready</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n tarea lista</numerusform>
            <numerusform>%n tareas listas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) running</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n tarea en curso</numerusform>
            <numerusform>%n tareas en curso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) paused</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n tarea en pausa</numerusform>
            <numerusform>%n tareas en pausa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) aborted</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n tarea cancelada</numerusform>
            <numerusform>%n tareas canceladas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n job(s) failed</source>
        <comment>0</comment>
        <translation>
            <numerusform>%n tarea con errores</numerusform>
            <numerusform>%n tareas con errores</numerusform>
        </translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tarnwell is already open. Do you want to close the current session and then open Tarnwell again?</source>
        <translation>Tarnwell ya está abierto. ¿Quiere cerrar la sesión actual y volver a abrir Tarnwell?</translation>
    </message>
    <message>
        <source>Unable to close Tarnwell. Check the current session to see if there is a problem.</source>
        <translation>No se puede cerrar Tarnwell. Revise la sesión actual para ver si hay algún problema.</translation>
    </message>
    <message>
        <source>Undefined event</source>
        <translation>Evento no definido</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Broken event parameters</source>
        <translation>Parámetros de evento incorrectos</translation>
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
        <translation>Mínimo 2 discos.</translation>
    </message>
    <message>
        <source>2 hard drives required.</source>
        <translation>Se necesitan 2 discos.</translation>
    </message>
    <message>
        <source>Minimum 3 hard drives.</source>
        <translation>Mínimo 3 discos.</translation>
    </message>
    <message>
        <source>Minimum 4 hard drives.</source>
        <translation>Mínimo 4 discos.</translation>
    </message>
    <message>
        <source>Minimum 6 hard drives.</source>
        <translation>Mínimo 6 discos.</translation>
    </message>
    <message>
        <source>Minimum 8 hard drives.</source>
        <translation>Mínimo 8 discos.</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>Undefined property, undefined name and etc. It&apos;s key for broken parameters.</comment>
        <translation>No definido</translation>
    </message>
</context>
<context>
    <name>QuickCustomPhase</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>RAID setup</source>
        <translation>Configuración de RAID</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Tarnwell automatically creates the array based upon the number of available disks:
2 disks = RAID 1
3 disks or more = RAID 5</source>
        <translation>Tarnwell crea la matriz automáticamente según el número de discos disponibles:
2 discos = RAID 1
3 discos o más = RAID 5</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Choose the RAID level and array settings.</source>
        <translation>Elija el nivel RAID y los ajustes de la matriz.</translation>
    </message>
</context>
<context>
    <name>QuilletDriverInstallationWizard</name>
    <message>
        <source>Install Driver</source>
        <translation>Instalar controlador</translation>
    </message>
</context>
<context>
    <name>RAIDBrokenWarning</name>
    <message>
        <source>RAID broken</source>
        <translation>RAID averiado</translation>
    </message>
    <message>
        <source>The RAID array has failed due to missing hard drives or disk errors.</source>
        <translation>La matriz RAID ha fallado por discos ausentes o errores de disco.</translation>
    </message>
    <message>
        <source>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Tarnwell for the array&apos;s status.</source>
        <translation>Lamentablemente, todos los datos se pierden cuando falla una matriz RAID. Para confirmar que el RAID está averiado, apague el dispositivo y vuelva a insertar todos los discos. Encienda el dispositivo y compruebe el estado de la matriz en Tarnwell.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>RAIDChoice</name>
    <message>
        <source>Mirror, parity</source>
        <translation>Espejo, paridad</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
</context>
<context>
    <name>RAIDLegendArea</name>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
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
        <translation>¿Seguro que quiere quitar el disco %1 como disco de reserva?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>RemoveDiskAsSpareWizard</name>
    <message>
        <source>Remove disk %1 as spare</source>
        <translation>Quitar el disco %1 como disco de reserva</translation>
    </message>
</context>
<context>
    <name>RenameArrayPage</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <extracomment>The placeholder is the array name</extracomment>
        <translation>Cambiar nombre de %1</translation>
    </message>
</context>
<context>
    <name>RenameArrayWizard</name>
    <message>
        <source>Array</source>
        <translation>Matriz</translation>
    </message>
</context>
<context>
    <name>RestartPage</name>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Restart Your Computer</source>
        <translation>Reinicie el ordenador</translation>
    </message>
    <message>
        <source>Restart your computer to complete the driver update.</source>
        <translation>Reinicie el ordenador para completar la actualización del controlador.</translation>
    </message>
</context>
<context>
    <name>SMARTPollingReducePerformanceWarning</name>
    <message>
        <source>Enabling SMART polling can reduce performance. Do you want to enable SMART?</source>
        <translation>El sondeo SMART puede reducir el rendimiento. ¿Quiere activar SMART?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>ScheduleWizard</name>
    <message>
        <source>Edit schedule</source>
        <translation>Editar programación</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Nueva programación</translation>
    </message>
</context>
<context>
    <name>ScreenLogin</name>
    <message>
        <source>Welcome to %1</source>
        <translation>Le damos la bienvenida a %1</translation>
    </message>
    <message>
        <source>Sign into Tarnwell to review and manage settings.</source>
        <translation>Inicie sesión en Tarnwell para revisar y gestionar los ajustes.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>SettingsWarning</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>GLOBAL SPARES</source>
        <translation>DISCOS DE RESERVA GLOBALES</translation>
    </message>
    <message>
        <source>GLOBAL SPARE</source>
        <translation>DISCO DE RESERVA GLOBAL</translation>
    </message>
    <message>
        <source>OVERVIEW</source>
        <translation>VISTA GENERAL</translation>
    </message>
    <message>
        <source>ARRAYS</source>
        <translation>MATRICES</translation>
    </message>
    <message>
        <source>Disk %1 (spare)</source>
        <translation>Disco %1 (reserva)</translation>
    </message>
    <message>
        <source>Disk %1</source>
        <translation>Disco %1</translation>
    </message>
    <message>
        <source>AVAILABLE DISKS</source>
        <translation>DISCOS DISPONIBLES</translation>
    </message>
    <message>
        <source>MANAGEMENT</source>
        <translation>GESTIÓN</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Ajustes de la aplicación</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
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
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Current speed</source>
        <translation>Velocidad actual</translation>
    </message>
    <message>
        <source>Feature support</source>
        <translation>Funciones compatibles</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión del firmware</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoPage</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SinglePDInfoWizard</name>
    <message>
        <source>Disk %1 details</source>
        <translation>Detalles del disco %1</translation>
    </message>
</context>
<context>
    <name>SleepModeWarning</name>
    <message>
        <source>Kelvor adapter</source>
        <translation>Adaptador Kelvor</translation>
    </message>
    <message>
        <source>Sleep mode</source>
        <translation>Modo de reposo</translation>
    </message>
    <message>
        <source>Sleep</source>
        <extracomment>Button text, activate sleep mode on Kelvor Adappter</extracomment>
        <translation>Reposo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Are you sure you want to place %1 into sleep mode?</source>
        <extracomment>Placeholder is adapter name.</extracomment>
        <translation>¿Seguro que quiere poner %1 en modo de reposo?</translation>
    </message>
    <message>
        <source>All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.</source>
        <translation>Se perderán todas las transferencias de datos en curso. No obstante, las tareas de inicialización y sincronización continuarán cuando se encienda el dispositivo.</translation>
    </message>
</context>
<context>
    <name>SmartStatusInfo</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Con errores</translation>
    </message>
    <message>
        <source>SMART status - Drive [%1]</source>
        <translation>Estado SMART: disco [%1]</translation>
    </message>
    <message>
        <source>SMART stands for Self-Monitoring, Analysis, and Reporting Technology. Use SMART status only for information purposes to diagnose hard drives.</source>
        <translation>SMART significa Self-Monitoring, Analysis and Reporting Technology (tecnología de autosupervisión, análisis e informes). Use el estado SMART solo con fines informativos para diagnosticar discos.</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ATTRIBUTE</source>
        <translation>ATRIBUTO</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>WORST</source>
        <translation>PEOR</translation>
    </message>
    <message>
        <source>THRESHOLD</source>
        <translation>UMBRAL</translation>
    </message>
    <message>
        <source>RAW VALUE 0</source>
        <translation>VALOR BRUTO 0</translation>
    </message>
    <message>
        <source>RAW VALUE 1</source>
        <translation>VALOR BRUTO 1</translation>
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
        <translation>Hardware: advertencia</translation>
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
        <translation>Reserva</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <extracomment>placeholder is the type of file system</extracomment>
        <translation>Automático (%1)</translation>
    </message>
    <message>
        <source>Manual format required</source>
        <translation>Se requiere formateo manual</translation>
    </message>
    <message>
        <source>Array name</source>
        <translation>Nombre de la matriz</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>Nivel RAID</translation>
    </message>
    <message>
        <source>Number of disks</source>
        <translation>Número de discos</translation>
    </message>
    <message>
        <source>Available capacity</source>
        <translation>Capacidad disponible</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Spare disk</source>
        <translation>Disco de reserva</translation>
    </message>
    <message>
        <source>1 (%1)</source>
        <translation>1 (%1)</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Redundancia</translation>
    </message>
    <message>
        <source>Disk cache</source>
        <translation>Caché de disco</translation>
    </message>
    <message>
        <source>Stripe size</source>
        <translation>Tamaño de franja</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Inicialización</translation>
    </message>
    <message>
        <source>You must format the drives using your operating system&apos;s format utility.</source>
        <translation>Debe formatear los discos con la utilidad de formateo de su sistema operativo.</translation>
    </message>
</context>
<context>
    <name>TaskView</name>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
</context>
<context>
    <name>TaskViewItem</name>
    <message>
        <source>Aborted</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Con errores</translation>
    </message>
</context>
<context>
    <name>TelemetryNotification</name>
    <message>
        <source>By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.</source>
        <translation>Si permite la recopilación de datos anónimos, nos ayuda a crear una aplicación mejor. No recopilamos datos personales ni rastreamos nunca su ubicación.</translation>
    </message>
    <message>
        <source>Help us improve %1</source>
        <translation>Ayúdenos a mejorar %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Send anonymous usage data</source>
        <translation>Enviar datos de uso anónimos</translation>
    </message>
</context>
<context>
    <name>UnableToPerformConsistencyCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Unable to perform consistency check.</source>
        <translation>No se puede realizar la comprobación de coherencia.</translation>
    </message>
    <message>
        <source>If applicable, perform a background initialization before trying a consistency check.</source>
        <translation>Si procede, realice una inicialización en segundo plano antes de intentar una comprobación de coherencia.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UnableToPerformDiskCheckWarning</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.</source>
        <translation>No se puede realizar más de una comprobación de disco a la vez. Espere a que termine la primera comprobación.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UnableToPerformMigratePackageVDWarning</name>
    <message>
        <source>Cannot upgrade RAID</source>
        <translation>No se puede actualizar el RAID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>There is a problem upgrading the RAID. Please check the array for errors and try again.</source>
        <translation>Se ha producido un problema al actualizar el RAID. Compruebe si la matriz tiene errores y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>UnableToRenameArrayToExistsName</name>
    <message>
        <source>The array name already exists.</source>
        <translation>Ya existe una matriz con ese nombre.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Duplicate name</source>
        <translation>Nombre duplicado</translation>
    </message>
</context>
<context>
    <name>UnableToRenameToExistingName</name>
    <message>
        <source>Duplicate name</source>
        <translation>Nombre duplicado</translation>
    </message>
    <message>
        <source>The array name already exists.</source>
        <translation>Ya existe una matriz con ese nombre.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpdateAvailablePage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>An update for %1 is available.</source>
        <extracomment>%1 is what can be updated, for example Tarnwell</extracomment>
        <translation>Hay una actualización disponible para %1.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableWizard</name>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressPage</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Please wait for the update to finish before quitting the application.</source>
        <translation>Hay una actualización de firmware en curso. Espere a que termine antes de salir de la aplicación.</translation>
    </message>
</context>
<context>
    <name>UpdateInProgressWizard</name>
    <message>
        <source>Update in progress</source>
        <translation>Actualización en curso</translation>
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
        <translation>comprobando</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Cannot reach the update server</source>
        <translation>No se puede conectar con el servidor de actualizaciones</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualPage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Select RAID firmware</source>
        <translation>Seleccionar firmware RAID</translation>
    </message>
    <message>
        <source>Binary files (*.bin)</source>
        <translation>Archivos binarios (*.bin)</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; seleccionado</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>El archivo de firmware no es válido.</translation>
    </message>
    <message>
        <source>Select the firmware file.</source>
        <translation>Seleccione el archivo de firmware.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareManualWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Actualizar firmware RAID</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwarePage</name>
    <message>
        <source>Error downloading the RAID firmware. Please try again.</source>
        <translation>Error al descargar el firmware RAID. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The RAID firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>El archivo de firmware RAID se ha descargado correctamente.&lt;br&gt;Elija Actualizar para continuar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; selected</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; seleccionado</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>El archivo de firmware no es válido.</translation>
    </message>
</context>
<context>
    <name>UpdateRAIDFirmwareWizard</name>
    <message>
        <source>Update RAID Firmware</source>
        <translation>Actualizar firmware RAID</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwarePage</name>
    <message>
        <source>Error downloading the system firmware. Please try again.</source>
        <translation>Error al descargar el firmware del sistema. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The system firmware file successfully downloaded.&lt;br&gt;Choose Update to continue.</source>
        <translation>El archivo de firmware del sistema se ha descargado correctamente.&lt;br&gt;Elija Actualizar para continuar.</translation>
    </message>
</context>
<context>
    <name>UpdateSystemFirmwareWizard</name>
    <message>
        <source>Update System Firmware</source>
        <translation>Actualizar firmware del sistema</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellPage</name>
    <message>
        <source>Error downloading the installer. Please try again.</source>
        <translation>Error al descargar el instalador. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The installer file is ready. Choose Update to continue.</source>
        <translation>El instalador está listo. Elija Actualizar para continuar.</translation>
    </message>
</context>
<context>
    <name>UpdateTarnwellWizard</name>
    <message>
        <source>Update Tarnwell</source>
        <translation>Actualizar Tarnwell</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwarePage</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Updating (%1%).</source>
        <translation>Actualizando (%1%).</translation>
    </message>
    <message>
        <source>Error updating the firmware.</source>
        <translation>Error al actualizar el firmware.</translation>
    </message>
    <message>
        <source>To complete the update, please eject the Kelvor volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.</source>
        <extracomment>%1 is the file browser&apos;s name, %2 the cable type</extracomment>
        <translation>Para completar la actualización, expulse los volúmenes Kelvor en %1 y desenchufe el cable %2 de la parte posterior del dispositivo. Espere 10 segundos a que el dispositivo se apague y vuelva a conectar el cable.</translation>
    </message>
    <message>
        <source>The firmware update is applied when the device powers on.</source>
        <translation>La actualización del firmware se aplica al encender el dispositivo.</translation>
    </message>
</context>
<context>
    <name>UploadRAIDFirmwareWizard</name>
    <message>
        <source>Update firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Firmware successfully installed</source>
        <translation>Firmware instalado correctamente</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>A driver must be installed to use Tarnwell. Please safely disconnect all devices before continuing with this installer.</source>
        <translation>Para usar Tarnwell es necesario instalar un controlador. Desconecte de forma segura todos los dispositivos antes de continuar con la instalación.</translation>
    </message>
</context>
<context>
    <name>WrongAdapterSettingsFile</name>
    <message>
        <source>Kelvor adapter</source>
        <extracomment>Default string value</extracomment>
        <translation>Adaptador Kelvor</translation>
    </message>
    <message>
        <source>Unable to apply settings for %1.</source>
        <extracomment>Device name</extracomment>
        <translation>No se pueden aplicar los ajustes de %1.</translation>
    </message>
</context>
</TS>
