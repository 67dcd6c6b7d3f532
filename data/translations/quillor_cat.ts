<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cat">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>E&amp;nvia</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Conversa</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Missatges nous ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Desa la conversa com a...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Re&amp;talla</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Enganxa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Suprimeix</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecciona-ho t&amp;ot</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Accions</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Envia un &amp;brunzit</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Insereix una &amp;emoticona...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;ines</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Sempre &amp;visible</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Mostra els missatges &amp;anteriors</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcions...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticones</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Envia un brunzit</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>No teniu permís per a enviar missatges aquí.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln subscriptor</numerusform>
            <numerusform>%Ln subscriptors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln membre</numerusform>
            <numerusform>%Ln membres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln connectat</numerusform>
            <numerusform>%Ln connectats</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Connectat</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconnectat</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>connectat</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>vist fa poc</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>vist aquesta setmana</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>vist aquest mes</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>vist fa molt de temps</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>vist ara mateix</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>vist fa %n minut</numerusform>
            <numerusform>vist fa %n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>vist fa %n hora</numerusform>
            <numerusform>vist fa %n hores</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>vist ahir a les %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>vist el %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 està escrivint un missatge.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>No s&apos;ha pogut enviar el missatge: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>No podeu enviar brunzits tan sovint.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Suprimeix el missatge</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Aquest missatge ja no es pot suprimir.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Voleu suprimir aquest missatge?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Suprimeix-lo també per a tothom</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Suprimeix-lo també per a %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Se suprimirà per a tothom.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Només se suprimirà per a vós.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Conversa amb %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Desa la conversa</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fitxers de text (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>No s&apos;ha pogut desar la conversa.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Heu enviat un brunzit.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 us ha enviat un brunzit.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(editat)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Darrer missatge rebut a les %1 del %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>S&apos;estan carregant els missatges anteriors...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 diu:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Aquest fitxer no és un vídeo i, per tant, no s&apos;ha obert.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>S&apos;està baixant...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Desconnectats</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Connectats</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>No hi ha missatges per llegir</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Envia un &amp;missatge instantani</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Abandona el canal</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Abandona el grup</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Suprimeix la conversa</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>&amp;Desbloca</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Bloca</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Suprimeix el contacte</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Suprimeix la conversa</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Voleu suprimir la conversa amb %1?
Els seus missatges se suprimiran per a vós en tots els vostres dispositius.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Abandona el canal</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Voleu abandonar el canal %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Abandona el grup</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Voleu abandonar el grup %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (connectat)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Envia un missatge instantani</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Trieu el contacte:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blocat</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 missatge per llegir</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 missatges per llegir</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>S&apos;estan carregant els contactes...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Encara no teniu cap contacte ni cap conversa.

Afegiu un contacte amb Afegeix un contacte... al menú Contactes, o escriviu a algú des del Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>S&apos;està iniciant la sessió...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>S&apos;està tancant la sessió...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inici de sessió</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Introduïu el vostre número de telèfon per a començar a xatejar</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Número de telèfon, p. ex. +34 600 123 456</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Inicia la sessió &amp;com a:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Connectat</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Apareix com a desconnectat</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Recorda&apos;m</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Inicia la sessió &amp;automàticament</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Inicia la sessió</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Inicia la sessió amb un codi QR</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Lloc web del Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>No s&apos;ha pogut canviar el vostre nom:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Afegeix un contacte</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Introduïu el número de telèfon de la persona que voleu afegir, amb el prefix del país (per exemple, +34 600 123 456).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>Número de &amp;telèfon:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Nom:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Cognoms:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Canvia el meu nom</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>És el nom que veuen els vostres contactes del Telegram.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;El Quillor és un client de missatgeria instantània connectat a la xarxa Telegram.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 els desenvolupadors del Quillor. Tots els drets reservats.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Quant al Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Inicia la sessió...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Tanca la sessió</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>El meu &amp;estat</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Connectat</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Apareix com a desconnectat</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Canvia el meu &amp;nom...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Tan&amp;ca</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contactes</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Afegeix un contacte...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Envia un &amp;missatge instantani...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Mostra els xats a&amp;rxivats</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Eines</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Sempre &amp;visible</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcions...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>&amp;Lloc web del Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>Q&amp;uant al Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Quant a &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Mostra els xats arxivats</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Voleu protegir els xats arxivats amb una contrasenya? Se us demanarà cada vegada que els vulgueu mostrar.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Estableix una contrasenya...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Ara no</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;No ho tornis a preguntar</translation>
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
        <translation>Selecciona-ho t&amp;ot</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Suprimeix el missatge...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>Connectat</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Apareix com a desconnectat</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>El meu estat:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Canvia el meu nom...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
acaba de connectar-se.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 diu:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
us ha enviat un brunzit.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcions</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privadesa</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Llengua</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inici</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Inicia el Quillor en entrar a l&apos;escriptori</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Avisos emergents</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Mostra &amp;avisos quan els contactes es connecten o envien un missatge</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Reprodueix &amp;sons</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Reprodueix un so quan un contacte es co&amp;necta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estat</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Mostra&apos;m com a «&amp;Absent» després de</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>minuts d&apos;inactivitat</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Xats arxivats</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Protegeix amb &amp;contrasenya...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Canvia la contrasenya...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Suprimeix la contrasenya...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Protegits amb contrasenya.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Sense protecció.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Canvia la contrasenya</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Suprimeix la contrasenya</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Protegeix els xats arxivats</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Se us demanarà cada vegada que vulgueu mostrar els xats arxivats.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contrasenya:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Repetiu-la:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Contrasenya dels xats arxivats:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>La contrasenya no és correcta.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Compte suprimit</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Usuari %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactes</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Altres contactes</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Grups</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canals</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Altres xats</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Xats arxivats</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>No s&apos;ha pogut iniciar la sessió:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>No s&apos;han pogut carregar els vostres contactes:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>No s&apos;ha pogut afegir el contacte:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 no té cap compte del Telegram amb aquest número.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>No s&apos;ha pogut blocar el contacte:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>No s&apos;ha pogut desblocar el contacte:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>No s&apos;ha pogut abandonar el canal:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>No s&apos;ha pogut abandonar el grup:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>No s&apos;ha pogut suprimir el missatge:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>No s&apos;ha pogut suprimir la conversa:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>No s&apos;ha pogut suprimir el contacte:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Enquesta: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[Foto]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[Vídeo]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[Adhesiu %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Missatge de veu]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Missatge de vídeo]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Àudio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Fitxer: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Ubicació]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Contacte]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Trucada]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Missatge no compatible]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anònim</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Inici de sessió amb un codi QR</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Obriu el Telegram al telèfon, aneu a Configuració → Dispositius → Enllaça un dispositiu d&apos;escriptori i escanegeu aquest codi.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>No s&apos;ha pogut desar la sessió del Telegram a %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Introduïu el vostre número de telèfon per a iniciar la sessió.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>No s&apos;ha pogut iniciar la biblioteca del Telegram:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>No s&apos;ha pogut començar l&apos;inici de sessió amb codi QR:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>El Telegram no ha acceptat el número de telèfon %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>El número %1 no té cap compte del Telegram. Primer creeu-lo amb l&apos;aplicació oficial del Telegram.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>El Telegram demana un pas d&apos;inici de sessió que el Quillor encara no admet (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>S&apos;ha tancat la vostra sessió del Telegram.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Inici de sessió...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>El Telegram ha enviat un codi a l&apos;aplicació del Telegram dels vostres altres dispositius.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>El Telegram ha enviat un codi per SMS al %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>El Telegram està trucant al %1 per a dir-vos el codi.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>El Telegram us ha enviat un codi d&apos;inici de sessió.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Codi:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>El codi no és correcte. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>El vostre compte té verificació en dos passos. Introduïu la contrasenya.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>La contrasenya no és correcta. Torneu-ho a provar.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Trieu l&apos;aspecte del Quillor. El canvi s&apos;aplica immediatament.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>L&apos;aspecte del sistema es restaura del tot quan es torna a obrir el Quillor.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Obre la carpeta de temes</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Copieu aquí la carpeta d&apos;un tema per a instal·lar-lo.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Obre el Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>S&apos;està iniciant la sessió...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Apareix com a desconnectat</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Connectat</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 missatge per llegir</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 missatges per llegir</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>No heu iniciat la sessió</translation>
    </message>
</context>
</TS>
