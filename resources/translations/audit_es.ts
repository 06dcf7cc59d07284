<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/AboutDialog.ui" line="+14"/>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <location filename="../../app/AboutDialog.cpp" line="+37"/>
        <source>Copyright © 2026 Brevant Harlen Locks Ltd. All rights reserved.&lt;br&gt;Unauthorised copying or distribution of this program is prohibited.</source>
        <translation>Copyright © 2026 Brevant Harlen Locks Ltd. Todos los derechos reservados.&lt;br&gt;Queda prohibida la copia o distribución no autorizada de este programa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telephone: %1</source>
        <translation>Teléfono: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No update available</source>
        <translation>No hay ninguna actualización disponible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Hay una actualización disponible. ¿Desea descargarla e instalarla?</translation>
    </message>
</context>
<context>
    <name>DeviceWorker</name>
    <message>
        <location filename="../../device/DeviceWorker.cpp" line="+60"/>
        <source>this account may not use the port. Add it to the group that owns the port (&quot;dialout&quot; on most systems) and log in again; the installed package lets the logged-in user use the interface.</source>
        <translation>esta cuenta no tiene permiso para usar el puerto. Añádala al grupo propietario del puerto («dialout» en la mayoría de los sistemas) y vuelva a iniciar sesión; el paquete instalado permite usar la interfaz al usuario que ha iniciado sesión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the port does not exist. The interface may have been unplugged: plug it in and press the refresh button.</source>
        <translation>el puerto no existe. Puede que la interfaz se haya desconectado: conéctela y pulse el botón de actualizar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the port is in use by another program. Close that program and try again.</source>
        <translation>otro programa está usando el puerto. Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the port could not be opened (%1).</source>
        <translation>no se ha podido abrir el puerto (%1).</translation>
    </message>
</context>
<context>
    <name>DownloadAuditDialog</name>
    <message>
        <location filename="../../acquisition/DownloadAuditDialog.cpp" line="+14"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../acquisition/DownloadAuditWorker.cpp" line="+51"/>
        <source>Downloading audit...</source>
        <translation>Descargando auditoría...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+70"/>
        <location line="+17"/>
        <location line="+71"/>
        <source>No answer from keypad</source>
        <translation>Sin respuesta del teclado</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+107"/>
        <source>No answer from lock</source>
        <translation>Sin respuesta de la cerradura</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+21"/>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events read: %1.</source>
        <translation>Eventos leídos: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download stopped at %1 events: older events, if any, were left on the device.</source>
        <translation>La descarga se detuvo en %1 eventos: los eventos más antiguos, si los hay, se han quedado en el dispositivo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
</context>
<context>
    <name>DownloadTlDialog</name>
    <message>
        <location filename="../../timelock/DownloadTlDialog.cpp" line="+17"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../timelock/DownloadTlWorker.cpp" line="+84"/>
        <source>Downloading time lock...</source>
        <translation>Descargando bloqueo horario...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Sin respuesta del teclado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/MainWindow.ui" line="+7"/>
        <source>Brevant Harlen Audit</source>
        <translation>Brevant Harlen Audit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Audit</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Dallas
audit key</source>
        <translation>Crear llave
Dallas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Read Dallas
audit key</source>
        <translation>Leer llave
