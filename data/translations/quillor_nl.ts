<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Verzenden</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Gesprek</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Nieuwe berichten ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>Gesprek &amp;opslaan als...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieuw &amp;uitvoeren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Acties</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Een &amp;por geven</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>&amp;Emoticon invoegen...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>&amp;Eerdere berichten weergeven</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Een por geven</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Je mag hier geen berichten sturen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln abonnee</numerusform>
            <numerusform>%Ln abonnees</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln lid</numerusform>
            <numerusform>%Ln leden</numerusform>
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
        <translation>Afwezig</translation>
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
        <translation>laatst gezien: onlangs</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>laatst gezien: binnen een week</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>laatst gezien: binnen een maand</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>laatst gezien: lang geleden</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>laatst gezien: zojuist</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>laatst gezien: %n minuut geleden</numerusform>
            <numerusform>laatst gezien: %n minuten geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>laatst gezien: %n uur geleden</numerusform>
            <numerusform>laatst gezien: %n uur geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>laatst gezien: gisteren om %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>laatst gezien: %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 typt een bericht.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Het bericht kon niet worden verzonden: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Je kunt niet zo vaak een por geven.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Bericht verwijderen</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Dit bericht kan niet meer worden verwijderd.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Dit bericht verwijderen?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Ook voor iedereen verwijderen</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Ook voor %1 verwijderen</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Het wordt voor iedereen verwijderd.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Het wordt alleen voor jou verwijderd.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Gesprek met %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Gesprek opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>Het gesprek kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Je hebt een por gegeven.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 heeft je een por gegeven.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(bewerkt)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Laatste bericht ontvangen om %1 op %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Eerdere berichten laden...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 zegt:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Dit bestand is geen video en is daarom niet geopend.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Niet online</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Geen ongelezen berichten</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>&amp;Chatbericht sturen</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>Kanaal &amp;verlaten</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>Groep &amp;verlaten</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>Gesprek verwij&amp;deren</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>Blokkering &amp;opheffen</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Blokkeren</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>Contactpersoon verwij&amp;deren</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Gesprek verwijderen</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Het gesprek met %1 verwijderen?
De berichten worden voor jou op al je apparaten verwijderd.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Kanaal verlaten</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Het kanaal %1 verlaten?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Groep verlaten</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>De groep %1 verlaten?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (online)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Chatbericht sturen</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Kies de contactpersoon:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Geblokkeerd</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 ongelezen bericht</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 ongelezen berichten</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Contactpersonen laden...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Je hebt nog geen contactpersonen of gesprekken.

Voeg een contactpersoon toe met Contactpersoon toevoegen... in het menu Contactpersonen, of stuur iemand een bericht vanuit Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Bezig met aanmelden...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Bezig met afmelden...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Voer je telefoonnummer in om te beginnen met chatten</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Telefoonnummer, bijv. +31 6 12345678</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Aanmelden a&amp;ls:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Offline weergeven</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>&amp;Onthoud mij</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>A&amp;utomatisch aanmelden</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>&amp;Aanmelden</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Aanmelden met een QR-code</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Website van Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Je naam kon niet worden gewijzigd:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Contactpersoon toevoegen</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Voer het telefoonnummer in van de persoon die je wilt toevoegen, met landnummer (bijvoorbeeld +31 6 12345678).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>&amp;Telefoonnummer:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Voornaam:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Achternaam:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Mijn naam wijzigen</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Deze naam zien je contactpersonen op Telegram.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is een chatprogramma dat verbonden is met het Telegram-netwerk.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 de ontwikkelaars van Quillor. Alle rechten voorbehouden.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Over Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>&amp;Aanmelden...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Afmelden</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Mijn status</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;Online</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>O&amp;ffline weergeven</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Mijn &amp;naam wijzigen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contactpersonen</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>Contactpersoon &amp;toevoegen...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>C&amp;hatbericht sturen...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Gea&amp;rchiveerde chats weergeven</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>&amp;Website van Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>&amp;Over Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Gearchiveerde chats weergeven</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Wil je de gearchiveerde chats met een wachtwoord beveiligen? Het wordt gevraagd telkens als je ze wilt weergeven.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Wachtwoord instellen...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Niet nu</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>Niet meer v&amp;ragen</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>Bericht verwij&amp;deren...</translation>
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
        <translation>Afwezig</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Offline weergeven</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Mijn status:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Mijn naam wijzigen...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
