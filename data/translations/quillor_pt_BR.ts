<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Novas mensagens ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Salvar conversa como...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Rec&amp;ortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>Açõe&amp;s</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>&amp;Chamar a atenção</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Inserir &amp;emoticon...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Sempre &amp;visível</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Mostrar mensagens &amp;anteriores</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Chamar a atenção</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Você não tem permissão para enviar mensagens aqui.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln inscrito</numerusform>
            <numerusform>%Ln inscritos</numerusform>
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
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>visto recentemente</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>visto na última semana</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>visto no último mês</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>visto há muito tempo</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>visto agora mesmo</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>visto há %n minuto</numerusform>
            <numerusform>visto há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>visto há %n hora</numerusform>
            <numerusform>visto há %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>visto ontem às %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>visto em %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 está digitando uma mensagem.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Não foi possível enviar a mensagem: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Você não pode chamar a atenção com tanta frequência.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Excluir mensagem</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Esta mensagem não pode mais ser excluída.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Excluir esta mensagem?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Excluir também para todos</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Excluir também para %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Ela será excluída para todos.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Ela será excluída só para você.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Conversa com %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Salvar conversa</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Não foi possível salvar a conversa.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Você chamou a atenção.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 está chamando a sua atenção.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(editada)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Última mensagem recebida às %1 de %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Carregando mensagens anteriores...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 diz:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Este arquivo não é um vídeo, por isso não foi aberto.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Nenhuma mensagem não lida</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Enviar uma &amp;mensagem instantânea</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Sair do canal</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Sair do grupo</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Excluir conversa</translation>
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
        <translation>&amp;Excluir contato</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Excluir conversa</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Excluir a conversa com %1?
As mensagens dela serão excluídas para você em todos os seus dispositivos.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Sair do canal</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Sair do canal %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Sair do grupo</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Sair do grupo %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (online)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Enviar uma mensagem instantânea</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Escolha o contato:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 mensagem não lida</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 mensagens não lidas</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Carregando contatos...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Você ainda não tem contatos nem conversas.

Adicione um contato com Adicionar um contato... no menu Contatos ou escreva para alguém pelo Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Entrando...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Digite seu número de telefone para começar a conversar</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Telefone, por ex. +55 11 91234 5678</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Entrar &amp;como:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Aparecer offline</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Lembrar de mim</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Entrar &amp;automaticamente</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Entrar com um código QR</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Site do Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Não foi possível alterar seu nome:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Adicionar um contato</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Digite o número de telefone da pessoa que você quer adicionar, com o código do país (por exemplo, +55 11 91234 5678).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>&amp;Telefone:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Sobrenome:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Alterar meu nome</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>É o nome que seus contatos do Telegram veem.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;O Quillor é um cliente de mensagens instantâneas conectado à rede do Telegram.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 os desenvolvedores do Quillor. Todos os direitos reservados.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Sobre o Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Entrar...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Meu status</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Aparecer offline</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Alterar meu &amp;nome...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contatos</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Adicionar um contato...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Enviar uma &amp;mensagem instantânea...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Mostrar conversas a&amp;rquivadas</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Sempre &amp;visível</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>&amp;Site do Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>S&amp;obre o Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Sobre o &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Mostrar conversas arquivadas</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Deseja proteger as conversas arquivadas com uma senha? Ela será pedida sempre que você quiser mostrá-las.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Definir uma senha...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>A&amp;gora não</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Não perguntar de novo</translation>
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
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Excluir mensagem...</translation>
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
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Aparecer offline</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Meu status:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Alterar meu nome...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
acabou de entrar.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 diz:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
está chamando a sua atenção.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Notificações</translation>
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
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Iniciar o Quillor ao entrar na sessão</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Notificações pop-up</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Mostrar &amp;notificações quando contatos entrarem ou enviarem uma mensagem</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Reproduzir &amp;sons</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Reproduzir um som quando um contato &amp;entrar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Mostrar como &quot;&amp;Ausente&quot; após</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>minutos de inatividade</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Conversas arquivadas</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Proteger com &amp;senha...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Alterar senha...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Remover senha...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Protegidas com senha.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Sem proteção.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Remover senha</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Proteger conversas arquivadas</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Ela será pedida sempre que você quiser mostrar as conversas arquivadas.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Repita:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Senha das conversas arquivadas:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>A senha está incorreta.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Conta excluída</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Usuário %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Outros contatos</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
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
        <translation>Não foi possível entrar:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Não foi possível carregar seus contatos:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Não foi possível adicionar o contato:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 não tem uma conta do Telegram com esse número.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Não foi possível bloquear o contato:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Não foi possível desbloquear o contato:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Não foi possível sair do canal:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Não foi possível sair do grupo:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Não foi possível excluir a mensagem:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Não foi possível excluir a conversa:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Não foi possível excluir o contato:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Enquete: %1]</translation>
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
        <translation>[Figurinha %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Mensagem de voz]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Mensagem de vídeo]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Áudio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Arquivo: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Localização]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Contato]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Chamada]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Mensagem não suportada]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anônimo</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Entrar com um código QR</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Abra o Telegram no celular, vá em Configurações → Dispositivos → Conectar Dispositivo Desktop e escaneie este código.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Não foi possível salvar a sessão do Telegram em %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Digite seu número de telefone para entrar.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Não foi possível iniciar a biblioteca do Telegram:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Não foi possível iniciar a entrada com código QR:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>O Telegram não aceitou o número de telefone %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>O número %1 não tem uma conta do Telegram. Crie-a primeiro com o app oficial do Telegram.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>O Telegram pede uma etapa de entrada que o Quillor ainda não suporta (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Sua sessão do Telegram foi encerrada.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Entrar...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>O Telegram enviou um código para o app do Telegram nos seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>O Telegram enviou um código por SMS para %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>O Telegram está ligando para %1 para informar o código.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>O Telegram enviou um código de entrada para você.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>O código está incorreto. Tente novamente.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Sua conta tem verificação em duas etapas. Digite sua senha.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Dica: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>A senha está incorreta. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Escolha a aparência do Quillor. A mudança é aplicada na hora.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>A aparência do sistema volta por completo quando o Quillor for aberto de novo.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Abrir pasta de temas</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Copie a pasta de um tema para cá para instalá-lo.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Abrir o Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Entrando...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Aparecer offline</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 mensagem não lida</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 mensagens não lidas</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Desconectado</translation>
    </message>
</context>
</TS>