Dallas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainWindow.cpp" line="+969"/>
        <location filename="../../audit/EventTexts.cpp" line="+110"/>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Firmware version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Firmware date:</source>
        <translation>Fecha de firmware:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../audit/EventTexts.cpp" line="+0"/>
        <source>Lock</source>
        <translation>Cerradura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time delay:</source>
        <translation>Retardo:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open window:</source>
        <translation>Ventana de apertura:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Lock</source>
        <translation>Bloqueo horario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing periods</source>
        <translation>Periodos de cierre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening periods</source>
        <translation>Periodos de apertura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight saving time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 1</source>
        <translation>Bloqueo horario 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 2</source>
        <translation>Bloqueo horario 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 3</source>
        <translation>Bloqueo horario 3</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="-908"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Export to Pdf</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ambrel (2 users) Audit</source>
        <translation>Auditoría Ambrel (2 usuarios)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambrel Audit</source>
        <translation>Auditoría Ambrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolvik Audit</source>
        <translation>Auditoría Tolvik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Audit</source>
        <translation>Auditoría Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Lock - DST</source>
        <translation>Bloqueo horario - Horario de verano</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Unable to find any USB interface</source>
        <translation>No se ha encontrado ninguna interfaz USB</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The audit on screen has not been saved. Discard it?</source>
        <translation>La auditoría en pantalla no se ha guardado. ¿Desea descartarla?</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Hay una actualización disponible. ¿Desea descargarla e instalarla?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Atención: esta operación borrará todos los datos de la llave Dallas. ¿Desea continuar?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>CRC error</source>
        <translation>Error de CRC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dallas key data error</source>
        <translation>Error en los datos de la llave Dallas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Dallas audit key is empty</source>
        <translation>La llave Dallas de auditoría está vacía</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../documents/ReportHtml.cpp" line="+25"/>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+188"/>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location filename="../../audit/ConfigTexts.cpp" line="+17"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+0"/>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="-14"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+1"/>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>Closing time</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>Opening time</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Start date</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Set</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>No se ha podido escribir el archivo «%1».</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Archivos Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+104"/>
        <location line="+20"/>
        <source>Brevant Harlen Audit Files (*.aud)</source>
        <translation>Archivos de Brevant Harlen Audit (*.aud)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File not valid</source>
        <translation>Archivo no válido</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The name must end in .pdf or .xlsx.</source>
        <translation>El nombre debe terminar en .pdf o .xlsx.</translation>
    </message>
    <message>
        <location filename="../../audit/ConfigTexts.cpp" line="-3"/>
        <location filename="../../audit/EventTexts.cpp" line="+11"/>
        <location line="+19"/>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../audit/EventTexts.cpp" line="+2"/>
        <source>Manager</source>
        <translation>Gerente</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Installed</source>
        <translation>Dado de alta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled</source>
        <translation>Inhabilitado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download time and date: </source>
        <translation>Fecha y hora de descarga: </translation>
    </message>
    <message>
        <location filename="../../audit/EventTexts.cpp" line="-121"/>
        <source>Valid code (%1)</source>
        <translation>Código válido (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Código modificado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor en posición de apertura (pestillo no abierto) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (%1)</source>
        <translation>Pestillo abierto (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor en posición de apertura (batería baja - pestillo no abierto) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Pestillo abierto (batería baja) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Retardo iniciado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Ventana de apertura iniciada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Retardo variable iniciado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Retardo absoluto iniciado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Código válido con alarma silenciosa (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Bloqueo remoto (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batería baja detectada durante la apertura (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor timeout (%1)</source>
        <translation>Tiempo de espera del motor agotado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User enabled (%1)</source>
        <translation>Usuario habilitado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Usuario dado de alta (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Usuario inhabilitado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Usuario eliminado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Preconfiguración finalizada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Retardo y ventana de apertura modificados (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Función de bloqueo activada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Función de desbloqueo activada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time and date changed (%1)</source>
        <translation>Fecha y hora modificadas (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Bloqueo horario semanal modificado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORMEL Dallas key installed/changed (%1)</source>
        <translation>Llave Dallas ORMEL instalada/modificada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Cerradura instalada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Cerradura retirada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Modo de horario de verano modificado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Acceso al menú (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Acceso a la función de bloqueo/desbloqueo (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link habilitado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link inhabilitado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration changed (%1)</source>
        <translation>Configuración modificada (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing periods changed (%1)</source>
        <translation>Periodos de cierre modificados (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Periodos de apertura modificados (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Códigos dinámicos activados por software (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Ampliación temporal del bloqueo horario modificada (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Puerta abierta (sensor REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Puerta cerrada (sensor REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RTC error (%1)</source>
        <translation>Error del RTC (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Alimentación restablecida (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>Reinicio de la CPU (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Intento erróneo (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Tiempo de penalización (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Cuenta detenida (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Pestillo cerrado (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Cerradura restablecida (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Inicialización de memorias y RTC (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Cerradura instalada/retirada (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Códigos dinámicos habilitados (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Dynamic user</source>
        <translation>Usuario dinámico</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>Dynamic user %1</source>
        <translation>Usuario dinámico %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Usuario %1</translation>
    </message>
    <message>
        <location filename="../../documents/AuditFile.cpp" line="+173"/>
        <source>Unable to save the audit to %1:
%2</source>
        <translation>No se puede guardar la auditoría en %1:
%2</translation>
    </message>
    <message>
        <location filename="../../documents/FileWriting.cpp" line="+23"/>
        <source>The disk is full: only part of the file could be written.</source>
        <translation>El disco está lleno: solo se ha podido escribir una parte del archivo.</translation>
    </message>
    <message>
        <location filename="../../documents/XlsxExport.cpp" line="+24"/>
        <source>The workbook could not be written whole.</source>
        <translation>No se ha podido escribir el libro de Excel completo.</translation>
    </message>
    <message>
        <location filename="../../timelock/TimeLockTexts.cpp" line="+13"/>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <location filename="../../documents/ReportHtml.cpp" line="-12"/>
        <source>Audit</source>
        <translation>Auditoría</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of</source>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>ReadDallasDialog</name>
    <message>
        <location filename="../../acquisition/ReadDallasDialog.cpp" line="+9"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../acquisition/ReadDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Llave Dallas no válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Leyendo la llave Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>SelectLockDialog</name>
    <message>
        <location filename="../../acquisition/SelectLockDialog.ui" line="+14"/>
        <source>Brevant Harlen Audit</source>
        <translation>Brevant Harlen Audit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number of events to download:</source>
        <translation>Número de eventos a descargar:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>(0 = all)</source>
        <translation>(0 = todos)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Seleccione la cerradura</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Cerradura 1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lock 2</source>
        <translation>Cerradura 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Cerradura 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Cerradura 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Cerradura 5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../app/SettingsDialog.ui" line="+24"/>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>mm/dd/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../documents/TextPrinter.cpp" line="+319"/>
        <source>The margins, header and footer leave no room for the text.</source>
        <translation>Los márgenes, el encabezado y el pie de página no dejan espacio para el texto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The text cannot be laid out on the page.</source>
        <translation>No se puede distribuir el texto en la página.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no page to print in the range chosen.</source>
        <translation>No hay ninguna página que imprimir en el intervalo elegido.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output cannot be opened.</source>
        <translation>No se puede abrir la salida de impresión.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The output failed.</source>
        <translation>Error en la salida de impresión.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../app/UpdateDialog.ui" line="+14"/>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading update...</source>
        <translation>Descargando actualización...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../app/UpdateDialog.cpp" line="+63"/>
        <source>Unable to download update</source>
        <translation>No se puede descargar la actualización</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update file has been copied to Downloads folder</source>
        <translation>El archivo de actualización se ha copiado en la carpeta Descargas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to install update</source>
        <translation>No se puede instalar la actualización</translation>
    </message>
</context>
<context>
    <name>WriteDallasDialog</name>
    <message>
        <location filename="../../acquisition/WriteDallasDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../acquisition/WriteDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>No se puede abrir la interfaz USB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Esperando la llave Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Llave Dallas no válida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Escribiendo la llave Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Error de comunicación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+50"/>
        <source>Unable to write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write the events of FILE to OUT (.pdf or .xlsx) without a window.</source>
        <translation>Escribe los eventos de FILE en OUT (.pdf o .xlsx) sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An audit file (.aud) to open.</source>
        <translation>Archivo de auditoría (.aud) que se abrirá.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--export needs one audit file.</source>
        <translation>--export necesita un único archivo de auditoría.</translation>
    </message>
</context>
</TS>
