<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Отправить</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 — беседа</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Новые сообщения ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Сохранить беседу как...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Выре&amp;зать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Действия</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Отправить &amp;толчок</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Вставить &amp;смайлик...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>&amp;Поверх всех окон</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Показать &amp;более ранние сообщения</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>П&amp;араметры...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Смайлики</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Отправить толчок</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>У вас нет прав на отправку сообщений здесь.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln подписчик</numerusform>
            <numerusform>%Ln подписчика</numerusform>
            <numerusform>%Ln подписчиков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln участник</numerusform>
            <numerusform>%Ln участника</numerusform>
            <numerusform>%Ln участников</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln в сети</numerusform>
            <numerusform>%Ln в сети</numerusform>
            <numerusform>%Ln в сети</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Нет на месте</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>бот</translation>
    </message>
    <message>
        <source>online</source>
        <translation>в сети</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>был(а) недавно</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>был(а) на этой неделе</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>был(а) в этом месяце</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>был(а) давно</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>был(а) только что</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>был(а) %n минуту назад</numerusform>
            <numerusform>был(а) %n минуты назад</numerusform>
            <numerusform>был(а) %n минут назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>был(а) %n час назад</numerusform>
            <numerusform>был(а) %n часа назад</numerusform>
            <numerusform>был(а) %n часов назад</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>был(а) вчера в %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>был(а) %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 печатает сообщение.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Не удалось отправить сообщение: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Нельзя отправлять толчки так часто.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Удаление сообщения</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Это сообщение уже нельзя удалить.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Удалить это сообщение?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Удалить также для всех</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Удалить также для %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Оно будет удалено у всех.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Оно будет удалено только у вас.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Беседа с %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Сохранение беседы</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Не удалось сохранить беседу.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Вы отправили толчок.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 отправляет вам толчок.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(изменено)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Последнее сообщение получено в %1, %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Загрузка более ранних сообщений...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 пишет:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Этот файл не является видео, поэтому он не открыт.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Нет непрочитанных сообщений</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>&amp;Отправить мгновенное сообщение</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Покинуть канал</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Покинуть группу</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Удалить беседу</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>&amp;Разблокировать</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Заблокировать</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Удалить контакт</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Удаление беседы</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Удалить беседу с %1?
Её сообщения будут удалены у вас на всех ваших устройствах.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Выход из канала</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Покинуть канал %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Выход из группы</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Покинуть группу %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (в сети)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Мгновенное сообщение</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Выберите контакт:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 непрочитанное сообщение</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>Непрочитанных сообщений: %1</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Загрузка контактов...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>У вас пока нет контактов и бесед.

Добавьте контакт командой «Добавить контакт...» в меню «Контакты» или напишите кому-нибудь из Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Выход...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Введите номер телефона, чтобы начать общение</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Номер телефона, напр. +7 912 345-67-89</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Войти &amp;как:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Невидимый</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Запомнить меня</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Входить &amp;автоматически</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Войти</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Войти по QR-коду</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Сайт Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Не удалось изменить имя:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Добавление контакта</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Введите номер телефона человека, которого хотите добавить, с кодом страны (например, +7 912 345-67-89).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>&amp;Номер телефона:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Фамилия:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Изменение имени</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Это имя видят ваши контакты в Telegram.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor — программа мгновенного обмена сообщениями, работающая в сети Telegram.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 разработчики Quillor. Все права защищены.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>О программе Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Войти...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>В&amp;ыйти из аккаунта</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Мой статус</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;В сети</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Невидимый</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Изменить &amp;имя...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Контакты</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Добавить контакт...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>&amp;Отправить мгновенное сообщение...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Показывать &amp;архивные чаты</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>&amp;Поверх всех окон</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>П&amp;араметры...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>&amp;Сайт Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;О программе Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Архивные чаты</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Защитить архивные чаты паролем? Он будет запрашиваться каждый раз, когда вы захотите их показать.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Задать пароль...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Не сейчас</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Больше не спрашивать</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Удалить сообщение...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Нет на месте</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Невидимый</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Мой статус:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Изменить имя...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
только что вошёл в сеть.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 пишет:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
отправляет вам толчок.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Приватность</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Темы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Запускать Quillor при входе в систему</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Всплывающие уведомления</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Показывать &amp;уведомления, когда контакты входят в сеть или пишут</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Воспроизводить &amp;звуки</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Звук при в&amp;ходе контакта в сеть</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Показывать «&amp;Нет на месте» после</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>мин. бездействия</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Архивные чаты</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Защитить &amp;паролем...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Изменить пароль...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Удалить пароль...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Защищены паролем.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Не защищены.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Изменение пароля</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Удаление пароля</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Защита архивных чатов</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Пароль будет запрашиваться каждый раз, когда вы захотите показать архивные чаты.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>П&amp;овторите:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Пароль от архивных чатов:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Неверный пароль.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Удалённый аккаунт</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Пользователь %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Другие контакты</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Другие чаты</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Архивные чаты</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Не удалось войти:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Не удалось загрузить контакты:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Не удалось добавить контакт:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>У %1 нет аккаунта Telegram с этим номером.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Не удалось заблокировать контакт:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Не удалось разблокировать контакт:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Не удалось покинуть канал:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Не удалось покинуть группу:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Не удалось удалить сообщение:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Не удалось удалить беседу:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Не удалось удалить контакт:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Опрос: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[Фото]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[Видео]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[Стикер %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Голосовое сообщение]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Видеосообщение]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Аудио]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Файл: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Геопозиция]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Контакт]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Звонок]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Сообщение не поддерживается]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Аноним</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Вход по QR-коду</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Откройте Telegram на телефоне, перейдите в Настройки → Устройства → Подключить устройство и отсканируйте этот код.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Не удалось сохранить сеанс Telegram в %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Введите номер телефона, чтобы войти.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Не удалось запустить библиотеку Telegram:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Не удалось начать вход по QR-коду:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram не принял номер телефона %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>С номером %1 нет аккаунта Telegram. Сначала создайте его в официальном приложении Telegram.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram запрашивает шаг входа, который Quillor пока не поддерживает (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Ваш сеанс Telegram завершён.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram отправил код в приложение Telegram на других ваших устройствах.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram отправил код в SMS на номер %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram звонит на номер %1, чтобы сообщить код.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram отправил вам код для входа.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Код:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>Неверный код. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Для аккаунта включена двухэтапная проверка. Введите пароль.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Подсказка: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>Неверный пароль. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Выберите оформление Quillor. Изменения применяются сразу.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>Системное оформление полностью вернётся после перезапуска Quillor.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Открыть папку тем</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Чтобы установить тему, скопируйте сюда её папку.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Открыть Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Вход...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Невидимый</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Нет на месте</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 непрочитанное сообщение</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>Непрочитанных сообщений: %1</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Вход не выполнен</translation>
    </message>
</context>
</TS>
