<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/AboutDialog.ui" line="+14"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <location filename="../../app/AboutDialog.cpp" line="+37"/>
        <source>Copyright © 2026 Brevant Harlen Locks Ltd. All rights reserved.&lt;br&gt;Unauthorised copying or distribution of this program is prohibited.</source>
        <translation>Copyright © 2026 Brevant Harlen Locks Ltd. Alle Rechte vorbehalten.&lt;br&gt;Unerlaubtes Kopieren oder Weitergeben dieses Programms ist untersagt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telephone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No update available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Ein Update ist verfügbar. Möchten Sie es herunterladen und installieren?</translation>
    </message>
</context>
<context>
    <name>DeviceWorker</name>
    <message>
        <location filename="../../device/DeviceWorker.cpp" line="+60"/>
        <source>this account may not use the port. Add it to the group that owns the port (&quot;dialout&quot; on most systems) and log in again; the installed package lets the logged-in user use the interface.</source>
        <translation>dieses Benutzerkonto darf den Port nicht verwenden. Fügen Sie es der Gruppe hinzu, der der Port gehört (auf den meisten Systemen „dialout“), und melden Sie sich neu an; mit dem installierten Paket darf der angemeldete Benutzer die Schnittstelle verwenden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the port does not exist. The interface may have been unplugged: plug it in and press the refresh button.</source>
        <translation>der Port existiert nicht. Die Schnittstelle wurde vielleicht abgezogen: Schließen Sie sie an und klicken Sie auf die Schaltfläche „Aktualisieren“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the port is in use by another program. Close that program and try again.</source>
        <translation>der Port wird von einem anderen Programm verwendet. Beenden Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the port could not be opened (%1).</source>
        <translation>der Port konnte nicht geöffnet werden (%1).</translation>
    </message>
</context>
<context>
    <name>DownloadAuditDialog</name>
    <message>
        <location filename="../../acquisition/DownloadAuditDialog.cpp" line="+14"/>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Key...</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../acquisition/DownloadAuditWorker.cpp" line="+51"/>
        <source>Downloading audit...</source>
        <translation>Protokoll wird ausgelesen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+70"/>
        <location line="+17"/>
        <location line="+71"/>
        <source>No answer from keypad</source>
        <translation>Keine Antwort von der Eingabeeinheit</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+107"/>
        <source>No answer from lock</source>
        <translation>Keine Antwort vom Schloss</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+21"/>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events read: %1.</source>
        <translation>Ausgelesene Ereignisse: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download stopped at %1 events: older events, if any, were left on the device.</source>
        <translation>Das Auslesen endete nach %1 Ereignissen: Ältere Ereignisse, falls vorhanden, sind im Gerät geblieben.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>DownloadTlDialog</name>
    <message>
        <location filename="../../timelock/DownloadTlDialog.cpp" line="+17"/>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Key...</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../timelock/DownloadTlWorker.cpp" line="+84"/>
        <source>Downloading time lock...</source>
        <translation>Zeitschloss wird ausgelesen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Keine Antwort von der Eingabeeinheit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Done</source>
        <translation>Fertig</translation>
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
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Audit</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Dallas
audit key</source>
        <translation>Dallas-Key
erstellen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Read Dallas
audit key</source>
        <translation>Dallas-Key
