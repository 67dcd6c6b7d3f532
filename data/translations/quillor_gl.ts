<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>E&amp;nviar</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Conversa</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Mensaxes novas ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Gardar a conversa como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Pe&amp;char</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ccións</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Enviar un &amp;zunido</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Inserir unha &amp;emoticona...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferra&amp;mentas</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Sempre &amp;visible</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Amosar mensaxes &amp;anteriores</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcións...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticonas</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Enviar un zunido</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Non tes permiso para enviar mensaxes aquí.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln subscritor</numerusform>
            <numerusform>%Ln subscritores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln membro</numerusform>
            <numerusform>%Ln membros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln conectado</numerusform>
            <numerusform>%Ln conectados</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>visto recentemente</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>visto esta semana</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>visto este mes</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>visto hai moito tempo</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>visto agora mesmo</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>visto hai %n minuto</numerusform>
            <numerusform>visto hai %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>visto hai %n hora</numerusform>
            <numerusform>visto hai %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>visto onte ás %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>visto o %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 está a escribir unha mensaxe.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Non se puido enviar a mensaxe: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Non podes enviar zunidos tan a miúdo.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Eliminar a mensaxe</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Esta mensaxe xa non se pode eliminar.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Queres eliminar esta mensaxe?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Eliminala tamén para todos</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Eliminala tamén para %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Eliminarase para todos.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Só se eliminará para ti.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Conversa con %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Gardar a conversa</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Ficheiros de texto (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Non se puido gardar a conversa.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Enviaches un zunido.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 envioute un zunido.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(editada)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Última mensaxe recibida ás %1 do %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Cargando mensaxes anteriores...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 di:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Este ficheiro non é un vídeo, así que non se abriu.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Desconectados</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Conectados</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Non hai mensaxes sen ler</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Enviar unha &amp;mensaxe instantánea</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Saír da canle</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Saír do grupo</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Eliminar a conversa</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>&amp;Desbloquear</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Eliminar o contacto</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Eliminar a conversa</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Queres eliminar a conversa con %1?
As súas mensaxes eliminaranse para ti en todos os teus dispositivos.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Saír da canle</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Queres saír da canle %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Saír do grupo</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Queres saír do grupo %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (conectado)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Enviar unha mensaxe instantánea</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Escolle o contacto:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 mensaxe sen ler</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 mensaxes sen ler</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Cargando os contactos...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Aínda non tes contactos nin conversas.

Engade un contacto con Engadir un contacto... no menú Contactos ou escríbelle a alguén desde Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Pechando sesión...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Escribe o teu número de teléfono para comezar a conversar</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Número de teléfono, p. ex. +34 600 123 456</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Iniciar sesión &amp;como:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Aparecer desconectado</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Lembrarme</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Iniciar sesión &amp;automaticamente</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Iniciar sesión</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Iniciar sesión cun código QR</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Sitio web de Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Non se puido cambiar o teu nome:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Engadir un contacto</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Escribe o número de teléfono da persoa que queres engadir, co prefixo do país (por exemplo, +34 600 123 456).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>Número de &amp;teléfono:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Apelidos:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Cambiar o meu nome</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>É o nome que ven os teus contactos de Telegram.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor é un cliente de mensaxería instantánea conectado á rede de Telegram.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 os desenvolvedores de Quillor. Todos os dereitos reservados.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Acerca de Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Iniciar sesión...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Pechar sesión</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>O meu &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Conectado</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Aparecer desconectado</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Cambiar o meu &amp;nome...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Pe&amp;char</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Saír</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contactos</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>Eng&amp;adir un contacto...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Enviar unha &amp;mensaxe instantánea...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Amosar as conversas a&amp;rquivadas</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferra&amp;mentas</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Sempre &amp;visible</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcións...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;xuda</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Sitio &amp;web de Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;Acerca de Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Amosar as conversas arquivadas</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Queres protexer as conversas arquivadas cun contrasinal? Pedirase cada vez que as queiras amosar.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Establecer un contrasinal...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>A&amp;gora non</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Non volver preguntar</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Eliminar a mensaxe...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Aparecer desconectado</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>O meu estado:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Cambiar o meu nome...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
acaba de conectarse.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 di:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
envioute un zunido.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcións</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Xeral</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Iniciar Quillor ao entrar no escritorio</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Avisos emerxentes</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Amosar &amp;avisos cando os contactos se conecten ou envíen unha mensaxe</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Reproducir &amp;sons</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Reproducir un son cando un contacto se co&amp;necte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Amosarme como «&amp;Ausente» despois de</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>minutos de inactividade</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Conversas arquivadas</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Protexer con &amp;contrasinal...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Cambiar o contrasinal...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Quitar o contrasinal...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Protexidas con contrasinal.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Sen protección.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar o contrasinal</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Quitar o contrasinal</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Protexer as conversas arquivadas</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Pedirase cada vez que queiras amosar as conversas arquivadas.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contrasinal:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Repíteo:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Contrasinal das conversas arquivadas:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>O contrasinal non é correcto.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Conta eliminada</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Usuario %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Outros contactos</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canles</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Outras conversas</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Conversas arquivadas</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Non se puido iniciar sesión:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Non se puideron cargar os teus contactos:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Non se puido engadir o contacto:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 non ten unha conta de Telegram con ese número.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Non se puido bloquear o contacto:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Non se puido desbloquear o contacto:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Non se puido saír da canle:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Non se puido saír do grupo:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Non se puido eliminar a mensaxe:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Non se puido eliminar a conversa:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Non se puido eliminar o contacto:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Enquisa: %1]</translation>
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
        <translation>[Adhesivo %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Mensaxe de voz]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Mensaxe de vídeo]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Audio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Ficheiro: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Localización]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Contacto]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Chamada]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Mensaxe non compatible]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Iniciar sesión cun código QR</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Abre Telegram no teu teléfono, vai a Axustes → Dispositivos → Vincular dispositivo de escritorio e escanea este código.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Non se puido gardar a sesión de Telegram en %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Escribe o teu número de teléfono para iniciar sesión.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Non se puido iniciar a biblioteca de Telegram:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Non se puido comezar o inicio de sesión cun código QR:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram non aceptou o número de teléfono %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>O número %1 non ten unha conta de Telegram. Créaa primeiro coa aplicación oficial de Telegram.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram pide un paso de inicio de sesión que Quillor aínda non admite (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Pechouse a túa sesión de Telegram.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Iniciar sesión...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram enviou un código á aplicación de Telegram dos teus outros dispositivos.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram enviou un código por SMS ao %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram está a chamar ao %1 para dicirche o código.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram envioute un código de inicio de sesión.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>O código non é correcto. Téntao de novo.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>A túa conta ten verificación en dous pasos. Escribe o teu contrasinal.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>O contrasinal non é correcto. Téntao de novo.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Ningún</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Escolle o aspecto de Quillor. O cambio aplícase ao momento.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>O aspecto do sistema recupérase de todo ao abrir de novo Quillor.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Abrir o cartafol de temas</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Copia aquí o cartafol dun tema para instalalo.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Abrir Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Saír</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Aparecer desconectado</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 mensaxe sen ler</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 mensaxes sen ler</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Sesión non iniciada</translation>
    </message>
</context>
</TS>
