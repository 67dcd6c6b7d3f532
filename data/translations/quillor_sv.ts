<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Skicka</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Konversation</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Nya meddelanden ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>&amp;Spara konversationen som...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Klipp ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Markera allt</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>Åt&amp;gärder</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Skicka en &amp;knuff</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Infoga en &amp;uttryckssymbol...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Verktyg</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Alltid &amp;överst</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Visa &amp;tidigare meddelanden</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Alternativ...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Uttryckssymboler</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Skicka en knuff</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Du har inte behörighet att skicka meddelanden här.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln prenumerant</numerusform>
            <numerusform>%Ln prenumeranter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln medlem</numerusform>
            <numerusform>%Ln medlemmar</numerusform>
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
        <translation>Borta</translation>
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
        <translation>senast sedd nyligen</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>senast sedd inom en vecka</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>senast sedd inom en månad</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>senast sedd för länge sedan</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>senast sedd alldeles nyss</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>senast sedd för %n minut sedan</numerusform>
            <numerusform>senast sedd för %n minuter sedan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>senast sedd för %n timme sedan</numerusform>
            <numerusform>senast sedd för %n timmar sedan</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>senast sedd i går kl. %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>senast sedd %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 skriver ett meddelande.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Meddelandet kunde inte skickas: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Du kan inte skicka knuffar så ofta.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Ta bort meddelande</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Det här meddelandet kan inte längre tas bort.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Vill du ta bort det här meddelandet?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Ta även bort för alla</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Ta även bort för %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Det tas bort för alla.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Det tas bara bort för dig.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Konversation med %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Spara konversation</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Konversationen kunde inte sparas.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Du har skickat en knuff.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 har skickat en knuff till dig.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(redigerat)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Senaste meddelandet togs emot kl. %1 den %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Läser in tidigare meddelanden...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 säger:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Filen är ingen video och öppnades därför inte.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Hämtar...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Inte online</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Inga olästa meddelanden</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Skicka ett &amp;snabbmeddelande</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Lämna kanalen</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Lämna gruppen</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Ta bort konversationen</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>&amp;Avblockera</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Blockera</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Ta bort kontakten</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Ta bort konversationen</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Vill du ta bort konversationen med %1?
Dess meddelanden tas bort för dig på alla dina enheter.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Lämna kanalen</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Vill du lämna kanalen %1?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Lämna gruppen</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Vill du lämna gruppen %1?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (online)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Skicka ett snabbmeddelande</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Välj kontakt:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockerad</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 oläst meddelande</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 olästa meddelanden</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Läser in kontakter...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Du har inga kontakter eller konversationer än.

Lägg till en kontakt med Lägg till en kontakt... i menyn Kontakter, eller skriv till någon från Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Loggar in...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Loggar ut...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Ange ditt telefonnummer för att börja chatta</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Telefonnummer, t.ex. +46 70 123 45 67</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Logga in &amp;som:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Visa som offline</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Kom ihåg mig</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Logga in a&amp;utomatiskt</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Logga in</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Logga in med en QR-kod</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Quillors webbplats</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Ditt namn kunde inte ändras:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Lägg till en kontakt</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Ange telefonnumret till personen du vill lägga till, med landsnummer (till exempel +46 70 123 45 67).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>&amp;Telefonnummer:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Förnamn:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Efternamn:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Ändra mitt namn</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Det här är namnet som dina Telegram-kontakter ser.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor är ett program för snabbmeddelanden som är anslutet till Telegram-nätverket.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 Quillors utvecklare. Med ensamrätt.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Om Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Logga in...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Logga &amp;ut</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Min status</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Visa som offline</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Ändra mitt &amp;namn...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontakter</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Lägg till en kontakt...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Skicka ett &amp;snabbmeddelande...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Visa a&amp;rkiverade chattar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Verktyg</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Alltid &amp;överst</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Alternativ...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Quillors &amp;webbplats</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;Om Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Om &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Visa arkiverade chattar</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Vill du skydda de arkiverade chattarna med ett lösenord? Det efterfrågas varje gång du vill visa dem.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Ange ett lösenord...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Inte nu</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Fråga inte igen</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opiera</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Markera allt</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Ta bort meddelandet...</translation>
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
        <translation>Borta</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Visa som offline</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Min status:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Ändra mitt namn...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
har just loggat in.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 säger:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
har skickat en knuff till dig.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Sekretess</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Teman</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Starta Quillor när jag loggar in på skrivbordet</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Popup-aviseringar</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Visa &amp;aviseringar när kontakter loggar in eller skickar ett meddelande</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>Spela upp &amp;ljud</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Spela upp ett ljud när en kontakt log&amp;gar in</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Visa mig som ”&amp;Borta” efter</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>minuters inaktivitet</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Arkiverade chattar</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Skydda med &amp;lösenord...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Ändra lösenord...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Ta bort lösenord...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Skyddade med lösenord.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Inte skyddade.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Ta bort lösenord</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Skydda arkiverade chattar</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Det efterfrågas varje gång du vill visa de arkiverade chattarna.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Lösenord:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Upprepa:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Lösenord för de arkiverade chattarna:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Lösenordet är fel.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Borttaget konto</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Användare %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Andra kontakter</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Grupper</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Andra chattar</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Arkiverade chattar</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Det gick inte att logga in:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Det gick inte att läsa in dina kontakter:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Det gick inte att lägga till kontakten:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 har inget Telegram-konto med det numret.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Det gick inte att blockera kontakten:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Det gick inte att avblockera kontakten:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Det gick inte att lämna kanalen:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Det gick inte att lämna gruppen:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Det gick inte att ta bort meddelandet:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Det gick inte att ta bort konversationen:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Det gick inte att ta bort kontakten:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Omröstning: %1]</translation>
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
        <translation>[Klistermärke %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Röstmeddelande]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Videomeddelande]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Ljud]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Fil: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Plats]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Kontakt]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Samtal]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Meddelandet stöds inte]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Logga in med en QR-kod</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Öppna Telegram i telefonen, gå till Inställningar → Enheter → Länka skrivbordsenhet och skanna den här koden.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Det gick inte att spara Telegram-sessionen i %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Ange ditt telefonnummer för att logga in.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Det gick inte att starta Telegram-biblioteket:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Det gick inte att starta inloggningen med QR-kod:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram godtog inte telefonnumret %1:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>Numret %1 har inget Telegram-konto. Skapa det först med den officiella Telegram-appen.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram begär ett inloggningssteg som Quillor inte stöder än (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Din Telegram-session har avslutats.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Logga in...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram har skickat en kod till Telegram-appen på dina andra enheter.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram har skickat en kod via sms till %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram ringer %1 för att berätta koden.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram har skickat en inloggningskod till dig.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>Koden är fel. Försök igen.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Ditt konto har tvåstegsverifiering. Ange ditt lösenord.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tips: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>Lösenordet är fel. Försök igen.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Inget</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Välj hur Quillor ska se ut. Ändringen gäller direkt.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>Systemets utseende återställs helt när Quillor öppnas igen.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Öppna temamappen</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Kopiera ett temas mapp hit för att installera det.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Öppna Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Loggar in...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Visa som offline</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Borta</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 oläst meddelande</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 olästa meddelanden</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Inte inloggad</translation>
    </message>
</context>
</TS>
