<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Conversazione</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Nuovi messaggi ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Salva conversazione con nome...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ta&amp;glia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Azioni</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Invia un &amp;trillo</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Inserisci un&apos;&amp;emoticon...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Mostra messaggi pre&amp;cedenti</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticon</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Invia un trillo</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Non hai il permesso di inviare messaggi qui.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln iscritto</numerusform>
            <numerusform>%Ln iscritti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln membro</numerusform>
            <numerusform>%Ln membri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln in linea</numerusform>
            <numerusform>%Ln in linea</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>In linea</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Non in linea</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>in linea</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>ultimo accesso di recente</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>ultimo accesso questa settimana</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>ultimo accesso questo mese</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>ultimo accesso molto tempo fa</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>ultimo accesso poco fa</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>ultimo accesso %n minuto fa</numerusform>
            <numerusform>ultimo accesso %n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>ultimo accesso %n ora fa</numerusform>
            <numerusform>ultimo accesso %n ore fa</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>ultimo accesso ieri alle %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>ultimo accesso il %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 sta scrivendo un messaggio.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Impossibile inviare il messaggio: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Non puoi inviare trilli così spesso.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Elimina messaggio</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Questo messaggio non può più essere eliminato.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Eliminare questo messaggio?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Elimina anche per tutti</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Elimina anche per %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Sarà eliminato per tutti.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Sarà eliminato solo per te.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Conversazione con %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Salva conversazione</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Impossibile salvare la conversazione.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Hai inviato un trillo.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 ti ha inviato un trillo.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(modificato)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Ultimo messaggio ricevuto alle %1 del %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Caricamento dei messaggi precedenti...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 dice:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Questo file non è un video, quindi non è stato aperto.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Non in linea</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>In linea</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Nessun messaggio da leggere</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Invia un &amp;messaggio istantaneo</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Abbandona il canale</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Abbandona il gruppo</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Elimina conversazione</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>&amp;Sblocca</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Blocca</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Elimina contatto</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Elimina conversazione</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Eliminare la conversazione con %1?
I suoi messaggi saranno eliminati per te su tutti i tuoi dispositivi.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Abbandona il canale</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Abbandonare il canale %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Abbandona il gruppo</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Abbandonare il gruppo %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (in linea)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Invia un messaggio istantaneo</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Scegli il contatto:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 messaggio da leggere</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 messaggi da leggere</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Caricamento dei contatti...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Non hai ancora contatti né conversazioni.

Aggiungi un contatto con Aggiungi un contatto... nel menu Contatti, oppure scrivi a qualcuno da Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Disconnessione in corso...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Inserisci il tuo numero di telefono per iniziare a chattare</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Numero di telefono, es. +39 312 345 6789</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Accedi &amp;come:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>In linea</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Mostra come non in linea</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Ricordami</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Accedi a&amp;utomaticamente</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Accedi</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Accedi con un codice QR</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Sito web di Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Impossibile cambiare il tuo nome:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Aggiungi un contatto</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Inserisci il numero di telefono della persona da aggiungere, con il prefisso internazionale (per esempio +39 312 345 6789).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>Numero di &amp;telefono:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Cognome:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Cambia il mio nome</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>È il nome che vedono i tuoi contatti di Telegram.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor è un client di messaggistica istantanea collegato alla rete Telegram.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 gli sviluppatori di Quillor. Tutti i diritti riservati.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Informazioni su Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Accedi...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Stato personale</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;In linea</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Mostra come non in linea</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Cambia il mio &amp;nome...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contatti</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Aggiungi un contatto...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Invia un &amp;messaggio istantaneo...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Mostra chat a&amp;rchiviate</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Sito &amp;web di Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;Informazioni su Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Mostra chat archiviate</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Vuoi proteggere le chat archiviate con una password? Ti verrà chiesta ogni volta che vorrai mostrarle.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Imposta una password...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Non ora</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>Non chiedere &amp;più</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Elimina messaggio...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>In linea</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Mostra come non in linea</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Stato personale:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Cambia il mio nome...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
ha appena effettuato l&apos;accesso.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 dice:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
ti ha inviato un trillo.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>A&amp;vvia Quillor all&apos;accesso al desktop</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Notifiche a comparsa</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Mostra &amp;notifiche quando un contatto accede o invia un messaggio</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Riproduci &amp;suoni</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Riproduci un suono quando un contatto a&amp;ccede</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Mostrami come «&amp;Assente» dopo</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>minuti di inattività</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Chat archiviate</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Proteggi con &amp;password...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Cambia password...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Rimuovi password...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Protette da password.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Non protette.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Rimuovi password</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Proteggi le chat archiviate</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Ti verrà chiesta ogni volta che vorrai mostrare le chat archiviate.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Ripetila:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Password delle chat archiviate:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>La password non è corretta.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Account eliminato</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Utente %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Altri contatti</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Altre chat</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Chat archiviate</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Impossibile accedere:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Impossibile caricare i tuoi contatti:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Impossibile aggiungere il contatto:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 non ha un account Telegram con quel numero.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Impossibile bloccare il contatto:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Impossibile sbloccare il contatto:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Impossibile abbandonare il canale:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Impossibile abbandonare il gruppo:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Impossibile eliminare il messaggio:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Impossibile eliminare la conversazione:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Impossibile eliminare il contatto:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Sondaggio: %1]</translation>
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
        <translation>[Messaggio vocale]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Videomessaggio]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Audio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[File: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Posizione]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Contatto]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Chiamata]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Messaggio non supportato]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonimo</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Accedi con un codice QR</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Apri Telegram sul telefono, vai in Impostazioni → Dispositivi → Collega dispositivo desktop e scansiona questo codice.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Impossibile salvare la sessione di Telegram in %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Inserisci il tuo numero di telefono per accedere.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Impossibile avviare la libreria di Telegram:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Impossibile avviare l&apos;accesso con codice QR:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram non ha accettato il numero di telefono %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>Il numero %1 non ha un account Telegram. Crealo prima con l&apos;app ufficiale di Telegram.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram richiede un passaggio di accesso che Quillor non supporta ancora (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>La tua sessione di Telegram è stata chiusa.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Accesso...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram ha inviato un codice all&apos;app Telegram sugli altri tuoi dispositivi.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram ha inviato un codice via SMS al %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram sta chiamando il %1 per comunicarti il codice.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram ti ha inviato un codice di accesso.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Codice:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>Il codice non è corretto. Riprova.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Il tuo account ha la verifica in due passaggi. Inserisci la password.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Suggerimento: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>La password non è corretta. Riprova.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Scegli l&apos;aspetto di Quillor. La modifica si applica subito.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>L&apos;aspetto del sistema torna del tutto alla prossima apertura di Quillor.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Apri la cartella dei temi</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Copia qui la cartella di un tema per installarlo.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Apri Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Mostra come non in linea</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>In linea</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 messaggio da leggere</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 messaggi da leggere</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Accesso non effettuato</translation>
    </message>
</context>
</TS>
