<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>Over Qt</translation>
    </message>
    <message>
        <location filename="../../app/AboutDialog.cpp" line="+37"/>
        <source>Copyright © 2026 Brevant Harlen Locks Ltd. All rights reserved.&lt;br&gt;Unauthorised copying or distribution of this program is prohibited.</source>
        <translation>Copyright © 2026 Brevant Harlen Locks Ltd. Alle rechten voorbehouden.&lt;br&gt;Het zonder toestemming kopiëren of verspreiden van dit programma is verboden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telephone: %1</source>
        <translation>Telefoon: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No update available</source>
        <translation>Geen update beschikbaar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Er is een update beschikbaar. Wilt u deze downloaden en installeren?</translation>
    </message>
</context>
<context>
    <name>DeviceWorker</name>
    <message>
        <location filename="../../device/DeviceWorker.cpp" line="+60"/>
        <source>this account may not use the port. Add it to the group that owns the port (&quot;dialout&quot; on most systems) and log in again; the installed package lets the logged-in user use the interface.</source>
        <translation>dit account mag de poort niet gebruiken. Voeg het toe aan de groep die eigenaar is van de poort (op de meeste systemen &quot;dialout&quot;) en meld u opnieuw aan; met het geïnstalleerde pakket kan de aangemelde gebruiker de interface gebruiken.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the port does not exist. The interface may have been unplugged: plug it in and press the refresh button.</source>
        <translation>de poort bestaat niet. Misschien is de interface losgekoppeld: sluit hem aan en druk op de vernieuwknop.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the port is in use by another program. Close that program and try again.</source>
        <translation>de poort is in gebruik door een ander programma. Sluit dat programma en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the port could not be opened (%1).</source>
        <translation>de poort kon niet worden geopend (%1).</translation>
    </message>
</context>
<context>
    <name>DownloadAuditDialog</name>
    <message>
        <location filename="../../acquisition/DownloadAuditDialog.cpp" line="+14"/>
        <source>Cancel</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../acquisition/DownloadAuditWorker.cpp" line="+51"/>
        <source>Downloading audit...</source>
        <translation>Audit uitlezen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+70"/>
        <location line="+17"/>
        <location line="+71"/>
        <source>No answer from keypad</source>
        <translation>Geen antwoord van toetsenbord</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+107"/>
        <source>No answer from lock</source>
        <translation>Geen antwoord van slot</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+21"/>
        <source>Communication error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events read: %1.</source>
        <translation>Uitgelezen gebeurtenissen: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download stopped at %1 events: older events, if any, were left on the device.</source>
        <translation>Het uitlezen is gestopt na %1 gebeurtenissen: eventuele oudere gebeurtenissen staan nog in het apparaat.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to open USB interface</source>
        <translation>Kan USB-interface niet openen</translation>
    </message>
</context>
<context>
    <name>DownloadTlDialog</name>
    <message>
        <location filename="../../timelock/DownloadTlDialog.cpp" line="+17"/>
        <source>Cancel</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../timelock/DownloadTlWorker.cpp" line="+84"/>
        <source>Downloading time lock...</source>
        <translation>Tijdslot uitlezen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Geen antwoord van toetsenbord</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>Kan USB-interface niet openen</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Done</source>
        <translation>Gereed</translation>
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
        <translation>Nieuw</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save...</source>
        <translation>Opslaan...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Audit</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Dallas
audit key</source>
        <translation>Dallas-sleutel
aanmaken</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Read Dallas
audit key</source>
        <translation>Dallas-sleutel
