<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Wyślij</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Rozmowa</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Nowe wiadomości ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Zapisz rozmowę jako...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Zamk&amp;nij</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz wszy&amp;stko</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Akcje</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Wyślij s&amp;zturchnięcie</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Wstaw &amp;emotikonę...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Zawsze na &amp;wierzchu</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Pokaż &amp;starsze wiadomości</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emotikony</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Wyślij szturchnięcie</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Nie masz uprawnień do wysyłania tu wiadomości.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln subskrybent</numerusform>
            <numerusform>%Ln subskrybentów</numerusform>
            <numerusform>%Ln subskrybentów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln członek</numerusform>
            <numerusform>%Ln członków</numerusform>
            <numerusform>%Ln członków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln dostępny</numerusform>
            <numerusform>%Ln dostępnych</numerusform>
            <numerusform>%Ln dostępnych</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Zaraz wracam</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Niedostępny</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>dostępny</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>widziano niedawno</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>widziano w ciągu tygodnia</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>widziano w ciągu miesiąca</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>widziano dawno temu</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>widziano przed chwilą</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>widziano %n minutę temu</numerusform>
            <numerusform>widziano %n minuty temu</numerusform>
            <numerusform>widziano %n minut temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>widziano %n godzinę temu</numerusform>
            <numerusform>widziano %n godziny temu</numerusform>
            <numerusform>widziano %n godzin temu</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>widziano wczoraj o %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>widziano %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 pisze wiadomość.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Nie udało się wysłać wiadomości: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Nie możesz wysyłać szturchnięć tak często.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Usuwanie wiadomości</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Tej wiadomości nie można już usunąć.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Usunąć tę wiadomość?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Usuń także u wszystkich</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Usuń także u: %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Zostanie usunięta u wszystkich.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Zostanie usunięta tylko u Ciebie.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Rozmowa z: %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Zapisz rozmowę</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Nie udało się zapisać rozmowy.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Wysłano szturchnięcie.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 szturcha Cię.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(edytowano)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Ostatnia wiadomość odebrana o %1, %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Wczytywanie starszych wiadomości...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 pisze:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Ten plik nie jest filmem, więc nie został otwarty.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Niedostępni</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Dostępni</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Brak nieprzeczytanych wiadomości</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Wyślij &amp;wiadomość błyskawiczną</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Opuść kanał</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Opuść grupę</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Usuń rozmowę</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>&amp;Odblokuj</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Zablokuj</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Usuń kontakt</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Usuwanie rozmowy</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Usunąć rozmowę z: %1?
Jej wiadomości zostaną usunięte u Ciebie na wszystkich Twoich urządzeniach.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Opuszczanie kanału</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Opuścić kanał %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Opuszczanie grupy</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Opuścić grupę %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (dostępny)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Wiadomość błyskawiczna</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Wybierz kontakt:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Zablokowany</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 nieprzeczytana wiadomość</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>Nieprzeczytane wiadomości: %1</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Wczytywanie kontaktów...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Nie masz jeszcze kontaktów ani rozmów.

