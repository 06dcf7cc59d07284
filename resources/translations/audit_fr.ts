<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/AboutDialog.ui" line="+14"/>
        <source>Info</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Check for updates</source>
        <translation>Vérifier les mises à jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <location filename="../../app/AboutDialog.cpp" line="+37"/>
        <source>Copyright © 2026 Brevant Harlen Locks Ltd. All rights reserved.&lt;br&gt;Unauthorised copying or distribution of this program is prohibited.</source>
        <translation>Copyright © 2026 Brevant Harlen Locks Ltd. Tous droits réservés.&lt;br&gt;Toute copie ou diffusion non autorisée de ce programme est interdite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Telephone: %1</source>
        <translation>Téléphone&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax: %1</source>
        <translation>Fax&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>No update available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Une mise à jour est disponible. Voulez-vous la télécharger et l&apos;installer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DeviceWorker</name>
    <message>
        <location filename="../../device/DeviceWorker.cpp" line="+60"/>
        <source>this account may not use the port. Add it to the group that owns the port (&quot;dialout&quot; on most systems) and log in again; the installed package lets the logged-in user use the interface.</source>
        <translation>ce compte n&apos;a pas le droit d&apos;utiliser le port. Ajoutez-le au groupe propriétaire du port («&#xa0;dialout&#xa0;» sur la plupart des systèmes) puis reconnectez-vous&#xa0;; le paquet installé permet à l&apos;utilisateur connecté d&apos;utiliser l&apos;interface.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the port does not exist. The interface may have been unplugged: plug it in and press the refresh button.</source>
        <translation>le port n&apos;existe pas. L&apos;interface a peut-être été débranchée&#xa0;: rebranchez-la et appuyez sur le bouton d&apos;actualisation.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the port is in use by another program. Close that program and try again.</source>
        <translation>le port est utilisé par un autre programme. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the port could not be opened (%1).</source>
        <translation>le port n&apos;a pas pu être ouvert (%1).</translation>
    </message>
</context>
<context>
    <name>DownloadAuditDialog</name>
    <message>
        <location filename="../../acquisition/DownloadAuditDialog.cpp" line="+14"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
</context>
<context>
    <name>DownloadAuditWorker</name>
    <message>
        <location filename="../../acquisition/DownloadAuditWorker.cpp" line="+51"/>
        <source>Downloading audit...</source>
        <translation>Téléchargement de l&apos;audit...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+70"/>
        <location line="+17"/>
        <location line="+71"/>
        <source>No answer from keypad</source>
        <translation>Pas de réponse du clavier</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+107"/>
        <source>No answer from lock</source>
        <translation>Pas de réponse de la serrure</translation>
    </message>
    <message>
        <location line="-97"/>
        <location line="+21"/>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Events read: %1.</source>
        <translation>Événements lus&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The download stopped at %1 events: older events, if any, were left on the device.</source>
        <translation>Le téléchargement s&apos;est arrêté à %1 événements&#xa0;: les événements plus anciens, s&apos;il y en a, sont restés dans l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
</context>
<context>
    <name>DownloadTlDialog</name>
    <message>
        <location filename="../../timelock/DownloadTlDialog.cpp" line="+17"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
</context>
<context>
    <name>DownloadTlWorker</name>
    <message>
        <location filename="../../timelock/DownloadTlWorker.cpp" line="+84"/>
        <source>Downloading time lock...</source>
        <translation>Téléchargement du blocage horaire...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No answer from keypad</source>
        <translation>Pas de réponse du clavier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Done</source>
        <translation>Terminé</translation>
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
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Export Audit</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Create Dallas
audit key</source>
        <translation>Créer une clé
d&apos;audit Dallas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Read Dallas
audit key</source>
        <translation>Lire une clé
d&apos;audit Dallas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/MainWindow.cpp" line="+969"/>
        <location filename="../../audit/EventTexts.cpp" line="+110"/>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>Firmware version:</source>
        <translation>Version du firmware&#xa0;:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Firmware date:</source>
        <translation>Date du firmware&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../audit/EventTexts.cpp" line="+0"/>
        <source>Lock</source>
        <translation>Serrure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial number:</source>
        <translation>Numéro de série&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time delay:</source>
        <translation>Retard d&apos;ouverture&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open window:</source>
        <translation>Fenêtre d&apos;ouverture&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Time Lock</source>
        <translation>Blocage horaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closing periods</source>
        <translation>Périodes de fermeture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opening periods</source>
        <translation>Périodes d&apos;ouverture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight saving time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 1</source>
        <translation>Blocage horaire 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 2</source>
        <translation>Blocage horaire 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Lock 3</source>
        <translation>Blocage horaire 3</translation>
    </message>
    <message>
        <location filename="../../app/MainWindow.cpp" line="-908"/>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Export to Pdf</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to Excel</source>
        <translation>Exporter en Excel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ambrel (2 users) Audit</source>
        <translation>Audit Ambrel (2 utilisateurs)</translation>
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
        <translation>Blocage horaire - Heure d&apos;été</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Unable to find any USB interface</source>
        <translation>Aucune interface USB trouvée</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The audit on screen has not been saved. Discard it?</source>
        <translation>L&apos;audit affiché n&apos;a pas été enregistré. L&apos;abandonner&#xa0;?</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>An update is available. Do you want to download and install it?</source>
        <translation>Une mise à jour est disponible. Voulez-vous la télécharger et l&apos;installer&#xa0;?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Warning: this operation will delete all data in Dallas key. Do you want to proceed?</source>
        <translation>Attention&#xa0;: cette opération effacera toutes les données de la clé Dallas. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>CRC error</source>
        <translation>Erreur de CRC</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dallas key data error</source>
        <translation>Erreur de données de la clé Dallas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Dallas audit key is empty</source>
        <translation>La clé d&apos;audit Dallas est vide</translation>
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
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+1"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <location filename="../../audit/ConfigTexts.cpp" line="+17"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+0"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="-14"/>
        <location filename="../../documents/ReportHtml.cpp" line="+1"/>
        <location filename="../../documents/XlsxExport.cpp" line="+1"/>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>Closing time</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>Opening time</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Set</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pdf Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Excel Files (*.xlsx)</source>
        <translation>Fichiers Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+104"/>
        <location line="+20"/>
        <source>Brevant Harlen Audit Files (*.aud)</source>
        <translation>Fichiers Brevant Harlen Audit (*.aud)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>File not valid</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The name must end in .pdf or .xlsx.</source>
        <translation>Le nom doit se terminer par .pdf ou .xlsx.</translation>
    </message>
    <message>
        <location filename="../../audit/ConfigTexts.cpp" line="-3"/>
        <location filename="../../audit/EventTexts.cpp" line="+11"/>
        <location line="+19"/>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../audit/EventTexts.cpp" line="+2"/>
        <source>Manager</source>
        <translation>Gestionnaire</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Download time and date: </source>
        <translation>Date et heure du téléchargement&#xa0;: </translation>
    </message>
    <message>
        <location filename="../../audit/EventTexts.cpp" line="-121"/>
        <source>Valid code (%1)</source>
        <translation>Code valide (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code changed (%1)</source>
        <translation>Code modifié (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (bolt not open) (%1)</source>
        <translation>Moteur en position ouverte (pêne non rentré) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (%1)</source>
        <translation>Pêne rentré (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor in open position (low battery - bolt not open) (%1)</source>
        <translation>Moteur en position ouverte (pile faible - pêne non rentré) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt open (low battery) (%1)</source>
        <translation>Pêne rentré (pile faible) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay started (%1)</source>
        <translation>Retard d&apos;ouverture démarré (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open window started (%1)</source>
        <translation>Fenêtre d&apos;ouverture démarrée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variable time delay started (%1)</source>
        <translation>Retard d&apos;ouverture variable démarré (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute time delay started (%1)</source>
        <translation>Retard d&apos;ouverture absolu démarré (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valid code with silent alarm (%1)</source>
        <translation>Code valide avec alarme silencieuse (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote block (%1)</source>
        <translation>Blocage à distance (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low battery detected during opening (%1)</source>
        <translation>Pile faible détectée pendant l&apos;ouverture (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motor timeout (%1)</source>
        <translation>Délai moteur dépassé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User enabled (%1)</source>
        <translation>Utilisateur activé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User installed (%1)</source>
        <translation>Utilisateur installé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User disabled (%1)</source>
        <translation>Utilisateur désactivé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User deleted (%1)</source>
        <translation>Utilisateur supprimé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre-setup ended (%1)</source>
        <translation>Préconfiguration terminée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time delay and open window changed (%1)</source>
        <translation>Retard d&apos;ouverture et fenêtre d&apos;ouverture modifiés (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block function activated (%1)</source>
        <translation>Fonction de blocage activée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unblock function activated (%1)</source>
        <translation>Fonction de déblocage activée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time and date changed (%1)</source>
        <translation>Date et heure modifiées (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekly time lock changed (%1)</source>
        <translation>Blocage horaire hebdomadaire modifié (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORMEL Dallas key installed/changed (%1)</source>
        <translation>Clé Dallas ORMEL installée/modifiée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock installed (%1)</source>
        <translation>Serrure installée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock removed (%1)</source>
        <translation>Serrure retirée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DST mode changed (%1)</source>
        <translation>Mode heure d&apos;été modifié (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Menu access (%1)</source>
        <translation>Accès au menu (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access to block/unblock function (%1)</source>
        <translation>Accès à la fonction blocage/déblocage (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link enabled (%1)</source>
        <translation>PC-Link activé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC-Link disabled (%1)</source>
        <translation>PC-Link désactivé (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configuration changed (%1)</source>
        <translation>Configuration modifiée (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing periods changed (%1)</source>
        <translation>Périodes de fermeture modifiées (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opening periods changed (%1)</source>
        <translation>Périodes d&apos;ouverture modifiées (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic codes activated with software (%1)</source>
        <translation>Codes dynamiques activés par logiciel (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temporary time lock extension changed (%1)</source>
        <translation>Prolongation temporaire du blocage horaire modifiée (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Door opened (REED sensor) (%1)</source>
        <translation>Porte ouverte (capteur REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Door closed (REED sensor) (%1)</source>
        <translation>Porte fermée (capteur REED) (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RTC error (%1)</source>
        <translation>Erreur RTC (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power re-enabled (%1)</source>
        <translation>Alimentation rétablie (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU restart (%1)</source>
        <translation>Redémarrage du processeur (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wrong try (%1)</source>
        <translation>Essai erroné (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time penalty (%1)</source>
        <translation>Pénalité de temps (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count stopped (%1)</source>
        <translation>Décompte arrêté (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bolt closed (%1)</source>
        <translation>Pêne sorti (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock reset (%1)</source>
        <translation>Réinitialisation de la serrure (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Memories and RTC initialization (%1)</source>
        <translation>Initialisation des mémoires et de la RTC (%1)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lock installed/removed (%1)</source>
        <translation>Serrure installée/retirée (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dynamic codes enabled (%1)</source>
        <translation>Codes dynamiques activés (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Dynamic user</source>
        <translation>Utilisateur dyn.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Option %1</source>
        <translation>Option n°&#xa0;%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+2"/>
        <source>Dynamic user %1</source>
        <translation>Utilisateur dyn. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User %1</source>
        <translation>Utilisateur %1</translation>
    </message>
    <message>
        <location filename="../../documents/AuditFile.cpp" line="+173"/>
        <source>Unable to save the audit to %1:
%2</source>
        <translation>Impossible d&apos;enregistrer l&apos;audit dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <location filename="../../documents/FileWriting.cpp" line="+23"/>
        <source>The disk is full: only part of the file could be written.</source>
        <translation>Le disque est plein&#xa0;: le fichier n&apos;a pu être écrit qu&apos;en partie.</translation>
    </message>
    <message>
        <location filename="../../documents/XlsxExport.cpp" line="+24"/>
        <source>The workbook could not be written whole.</source>
        <translation>Le classeur n&apos;a pas pu être écrit en entier.</translation>
    </message>
    <message>
        <location filename="../../timelock/TimeLockTexts.cpp" line="+13"/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <location filename="../../documents/ReportHtml.cpp" line="-12"/>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of</source>
        <translation>sur</translation>
    </message>
</context>
<context>
    <name>ReadDallasDialog</name>
    <message>
        <location filename="../../acquisition/ReadDallasDialog.cpp" line="+9"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
</context>
<context>
    <name>ReadDallasWorker</name>
    <message>
        <location filename="../../acquisition/ReadDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Clé Dallas non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading Dallas key...</source>
        <translation>Lecture de la clé Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Terminé</translation>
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
        <translation>Événements à télécharger&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>(0 = all)</source>
        <translation>(0 = tous)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select lock</source>
        <translation>Choix de la serrure</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lock 1</source>
        <translation>Serrure 1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lock 2</source>
        <translation>Serrure 2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 3</source>
        <translation>Serrure 3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 4</source>
        <translation>Serrure 4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Lock 5</source>
        <translation>Serrure 5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../app/SettingsDialog.ui" line="+24"/>
        <source>Date format</source>
        <translation>Format de la date</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>dd/mm/yyyy</source>
        <translation>jj/mm/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>mm/dd/yyyy</source>
        <translation>mm/jj/aaaa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hour format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TextPrinter</name>
    <message>
        <location filename="../../documents/TextPrinter.cpp" line="+319"/>
        <source>The margins, header and footer leave no room for the text.</source>
        <translation>Les marges, l&apos;en-tête et le pied de page ne laissent aucune place au texte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The text cannot be laid out on the page.</source>
        <translation>Le texte ne peut pas être mis en page.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no page to print in the range chosen.</source>
        <translation>Aucune page à imprimer dans la plage choisie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The output cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir la sortie (fichier ou imprimante).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The output failed.</source>
        <translation>Échec de l&apos;impression ou de l&apos;écriture du fichier.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../../app/UpdateDialog.ui" line="+14"/>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../app/UpdateDialog.cpp" line="+63"/>
        <source>Unable to download update</source>
        <translation>Impossible de télécharger la mise à jour</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update file has been copied to Downloads folder</source>
        <translation>Le fichier de mise à jour a été copié dans le dossier Téléchargements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to install update</source>
        <translation>Impossible d&apos;installer la mise à jour</translation>
    </message>
</context>
<context>
    <name>WriteDallasDialog</name>
    <message>
        <location filename="../../acquisition/WriteDallasDialog.cpp" line="+8"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
</context>
<context>
    <name>WriteDallasWorker</name>
    <message>
        <location filename="../../acquisition/WriteDallasWorker.cpp" line="+7"/>
        <source>Unable to open USB interface</source>
        <translation>Impossible d&apos;ouvrir l&apos;interface USB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Waiting for Dallas key...</source>
        <translation>En attente de la clé Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dallas key not valid</source>
        <translation>Clé Dallas non valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing Dallas key...</source>
        <translation>Écriture de la clé Dallas...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Communication error</source>
        <translation>Erreur de communication</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+50"/>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Write the events of FILE to OUT (.pdf or .xlsx) without a window.</source>
        <translation>Écrit les événements de FILE dans OUT (.pdf ou .xlsx) sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An audit file (.aud) to open.</source>
        <translation>Fichier d&apos;audit (.aud) à ouvrir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--export needs one audit file.</source>
        <translation>--export demande un seul fichier d&apos;audit.</translation>
    </message>
</context>
</TS>
