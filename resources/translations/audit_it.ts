<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/AboutDialog.ui" line="+14"/>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>Informazioni su Qt</translation>
    </message>
    <message>
        <location filename="../../app/AboutDialog.cpp" line="+37"/>
        <source>Copyright © 2026 Brevant Harlen Locks Ltd. All rights reserved.&lt;br&gt;Unauthorised copying or distribution of this program is prohibited.</source>
        <translation>Copyright © 2026 Brevant Harlen Locks Ltd. Tutti i diritti riservati.&lt;br&gt;La copia o la distribuzione non autorizzata di questo programma è vietata.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telephone: %1</source>
        <translation>Telefono: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No update available</source>
        <translation>Nessun aggiornamento disponibile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>È disponibile un aggiornamento. Scaricarlo e installarlo?</translation>
    </message>
</context>
<context>
    <name>DeviceWorker</name>
    <message>
        <location filename="../../device/DeviceWorker.cpp" line="+60"/>
        <source>this account may not use the port. Add it to the group that owns the port (&quot;dialout&quot; on most systems) and log in again; the installed package lets the logged-in user use the interface.</source>
        <translation>questo account non può usare la porta. Aggiungerlo al gruppo proprietario della porta (&quot;dialout&quot; nella maggior parte dei sistemi) e rientrare nella sessione; il pacchetto installato consente all&apos;utente collegato di usare l&apos;interfaccia.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the port does not exist. The interface may have been unplugged: plug it in and press the refresh button.</source>
        <translation>la porta non esiste. L&apos;interfaccia potrebbe essere stata scollegata: ricollegarla e premere il pulsante di aggiornamento.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the port is in use by another program. Close that program and try again.</source>
        <translation>la porta è usata da un altro programma. Chiudere quel programma e riprovare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the port could not be opened (%1).</source>
        <translation>impossibile aprire la porta (%1).</translation>
    </message>
</context>
<context>
    <name>DownloadAuditDialog</name>
    <message>
        <location filename="../../acquisition/DownloadAuditDialog.cpp" line="+14"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../acquisition/DownloadAuditWorker.cpp" line="+51"/>
        <source>Downloading audit...</source>
        <translation>Scarico dell&apos;audit in corso...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+70"/>
        <location line="+17"/>
        <location line="+71"/>
        <source>No answer from keypad</source>
        <translation>Nessuna risposta dalla tastiera</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+107"/>
        <source>No answer from lock</source>
        <translation>Nessuna risposta dalla serratura</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+21"/>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events read: %1.</source>
        <translation>Eventi letti: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download stopped at %1 events: older events, if any, were left on the device.</source>
        <translation>Lo scarico si è fermato a %1 eventi: gli eventi più vecchi, se presenti, sono rimasti nel dispositivo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
</context>
<context>
    <name>DownloadTlDialog</name>
    <message>
        <location filename="../../timelock/DownloadTlDialog.cpp" line="+17"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../timelock/DownloadTlWorker.cpp" line="+84"/>
        <source>Downloading time lock...</source>
        <translation>Scarico del blocco orario in corso...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Nessuna risposta dalla tastiera</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Done</source>
        <translation>Completato</translation>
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
        <translation>Nuovo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Audit</source>
        <translation>Esporta audit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Dallas
audit key</source>
        <translation>Crea chiave
audit Dallas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Read Dallas
audit key</source>
        <translation>Leggi chiave