lezen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download</source>
        <translation>Uitlezen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuration</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainWindow.cpp" line="+969"/>
        <location filename="../../audit/EventTexts.cpp" line="+110"/>
        <source>Keypad</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Firmware version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Firmware date:</source>
        <translation>Firmwaredatum:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description:</source>
        <translation>Omschrijving:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../audit/EventTexts.cpp" line="+0"/>
        <source>Lock</source>
        <translation>Slot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time delay:</source>
        <translation>Openingsvertraging:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open window:</source>
        <translation>Openingsvenster:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Lock</source>
        <translation>Tijdslot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing periods</source>
        <translation>Sluitperiodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening periods</source>
        <translation>Openingsperiodes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight saving time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 1</source>
        <translation>Tijdslot 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 2</source>
        <translation>Tijdslot 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 3</source>
        <translation>Tijdslot 3</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="-908"/>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Frans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spaans</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Export to Pdf</source>
        <translation>Exporteren naar PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to Excel</source>
        <translation>Exporteren naar Excel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ambrel (2 users) Audit</source>
        <translation>Ambrel-audit (2 gebruikers)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambrel Audit</source>
        <translation>Ambrel-audit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolvik Audit</source>
        <translation>Tolvik-audit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Audit</source>
        <translation>Corvane-audit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Lock - DST</source>
        <translation>Tijdslot - zomertijd</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Unable to find any USB interface</source>
        <translation>Geen USB-interface gevonden</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The audit on screen has not been saved. Discard it?</source>
        <translation>De audit op het scherm is niet opgeslagen. Wilt u deze verwerpen?</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Er is een update beschikbaar. Wilt u deze downloaden en installeren?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Waarschuwing: deze bewerking wist alle gegevens op de Dallas-sleutel. Wilt u doorgaan?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>CRC error</source>
        <translation>CRC-fout</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dallas key data error</source>
        <translation>Gegevensfout in Dallas-sleutel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Dallas audit key is empty</source>
        <translation>De Dallas-auditsleutel is leeg</translation>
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
        <translation>Apparaat</translation>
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
        <translation>Gebruiker</translation>
    </message>
    <message>
        <location line="-14"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+1"/>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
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
        <translation>Sluittijd</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>Opening time</source>
        <translation>Openingstijd</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Start date</source>
        <translation>Begindatum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Set</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Wis</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Het bestand &quot;%1&quot; kon niet worden geschreven.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-bestanden (*.xlsx)</translation>
    </message>
    <message>
        <location line="+104"/>
        <location line="+20"/>
        <source>Brevant Harlen Audit Files (*.aud)</source>
        <translation>Brevant Harlen Audit-bestanden (*.aud)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File not valid</source>
        <translation>Ongeldig bestand</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The name must end in .pdf or .xlsx.</source>
        <translation>De naam moet eindigen op .pdf of .xlsx.</translation>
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
        <translation>Actief</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download time and date: </source>
        <translation>Datum en tijd van uitlezen: </translation>
    </message>
    <message>
        <location filename="../../audit/EventTexts.cpp" line="-121"/>
        <source>Valid code (%1)</source>
        <translation>Geldige code (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Code gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motor in openstand (schoot niet open) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (%1)</source>
        <translation>Schoot open (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motor in openstand (batterij zwak - schoot niet open) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Schoot open (batterij zwak) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Openingsvertraging gestart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Openingsvenster gestart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Variabele openingsvertraging gestart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Absolute openingsvertraging gestart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Geldige code met stil alarm (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Blokkering op afstand (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batterij zwak gedetecteerd tijdens openen (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor timeout (%1)</source>
        <translation>Time-out motor (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User enabled (%1)</source>
        <translation>Gebruiker geactiveerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Gebruiker aangemaakt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Gebruiker gedeactiveerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Gebruiker verwijderd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Voorinstelling beëindigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Openingsvertraging en openingsvenster gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Blokkeerfunctie geactiveerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Deblokkeerfunctie geactiveerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time and date changed (%1)</source>
        <translation>Tijd en datum gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Weekprogramma tijdslot gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORMEL Dallas key installed/changed (%1)</source>
        <translation>ORMEL Dallas-sleutel geïnstalleerd/gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Slot geïnstalleerd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Slot verwijderd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Zomertijdmodus gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Toegang tot menu (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Toegang tot blokkeer-/deblokkeerfunctie (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link ingeschakeld (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link uitgeschakeld (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration changed (%1)</source>
        <translation>Configuratie gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing periods changed (%1)</source>
        <translation>Sluitperiodes gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Openingsperiodes gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Dynamische codes geactiveerd via software (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Tijdelijke verlenging tijdslot gewijzigd (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Deur geopend (REED-sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Deur gesloten (REED-sensor) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RTC error (%1)</source>
        <translation>RTC-fout (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Voeding hersteld (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>CPU herstart (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Foutieve poging (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Straftijd (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Telling gestopt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Schoot gesloten (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Slot gereset (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Geheugens en RTC geïnitialiseerd (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Slot geïnstalleerd/verwijderd (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Dynamische codes ingeschakeld (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown (%1)</source>
        <translation>Onbekend (%1)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Dynamic user</source>
        <translation>Dyn. gebruiker</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Option %1</source>
        <translation>Optie %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>Dynamic user %1</source>
        <translation>Dyn. gebruiker %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Gebruiker %1</translation>
    </message>
    <message>
        <location filename="../../documents/AuditFile.cpp" line="+173"/>
        <source>Unable to save the audit to %1:
%2</source>
        <translation>Kan de audit niet opslaan in %1:
%2</translation>
    </message>
    <message>
        <location filename="../../documents/FileWriting.cpp" line="+23"/>
        <source>The disk is full: only part of the file could be written.</source>
        <translation>De schijf is vol: slechts een deel van het bestand kon worden geschreven.</translation>
    </message>
    <message>
        <location filename="../../documents/XlsxExport.cpp" line="+24"/>
        <source>The workbook could not be written whole.</source>
        <translation>De werkmap kon niet volledig worden geschreven.</translation>
    </message>
    <message>
        <location filename="../../timelock/TimeLockTexts.cpp" line="+13"/>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dinsdag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Woensdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donderdag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Vrijdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Zaterdag</translation>
    </message>
    <message>
        <location filename="../../documents/ReportHtml.cpp" line="-12"/>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of</source>
        <translation>van</translation>
    </message>
</context>
<context>
    <name>ReadDallasDialog</name>
    <message>
        <location filename="../../acquisition/ReadDallasDialog.cpp" line="+9"/>
        <source>Cancel</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../acquisition/ReadDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>Kan USB-interface niet openen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Dallas-sleutel ongeldig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Dallas-sleutel lezen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Gereed</translation>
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
        <translation>Aantal uit te lezen gebeurtenissen:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>(0 = all)</source>
        <translation>(0 = alle)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Kies slot</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Slot 1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lock 2</source>
        <translation>Slot 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Slot 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Slot 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Slot 5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keypad</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../app/SettingsDialog.ui" line="+24"/>
        <source>Date format</source>
        <translation>Datumnotatie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>dd/mm/yyyy</source>
        <translation>dd/mm/jjjj</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>mm/dd/jjjj</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Tijdnotatie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>24 hours</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 uur</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../documents/TextPrinter.cpp" line="+319"/>
        <source>The margins, header and footer leave no room for the text.</source>
        <translation>De marges, koptekst en voettekst laten geen ruimte over voor de tekst.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The text cannot be laid out on the page.</source>
        <translation>De tekst kan niet op de pagina worden opgemaakt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no page to print in the range chosen.</source>
        <translation>Er is geen pagina om af te drukken in het gekozen bereik.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output cannot be opened.</source>
        <translation>De uitvoer kan niet worden geopend.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The output failed.</source>
        <translation>De uitvoer is mislukt.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Print Document</source>
        <translation>Document afdrukken</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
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
        <translation>Update downloaden...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cancel</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../app/UpdateDialog.cpp" line="+63"/>
        <source>Unable to download update</source>
        <translation>Kan update niet downloaden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update file has been copied to Downloads folder</source>
        <translation>Het updatebestand is gekopieerd naar de map Downloads</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to install update</source>
        <translation>Kan update niet installeren</translation>
    </message>
</context>
<context>
    <name>WriteDallasDialog</name>
    <message>
        <location filename="../../acquisition/WriteDallasDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../acquisition/WriteDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>Kan USB-interface niet openen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>Wachten op Dallas-sleutel...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Dallas-sleutel ongeldig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Dallas-sleutel schrijven...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Communicatiefout</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+50"/>
        <source>Unable to write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write the events of FILE to OUT (.pdf or .xlsx) without a window.</source>
        <translation>Schrijft de gebeurtenissen van FILE naar OUT (.pdf of .xlsx), zonder venster.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An audit file (.aud) to open.</source>
        <translation>Een te openen auditbestand (.aud).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--export needs one audit file.</source>
        <translation>--export vereist precies één auditbestand.</translation>
    </message>
</context>
</TS>