Dodaj kontakt poleceniem Dodaj kontakt... w menu Kontakty albo napisz do kogoś z Telegrama.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Logowanie...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Wylogowywanie...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Podaj numer telefonu, aby zacząć rozmawiać</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Numer telefonu, np. +48 512 345 678</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Zaloguj &amp;jako:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Niewidoczny</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Zapamiętaj mnie</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Loguj &amp;automatycznie</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>Za&amp;loguj</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Zaloguj kodem QR</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Witryna Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Nie udało się zmienić nazwy:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Dodawanie kontaktu</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Podaj numer telefonu osoby, którą chcesz dodać, z kodem kraju (na przykład +48 512 345 678).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>Numer &amp;telefonu:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Imię:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Nazwisko:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Zmiana nazwy</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Tę nazwę widzą Twoje kontakty w Telegramie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor to komunikator internetowy połączony z siecią Telegram.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 twórcy Quillor. Wszelkie prawa zastrzeżone.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>O programie Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Zaloguj...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Wyloguj</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Mój status</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Dostępny</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Niewidoczny</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Zmień n&amp;azwę...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Zamk&amp;nij</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontakty</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Dodaj kontakt...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Wyślij &amp;wiadomość błyskawiczną...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Pokaż &amp;zarchiwizowane czaty</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Zawsze na &amp;wierzchu</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>&amp;Witryna Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;O programie Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Zarchiwizowane czaty</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Czy chronić zarchiwizowane czaty hasłem? Będzie ono wymagane za każdym razem, gdy zechcesz je pokazać.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Ustaw hasło...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nie teraz</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>Nie pytaj &amp;więcej</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz wszy&amp;stko</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Usuń wiadomość...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Zaraz wracam</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Niewidoczny</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Mój status:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Zmień nazwę...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
właśnie się zalogował(a).</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 pisze:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
szturcha Cię.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Motywy</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Uruchamiaj Quillor po zalogowaniu do pulpitu</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Wyskakujące powiadomienia</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Pokazuj &amp;powiadomienia, gdy kontakty logują się lub piszą</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Odtwarzaj &amp;dźwięki</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Dźwięk, gdy kontakt się &amp;loguje</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Pokazuj mnie jako „&amp;Zaraz wracam” po</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>min bezczynności</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Zarchiwizowane czaty</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Chroń &amp;hasłem...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Zmień hasło...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Usuń hasło...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Chronione hasłem.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Niechronione.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Zmiana hasła</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Usuwanie hasła</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Ochrona zarchiwizowanych czatów</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Będzie wymagane za każdym razem, gdy zechcesz pokazać zarchiwizowane czaty.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Powtórz:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Hasło do zarchiwizowanych czatów:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Nieprawidłowe hasło.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Usunięte konto</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Użytkownik %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Inne kontakty</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Inne czaty</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Zarchiwizowane czaty</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Nie udało się zalogować:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Nie udało się wczytać kontaktów:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Nie udało się dodać kontaktu:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 nie ma konta w Telegramie pod tym numerem.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Nie udało się zablokować kontaktu:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Nie udało się odblokować kontaktu:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Nie udało się opuścić kanału:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Nie udało się opuścić grupy:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Nie udało się usunąć wiadomości:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Nie udało się usunąć rozmowy:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Nie udało się usunąć kontaktu:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Ankieta: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[Zdjęcie]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[Film]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[Naklejka %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Wiadomość głosowa]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Wiadomość wideo]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Dźwięk]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Plik: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Lokalizacja]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Kontakt]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Połączenie]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Nieobsługiwana wiadomość]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonim</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Logowanie kodem QR</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Otwórz Telegram w telefonie, przejdź do Ustawienia → Urządzenia → Połącz urządzenie i zeskanuj ten kod.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Nie udało się zapisać sesji Telegrama w %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Podaj numer telefonu, aby się zalogować.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Nie udało się uruchomić biblioteki Telegrama:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Nie udało się rozpocząć logowania kodem QR:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram nie przyjął numeru telefonu %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>Numer %1 nie ma konta w Telegramie. Najpierw załóż je w oficjalnej aplikacji Telegram.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram wymaga kroku logowania, którego Quillor jeszcze nie obsługuje (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Twoja sesja Telegrama została zamknięta.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Logowanie...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram wysłał kod do aplikacji Telegram na Twoich innych urządzeniach.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram wysłał kod SMS-em na numer %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram dzwoni pod numer %1, aby podać kod.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram wysłał Ci kod logowania.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>Nieprawidłowy kod. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Twoje konto ma weryfikację dwuetapową. Podaj hasło.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Podpowiedź: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>Nieprawidłowe hasło. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Wybierz wygląd Quillor. Zmiana działa od razu.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>Wygląd systemu wróci w pełni po ponownym otwarciu Quillor.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Otwórz folder motywów</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Aby zainstalować motyw, skopiuj tutaj jego folder.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Otwórz Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Logowanie...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Niewidoczny</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Zaraz wracam</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Dostępny</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 nieprzeczytana wiadomość</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>Nieprzeczytane wiadomości: %1</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Niezalogowany</translation>
    </message>
</context>
</TS>
