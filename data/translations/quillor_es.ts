<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>E&amp;nviar</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Conversación</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Mensajes nuevos ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Guardar conversación como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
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
        <translation>A&amp;cciones</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Enviar un &amp;zumbido</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Insertar un &amp;emoticono...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Siempre &amp;visible</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Mostrar mensajes &amp;anteriores</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticonos</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Enviar un zumbido</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>No tienes permiso para enviar mensajes aquí.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln suscriptor</numerusform>
            <numerusform>%Ln suscriptores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln miembro</numerusform>
            <numerusform>%Ln miembros</numerusform>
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
        <translation>en línea</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>últ. vez recientemente</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>últ. vez hace unos días</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>últ. vez hace unas semanas</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>últ. vez hace mucho tiempo</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>últ. vez hace un momento</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>últ. vez hace %n minuto</numerusform>
            <numerusform>últ. vez hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>últ. vez hace %n hora</numerusform>
            <numerusform>últ. vez hace %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>últ. vez ayer a las %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>últ. vez el %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 está escribiendo un mensaje.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>No se pudo enviar el mensaje: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>No puedes enviar zumbidos tan seguido.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Eliminar mensaje</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Este mensaje ya no se puede eliminar.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>¿Eliminar este mensaje?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Eliminar también para todos</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Eliminar también para %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Se eliminará para todos.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Solo se eliminará para ti.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Conversación con %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Guardar conversación</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>No se pudo guardar la conversación.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Has enviado un zumbido.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 te ha enviado un zumbido.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(editado)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Último mensaje recibido a las %1 del %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Cargando mensajes anteriores...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 dice:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Este archivo no es un vídeo, así que no se ha abierto.</translation>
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
        <translation>No hay mensajes sin leer</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Enviar un &amp;mensaje instantáneo</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Salir del canal</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Salir del grupo</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Eliminar conversación</translation>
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
        <translation>&amp;Eliminar contacto</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Eliminar conversación</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>¿Eliminar la conversación con %1?
Sus mensajes se eliminarán para ti en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Salir del canal</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>¿Salir del canal %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Salir del grupo</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>¿Salir del grupo %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (conectado)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Enviar un mensaje instantáneo</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Elige el contacto:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 mensaje sin leer</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 mensajes sin leer</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Cargando contactos...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Aún no tienes contactos ni conversaciones.

Añade un contacto con Añadir un contacto... en el menú Contactos, o escribe a alguien desde Telegram.</translation>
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
        <translation>Cerrando sesión...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Escribe tu número de teléfono para empezar a chatear</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Número de teléfono, p. ej. +34 600 123 456</translation>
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
        <translation>Aparecer como desconectado</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Recordarme</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Iniciar sesión &amp;automáticamente</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Iniciar sesión</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Iniciar sesión con un código QR</translation>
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
        <translation>No se pudo cambiar tu nombre:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Añadir un contacto</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Escribe el número de teléfono de la persona que quieres añadir, con el prefijo del país (por ejemplo, +34 600 123 456).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>Número de &amp;teléfono:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Apellidos:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Cambiar mi nombre</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Es el nombre que ven tus contactos de Telegram.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor es un cliente de mensajería instantánea conectado a la red de Telegram.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 los desarrolladores de Quillor. Todos los derechos reservados.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Acerca de Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Iniciar sesión...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>C&amp;errar sesión</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Mi estado</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Conectado</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Aparecer como desconectado</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Cambiar mi &amp;nombre...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contactos</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Añadir un contacto...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Enviar un &amp;mensaje instantáneo...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Mostrar chats a&amp;rchivados</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Siempre &amp;visible</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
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
        <translation>Mostrar chats archivados</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>¿Quieres proteger los chats archivados con una contraseña? Se te pedirá cada vez que quieras mostrarlos.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Establecer una contraseña...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>A&amp;hora no</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;No volver a preguntar</translation>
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
        <translation>&amp;Eliminar mensaje...</translation>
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
        <translation>Aparecer como desconectado</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Mi estado:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Cambiar mi nombre...</translation>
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
        <translation>%1 dice:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
te ha enviado un zumbido.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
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
        <translation>Privacidad</translation>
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
        <translation>&amp;Iniciar Quillor al entrar en el escritorio</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Avisos emergentes</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Mostrar &amp;avisos cuando los contactos se conecten o envíen un mensaje</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Reproducir &amp;sonidos</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Reproducir un sonido cuando un contacto se co&amp;necte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Mostrarme como «&amp;Ausente» después de</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>minutos de inactividad</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Chats archivados</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Proteger con &amp;contraseña...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Cambiar contraseña...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Quitar contraseña...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Protegidos con contraseña.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Sin proteger.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Quitar contraseña</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Proteger los chats archivados</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Se pedirá cada vez que quieras mostrar los chats archivados.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Repítela:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Contraseña de los chats archivados:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Cuenta eliminada</translation>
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
        <translation>Otros contactos</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Otros chats</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Chats archivados</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>No se pudo iniciar sesión:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>No se pudieron cargar tus contactos:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>No se pudo añadir el contacto:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 no tiene una cuenta de Telegram con ese número.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>No se pudo bloquear el contacto:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>No se pudo desbloquear el contacto:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>No se pudo salir del canal:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>No se pudo salir del grupo:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>No se pudo eliminar el mensaje:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>No se pudo eliminar la conversación:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>No se pudo eliminar el contacto:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Encuesta: %1]</translation>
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
        <translation>[Sticker %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Mensaje de voz]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Videomensaje]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Audio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Archivo: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Ubicación]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Contacto]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Llamada]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Mensaje no compatible]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Iniciar sesión con un código QR</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Abre Telegram en tu móvil, ve a Ajustes → Dispositivos → Vincular dispositivo de escritorio y escanea este código.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>No se pudo guardar la sesión de Telegram en %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Escribe tu número de teléfono para iniciar sesión.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>No se pudo iniciar la biblioteca de Telegram:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>No se pudo iniciar la sesión con código QR:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram no aceptó el número de teléfono %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>El número %1 no tiene una cuenta de Telegram. Créala primero con la aplicación oficial de Telegram.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram pide un paso de inicio de sesión que Quillor aún no admite (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Se ha cerrado tu sesión de Telegram.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Iniciar sesión...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram ha enviado un código a la aplicación de Telegram de tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram ha enviado un código por SMS al %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram está llamando al %1 para darte el código.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram te ha enviado un código de inicio de sesión.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>El código no es correcto. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Tu cuenta tiene verificación en dos pasos. Escribe tu contraseña.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>La contraseña no es correcta. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Elige el aspecto de Quillor. El cambio se aplica al momento.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>El aspecto del sistema se recupera por completo al volver a abrir Quillor.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Abrir la carpeta de temas</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Copia aquí la carpeta de un tema para instalarlo.</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Aparecer como desconectado</translation>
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
        <translation>1 mensaje sin leer</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 mensajes sin leer</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Sesión no iniciada</translation>
    </message>
</context>
</TS>
