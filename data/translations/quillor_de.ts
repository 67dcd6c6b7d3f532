<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 – Unterhaltung</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Neue Nachrichten ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>Unterhaltung speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>&amp;Anstupser senden</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>&amp;Emoticon einfügen...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Ä&amp;ltere Nachrichten anzeigen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Anstupser senden</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Du darfst hier keine Nachrichten senden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln Abonnent</numerusform>
            <numerusform>%Ln Abonnenten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln Mitglied</numerusform>
            <numerusform>%Ln Mitglieder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln online</numerusform>
            <numerusform>%Ln online</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>zuletzt kürzlich online</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>zuletzt vor einigen Tagen online</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>zuletzt vor einigen Wochen online</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>zuletzt vor langer Zeit online</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>gerade eben online</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>zuletzt vor %n Minute online</numerusform>
            <numerusform>zuletzt vor %n Minuten online</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>zuletzt vor %n Stunde online</numerusform>
            <numerusform>zuletzt vor %n Stunden online</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>zuletzt gestern um %1 online</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>zuletzt am %1 online</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 schreibt eine Nachricht.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Die Nachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Du kannst nicht so oft anstupsen.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Nachricht löschen</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Diese Nachricht kann nicht mehr gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Diese Nachricht löschen?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Auch für alle löschen</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Auch für %1 löschen</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Sie wird für alle gelöscht.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Sie wird nur für dich gelöscht.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Unterhaltung mit %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Unterhaltung speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Die Unterhaltung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Du hast angestupst.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 hat dich angestupst.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(bearbeitet)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Letzte Nachricht empfangen um %1 am %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Ältere Nachrichten werden geladen...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 schreibt:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Diese Datei ist kein Video und wurde daher nicht geöffnet.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Nicht online</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Keine ungelesenen Nachrichten</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>&amp;Sofortnachricht senden</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>Kanal &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>Gruppe &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>Unterhaltung &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>Blockierung &amp;aufheben</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Blockieren</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>Kontakt &amp;löschen</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Unterhaltung löschen</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Die Unterhaltung mit %1 löschen?
Ihre Nachrichten werden für dich auf all deinen Geräten gelöscht.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Kanal verlassen</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Den Kanal %1 verlassen?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Gruppe verlassen</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Die Gruppe %1 verlassen?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (online)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Sofortnachricht senden</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Kontakt auswählen:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 ungelesene Nachricht</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 ungelesene Nachrichten</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Kontakte werden geladen...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Du hast noch keine Kontakte oder Unterhaltungen.

Füge mit „Kontakt hinzufügen...“ im Menü „Kontakte“ einen Kontakt hinzu oder schreibe jemandem aus Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Abmeldung läuft...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Gib deine Telefonnummer ein, um loszulegen</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Telefonnummer, z. B. +49 151 2345678</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Anmelden a&amp;ls:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Als offline anzeigen</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>Angemeldet &amp;bleiben</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>A&amp;utomatisch anmelden</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Anmelden</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Mit QR-Code anmelden</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Quillor-Website</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Dein Name konnte nicht geändert werden:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Gib die Telefonnummer der Person ein, die du hinzufügen möchtest, mit Ländervorwahl (zum Beispiel +49 151 2345678).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>&amp;Telefonnummer:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Vorname:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Nachname:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Meinen Namen ändern</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Diesen Namen sehen deine Telegram-Kontakte.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor ist ein Instant-Messaging-Programm, das mit dem Telegram-Netzwerk verbunden ist.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 die Quillor-Entwickler. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Über Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Anmelden...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Mein Status</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>Als offline &amp;anzeigen</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Meinen &amp;Namen ändern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontakte</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>Kontakt &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>&amp;Sofortnachricht senden...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>&amp;Archivierte Chats anzeigen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Quillor-&amp;Website</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;Über Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Archivierte Chats anzeigen</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Möchtest du die archivierten Chats mit einem Passwort schützen? Es wird jedes Mal abgefragt, wenn du sie anzeigen möchtest.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Passwort festlegen...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>Nicht &amp;mehr fragen</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>Nachricht &amp;löschen...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Als offline anzeigen</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Mein Status:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Meinen Namen ändern...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
hat sich gerade angemeldet.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 schreibt:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
hat dich angestupst.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>Quillor beim Anmelden am Desktop &amp;starten</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Popup-Hinweise</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>&amp;Hinweise zeigen, wenn Kontakte sich anmelden oder schreiben</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Töne abspielen</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Ton abspielen, wenn sich ein Kontakt a&amp;nmeldet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Als „&amp;Abwesend“ anzeigen nach</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>Minuten ohne Aktivität</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Archivierte Chats</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Mit &amp;Passwort schützen...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>Passwort ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>Passwort &amp;entfernen...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Mit einem Passwort geschützt.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Nicht geschützt.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Passwort entfernen</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Archivierte Chats schützen</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Es wird jedes Mal abgefragt, wenn du die archivierten Chats anzeigen möchtest.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Passwort für die archivierten Chats:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Gelöschtes Konto</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Weitere Kontakte</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Gruppenchats</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Weitere Chats</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Archivierte Chats</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Anmeldung fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Deine Kontakte konnten nicht geladen werden:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Der Kontakt konnte nicht hinzugefügt werden:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 hat kein Telegram-Konto mit dieser Nummer.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Der Kontakt konnte nicht blockiert werden:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Die Blockierung konnte nicht aufgehoben werden:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Der Kanal konnte nicht verlassen werden:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Die Gruppe konnte nicht verlassen werden:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Die Nachricht konnte nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Die Unterhaltung konnte nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Der Kontakt konnte nicht gelöscht werden:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Umfrage: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[Foto]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[Video]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[Sticker %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Sprachnachricht]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Videonachricht]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Audio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Datei: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Standort]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Kontakt]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Anruf]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Nachricht nicht unterstützt]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Mit QR-Code anmelden</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Öffne Telegram auf deinem Telefon, gehe zu Einstellungen → Geräte → Desktop-Gerät verbinden und scanne diesen Code.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Die Telegram-Sitzung konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Gib zum Anmelden deine Telefonnummer ein.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Die Telegram-Bibliothek konnte nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Die Anmeldung mit QR-Code konnte nicht gestartet werden:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram hat die Telefonnummer %1 nicht angenommen:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>Zur Nummer %1 gibt es kein Telegram-Konto. Lege es zuerst mit der offiziellen Telegram-App an.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram verlangt einen Anmeldeschritt, den Quillor noch nicht unterstützt (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Deine Telegram-Sitzung wurde beendet.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Anmelden...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram hat einen Code an die Telegram-App auf deinen anderen Geräten gesendet.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram hat einen Code per SMS an %1 gesendet.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram ruft %1 an, um dir den Code mitzuteilen.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram hat dir einen Anmeldecode gesendet.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>Der Code ist falsch. Versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Dein Konto ist mit zweistufiger Bestätigung geschützt. Gib dein Passwort ein.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>Das Passwort ist falsch. Versuche es noch einmal.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Wähle das Aussehen von Quillor. Die Änderung gilt sofort.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>Das Aussehen des Systems kehrt vollständig zurück, wenn Quillor neu geöffnet wird.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Designordner öffnen</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Kopiere den Ordner eines Designs hierher, um es zu installieren.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>Quillor &amp;öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Als offline anzeigen</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 ungelesene Nachricht</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 ungelesene Nachrichten</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Nicht angemeldet</translation>
    </message>
</context>
</TS>