audit Dallas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainWindow.cpp" line="+969"/>
        <location filename="../../audit/EventTexts.cpp" line="+110"/>
        <source>Keypad</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Firmware version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Firmware date:</source>
        <translation>Data firmware:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../audit/EventTexts.cpp" line="+0"/>
        <source>Lock</source>
        <translation>Serratura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time delay:</source>
        <translation>Ritardo di apertura:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open window:</source>
        <translation>Finestra di apertura:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Lock</source>
        <translation>Blocco orario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing periods</source>
        <translation>Periodi di chiusura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening periods</source>
        <translation>Periodi di apertura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight saving time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 1</source>
        <translation>Blocco orario 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 2</source>
        <translation>Blocco orario 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 3</source>
        <translation>Blocco orario 3</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="-908"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Export to Pdf</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ambrel (2 users) Audit</source>
        <translation>Audit Ambrel (2 utenti)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambrel Audit</source>
        <translation>Audit Ambrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tolvik Audit</source>
        <translation>Audit Tolvik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane Audit</source>
        <translation>Audit Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Lock - DST</source>
        <translation>Blocco orario - Ora legale</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Unable to find any USB interface</source>
        <translation>Nessuna interfaccia USB trovata</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The audit on screen has not been saved. Discard it?</source>
        <translation>L&apos;audit visualizzato non è stato salvato. Scartarlo?</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>È disponibile un aggiornamento. Scaricarlo e installarlo?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Attenzione: questa operazione cancellerà tutti i dati della chiave Dallas. Continuare?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>CRC error</source>
        <translation>Errore CRC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dallas key data error</source>
        <translation>Errore nei dati della chiave Dallas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Dallas audit key is empty</source>
        <translation>La chiave audit Dallas è vuota</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../documents/ReportHtml.cpp" line="+25"/>
        <source>#</source>
        <translation>N.</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location filename="../../audit/ConfigTexts.cpp" line="+17"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+0"/>
        <source>User</source>
        <translation>Utente</translation>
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
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>Closing time</source>
        <translation>Chiusura</translation>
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
        <translation>Data inizio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End date</source>
        <translation>Data fine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Set</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>File Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+104"/>
        <location line="+20"/>
        <source>Brevant Harlen Audit Files (*.aud)</source>
        <translation>File Brevant Harlen Audit (*.aud)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File not valid</source>
        <translation>File non valido</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The name must end in .pdf or .xlsx.</source>
        <translation>Il nome deve terminare con .pdf o .xlsx.</translation>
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
        <translation>Installato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted</source>
        <translation>Cancellato</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download time and date: </source>
        <translation>Data e ora dello scarico: </translation>
    </message>
    <message>
        <location filename="../../audit/EventTexts.cpp" line="-121"/>
        <source>Valid code (%1)</source>
        <translation>Codice valido (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Codice modificato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Motore in posizione di apertura (chiavistello non aperto) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (%1)</source>
        <translation>Chiavistello aperto (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Motore in posizione di apertura (batteria scarica - chiavistello non aperto) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Chiavistello aperto (batteria scarica) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Ritardo di apertura avviato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Finestra di apertura avviata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Ritardo di apertura variabile avviato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Ritardo di apertura assoluto avviato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Codice valido con allarme silenzioso (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Blocco remoto (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Batteria scarica rilevata durante l&apos;apertura (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor timeout (%1)</source>
        <translation>Timeout motore (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User enabled (%1)</source>
        <translation>Utente abilitato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Utente installato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Utente disabilitato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Utente cancellato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Preconfigurazione terminata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Ritardo di apertura e finestra di apertura modificati (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Funzione blocco attivata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Funzione sblocco attivata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time and date changed (%1)</source>
        <translation>Data e ora modificate (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Blocco orario settimanale modificato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORMEL Dallas key installed/changed (%1)</source>
        <translation>Chiave Dallas ORMEL installata/modificata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Serratura installata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Serratura rimossa (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Modalità ora legale modificata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Accesso al menu (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Accesso alla funzione blocco/sblocco (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link abilitato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link disabilitato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration changed (%1)</source>
        <translation>Configurazione modificata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing periods changed (%1)</source>
        <translation>Periodi di chiusura modificati (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Periodi di apertura modificati (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Codici dinamici attivati tramite software (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Estensione temporanea del blocco orario modificata (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Porta aperta (sensore REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Porta chiusa (sensore REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RTC error (%1)</source>
        <translation>Errore RTC (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Alimentazione ripristinata (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>Riavvio CPU (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Tentativo errato (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Tempo di penalità (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Conteggio interrotto (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Chiavistello chiuso (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Reset serratura (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Inizializzazione memorie e RTC (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Serratura installata/rimossa (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Codici dinamici abilitati (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Dynamic user</source>
        <translation>Utente dinamico</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Option %1</source>
        <translation>Opzione %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>Dynamic user %1</source>
        <translation>Utente dinamico %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Utente %1</translation>
    </message>
    <message>
        <location filename="../../documents/AuditFile.cpp" line="+173"/>
        <source>Unable to save the audit to %1:
%2</source>
        <translation>Impossibile salvare l&apos;audit in %1:
%2</translation>
    </message>
    <message>
        <location filename="../../documents/FileWriting.cpp" line="+23"/>
        <source>The disk is full: only part of the file could be written.</source>
        <translation>Il disco è pieno: è stato possibile scrivere solo una parte del file.</translation>
    </message>
    <message>
        <location filename="../../documents/XlsxExport.cpp" line="+24"/>
        <source>The workbook could not be written whole.</source>
        <translation>Impossibile scrivere la cartella di lavoro per intero.</translation>
    </message>
    <message>
        <location filename="../../timelock/TimeLockTexts.cpp" line="+13"/>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Sabato</translation>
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
        <translation>di</translation>
    </message>
</context>
<context>
    <name>ReadDallasDialog</name>
    <message>
        <location filename="../../acquisition/ReadDallasDialog.cpp" line="+9"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../acquisition/ReadDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Chiave Dallas non valida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Lettura della chiave Dallas in corso...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Completato</translation>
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
        <translation>Numero di eventi da scaricare:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>(0 = all)</source>
        <translation>(0 = tutti)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Seleziona serratura</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Serratura 1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lock 2</source>
        <translation>Serratura 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Serratura 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Serratura 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Serratura 5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keypad</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../app/SettingsDialog.ui" line="+24"/>
        <source>Date format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>dd/mm/yyyy</source>
        <translation>gg/mm/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>mm/gg/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Formato ora</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../documents/TextPrinter.cpp" line="+319"/>
        <source>The margins, header and footer leave no room for the text.</source>
        <translation>Margini, intestazione e piè di pagina non lasciano spazio per il testo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The text cannot be laid out on the page.</source>
        <translation>Impossibile impaginare il testo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no page to print in the range chosen.</source>
        <translation>Nessuna pagina da stampare nell&apos;intervallo scelto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output cannot be opened.</source>
        <translation>Impossibile aprire la destinazione di stampa.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The output failed.</source>
        <translation>La generazione del documento non è riuscita.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../app/UpdateDialog.ui" line="+14"/>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading update...</source>
        <translation>Scaricamento dell&apos;aggiornamento in corso...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../app/UpdateDialog.cpp" line="+63"/>
        <source>Unable to download update</source>
        <translation>Impossibile scaricare l&apos;aggiornamento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update file has been copied to Downloads folder</source>
        <translation>Il file di aggiornamento è stato copiato nella cartella Download</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to install update</source>
        <translation>Impossibile installare l&apos;aggiornamento</translation>
    </message>
</context>
<context>
    <name>WriteDallasDialog</name>
    <message>
        <location filename="../../acquisition/WriteDallasDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../acquisition/WriteDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>Impossibile aprire l&apos;interfaccia USB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>In attesa della chiave Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Chiave Dallas non valida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Scrittura della chiave Dallas in corso...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Errore di comunicazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+50"/>
        <source>Unable to write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write the events of FILE to OUT (.pdf or .xlsx) without a window.</source>
        <translation>Scrive gli eventi di FILE in OUT (.pdf o .xlsx) senza aprire la finestra.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An audit file (.aud) to open.</source>
        <translation>File di audit (.aud) da aprire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--export needs one audit file.</source>
        <translation>--export richiede un solo file di audit.</translation>
    </message>
</context>
</TS>