lesen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainWindow.cpp" line="+969"/>
        <location filename="../../audit/EventTexts.cpp" line="+110"/>
        <source>Keypad</source>
        <translation>Eingabeeinheit</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Firmware version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Firmware date:</source>
        <translation>Firmware-Datum:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../audit/EventTexts.cpp" line="+0"/>
        <source>Lock</source>
        <translation>Schloss</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time delay:</source>
        <translation>Öffnungsverzögerung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open window:</source>
        <translation>Freigabezeit:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Lock</source>
        <translation>Zeitschloss</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing periods</source>
        <translation>Sperrzeiträume</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening periods</source>
        <translation>Öffnungszeiträume</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight saving time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 1</source>
        <translation>Zeitschloss 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 2</source>
        <translation>Zeitschloss 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 3</source>
        <translation>Zeitschloss 3</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="-908"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Export to Pdf</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to Excel</source>
        <translation>Als Excel-Datei exportieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ambrel (2 users) Audit</source>
        <translation>Ambrel-Protokoll (2 Benutzer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambrel Audit</source>
        <translation>Ambrel-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolvik Audit</source>
        <translation>Tolvik-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Audit</source>
        <translation>Corvane-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Lock - DST</source>
        <translation>Zeitschloss - Sommerzeit</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Unable to find any USB interface</source>
        <translation>Keine USB-Schnittstelle gefunden</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The audit on screen has not been saved. Discard it?</source>
        <translation>Das angezeigte Protokoll wurde nicht gespeichert. Soll es verworfen werden?</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Ein Update ist verfügbar. Möchten Sie es herunterladen und installieren?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Achtung: Dieser Vorgang löscht alle Daten auf dem Dallas-Key. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>CRC error</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dallas key data error</source>
        <translation>Datenfehler im Dallas-Key</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Dallas audit key is empty</source>
        <translation>Der Dallas-Key enthält kein Protokoll</translation>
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
        <translation>Gerät</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location filename="../../audit/ConfigTexts.cpp" line="+17"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+0"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="-14"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+1"/>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>Closing time</source>
        <translation>Schließzeit</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>Opening time</source>
        <translation>Öffnungszeit</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Start date</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End date</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Set</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <location line="+104"/>
        <location line="+20"/>
        <source>Brevant Harlen Audit Files (*.aud)</source>
        <translation>Brevant Harlen Audit-Dateien (*.aud)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File not valid</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The name must end in .pdf or .xlsx.</source>
        <translation>Der Dateiname muss auf .pdf oder .xlsx enden.</translation>
    </message>
    <message>
        <location filename="../../audit/ConfigTexts.cpp" line="-3"/>
        <location filename="../../audit/EventTexts.cpp" line="+11"/>
        <location line="+19"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../audit/EventTexts.cpp" line="+2"/>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Installed</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download time and date: </source>
        <translation>Ausgelesen am: </translation>
    </message>
    <message>
        <location filename="../../audit/EventTexts.cpp" line="-121"/>
        <source>Valid code (%1)</source>
        <translation>Gültiger Code (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Code geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor in Offenstellung (Riegel nicht geöffnet) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (%1)</source>
        <translation>Riegel geöffnet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor in Offenstellung (Batterie schwach - Riegel nicht geöffnet) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Riegel geöffnet (Batterie schwach) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Öffnungsverzögerung gestartet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Freigabezeit gestartet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Variable Öffnungsverzögerung gestartet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Absolute Öffnungsverzögerung gestartet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Gültiger Code mit stillem Alarm (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Fernsperre (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batterie schwach beim Öffnen erkannt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor timeout (%1)</source>
        <translation>Zeitüberschreitung Motor (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User enabled (%1)</source>
        <translation>Benutzer aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Benutzer angelegt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Benutzer deaktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Benutzer gelöscht (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Vorkonfiguration beendet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Öffnungsverzögerung und Freigabezeit geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Sperrfunktion aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Entsperrfunktion aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time and date changed (%1)</source>
        <translation>Datum und Uhrzeit geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Zeitschloss-Wochenprogramm geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORMEL Dallas key installed/changed (%1)</source>
        <translation>ORMEL-Dallas-Key angemeldet/geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Schloss angemeldet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Schloss abgemeldet (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Sommerzeitmodus geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Menüzugriff (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Zugriff auf Sperr-/Entsperrfunktion (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link deaktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration changed (%1)</source>
        <translation>Konfiguration geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing periods changed (%1)</source>
        <translation>Sperrzeiträume geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Öffnungszeiträume geändert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Dynamische Codes per Software aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Vorübergehende Zeitschloss-Verlängerung geändert (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Tür geöffnet (Reedkontakt) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Tür geschlossen (Reedkontakt) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RTC error (%1)</source>
        <translation>RTC-Fehler (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Stromversorgung wiederhergestellt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>CPU-Neustart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Fehleingabe (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Strafzeit (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Zählung angehalten (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Riegel geschlossen (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Schloss zurückgesetzt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Speicher und RTC initialisiert (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Schloss angemeldet/abgemeldet (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Dynamische Codes aktiviert (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Dynamic user</source>
        <translation>Dyn. Benutzer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Option %1</source>
        <translation>Option Nr. %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>Dynamic user %1</source>
        <translation>Dyn. Benutzer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <location filename="../../documents/AuditFile.cpp" line="+173"/>
        <source>Unable to save the audit to %1:
%2</source>
        <translation>Das Protokoll konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <location filename="../../documents/FileWriting.cpp" line="+23"/>
        <source>The disk is full: only part of the file could be written.</source>
        <translation>Der Datenträger ist voll: Die Datei konnte nur teilweise geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../documents/XlsxExport.cpp" line="+24"/>
        <source>The workbook could not be written whole.</source>
        <translation>Die Arbeitsmappe konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../timelock/TimeLockTexts.cpp" line="+13"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location filename="../../documents/ReportHtml.cpp" line="-12"/>
        <source>Audit</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>ReadDallasDialog</name>
    <message>
        <location filename="../../acquisition/ReadDallasDialog.cpp" line="+9"/>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Key...</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../acquisition/ReadDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Key...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Dallas-Key ungültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Dallas-Key wird gelesen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Fertig</translation>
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
        <translation>Anzahl auszulesender Ereignisse:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>(0 = all)</source>
        <translation>(0 = alle)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Schloss wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Schloss 1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lock 2</source>
        <translation>Schloss 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Schloss 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Schloss 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Schloss 5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keypad</source>
        <translation>Eingabeeinheit</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../app/SettingsDialog.ui" line="+24"/>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>dd/mm/yyyy</source>
        <translation>TT/MM/JJJJ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 Stunden (AM/PM)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../documents/TextPrinter.cpp" line="+319"/>
        <source>The margins, header and footer leave no room for the text.</source>
        <translation>Ränder, Kopf- und Fußzeile lassen keinen Platz für den Text.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The text cannot be laid out on the page.</source>
        <translation>Der Text lässt sich nicht auf der Seite anordnen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no page to print in the range chosen.</source>
        <translation>Im gewählten Bereich gibt es keine Seite zum Drucken.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output cannot be opened.</source>
        <translation>Die Ausgabe kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The output failed.</source>
        <translation>Die Ausgabe ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../app/UpdateDialog.ui" line="+14"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading update...</source>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../app/UpdateDialog.cpp" line="+63"/>
        <source>Unable to download update</source>
        <translation>Das Update kann nicht heruntergeladen werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update file has been copied to Downloads folder</source>
        <translation>Die Update-Datei wurde in den Ordner „Downloads“ kopiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to install update</source>
        <translation>Das Update kann nicht installiert werden</translation>
    </message>
</context>
<context>
    <name>WriteDallasDialog</name>
    <message>
        <location filename="../../acquisition/WriteDallasDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Key...</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../acquisition/WriteDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>USB-Schnittstelle kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Warten auf Dallas-Key...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Dallas-Key ungültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Dallas-Key wird beschrieben...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Kommunikationsfehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+50"/>
        <source>Unable to write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write the events of FILE to OUT (.pdf or .xlsx) without a window.</source>
        <translation>Schreibt die Ereignisse aus FILE ohne Fenster nach OUT (.pdf oder .xlsx).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An audit file (.aud) to open.</source>
        <translation>Eine zu öffnende Protokolldatei (.aud).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--export needs one audit file.</source>
        <translation>--export benötigt genau eine Protokolldatei.</translation>
    </message>
</context>
</TS>