heeft zich zojuist aangemeld.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 zegt:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
heeft je een por gegeven.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thema&apos;s</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>Quillor &amp;starten wanneer ik me aanmeld op het bureaublad</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Pop-upmeldingen</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>&amp;Meldingen tonen als contactpersonen zich aanmelden of een bericht sturen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluiden</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Geluiden afspelen</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Geluid afspelen als een contactpersoon zich aa&amp;nmeldt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>Mij als „&amp;Afwezig” weergeven na</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>minuten zonder activiteit</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Gearchiveerde chats</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Met &amp;wachtwoord beveiligen...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>Wachtwoord &amp;wijzigen...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>Wachtwoord ve&amp;rwijderen...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Beveiligd met een wachtwoord.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Niet beveiligd.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Wachtwoord verwijderen</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Gearchiveerde chats beveiligen</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Het wordt gevraagd telkens als je de gearchiveerde chats wilt weergeven.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Herhalen:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Wachtwoord voor de gearchiveerde chats:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Het wachtwoord is onjuist.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Verwijderd account</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Gebruiker %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactpersonen</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Andere contactpersonen</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanalen</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Andere chats</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Gearchiveerde chats</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Aanmelden is mislukt:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Je contactpersonen konden niet worden geladen:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>De contactpersoon kon niet worden toegevoegd:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 heeft geen Telegram-account met dat nummer.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>De contactpersoon kon niet worden geblokkeerd:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>De blokkering kon niet worden opgeheven:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Het kanaal kon niet worden verlaten:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>De groep kon niet worden verlaten:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Het bericht kon niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Het gesprek kon niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>De contactpersoon kon niet worden verwijderd:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Peiling: %1]</translation>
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
        <translation>[Spraakbericht]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Videobericht]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Audio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Bestand: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Locatie]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Contactpersoon]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Oproep]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Bericht niet ondersteund]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anoniem</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Aanmelden met een QR-code</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Open Telegram op je telefoon, ga naar Instellingen → Apparaten → Desktopapparaat koppelen en scan deze code.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>De Telegram-sessie kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Voer je telefoonnummer in om je aan te melden.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>De Telegram-bibliotheek kon niet worden gestart:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Aanmelden met een QR-code kon niet worden gestart:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram heeft het telefoonnummer %1 niet geaccepteerd:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>Het nummer %1 heeft geen Telegram-account. Maak het eerst aan met de officiële Telegram-app.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram vraagt om een aanmeldstap die Quillor nog niet ondersteunt (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Je Telegram-sessie is beëindigd.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Aanmelden...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram heeft een code naar de Telegram-app op je andere apparaten gestuurd.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram heeft een code per sms naar %1 gestuurd.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram belt %1 om je de code te vertellen.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram heeft je een aanmeldcode gestuurd.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>De code is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Je account heeft verificatie in twee stappen. Voer je wachtwoord in.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>Het wachtwoord is onjuist. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Kies hoe Quillor eruitziet. De wijziging wordt meteen toegepast.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>Het uiterlijk van het systeem komt volledig terug als Quillor opnieuw wordt geopend.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Themamap openen</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Kopieer de map van een thema hierheen om het te installeren.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>Quillor &amp;openen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Bezig met aanmelden...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Offline weergeven</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Afwezig</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 ongelezen bericht</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 ongelezen berichten</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Niet aangemeld</translation>
    </message>
</context>
</TS>
